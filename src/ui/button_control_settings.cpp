/*
 * Drives the settings window: its tabs, links, avatar pickers, paged how-to-play texts and sound
 * switch. A tab's handler calls SettingsControl for its page, then ShowTab marks the tab and
 * leaves one of the five pages active. The two pager buttons share cnt, the click latch and the
 * running slide: PagerBusy has to be asked before cnt changes, and SlideIn starts the tween whose
 * completion frees the latch.
 */
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/animator.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tween.h"
#include "ui/avatars.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"
#include "ui/settings_control.h"
#include "ui/sound_control.h"
#include "ui/store_links.h"

namespace okey {

namespace {

// Indices of the tab sprites.
constexpr int kSettingsTab = 0;
constexpr int kOtherTab = 1;
constexpr int kSelected = 3;
// A sub-page comes in from this far right of where it rests.
constexpr float kSlideFrom = 800.0f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kSubPages = 7;

}  // namespace

// A tab's sprite index is its kind, plus kSelected for the chosen one: with rulesBtn chosen it
// gets 1 + 3 = 4, settingsBtn gets 0 and the other three get 1. The link handlers pass nullptr to
// leave no tab selected.
void ButtonControl::MarkTab(const platform::Image* tab) {
  for (platform::Image* each : {settingsBtn, namesBtn, rulesBtn, howPlayBtn, statisticsBtn}) {
    const int kind = each == settingsBtn ? kSettingsTab : kOtherTab;
    The(each).sprite = spBtnLst[each == tab ? kind + kSelected : kind];
  }
}

void ButtonControl::ShowTab(platform::GameObject* page, platform::Image* tab) {
  MarkTab(tab);
  for (platform::GameObject* each : {settingsPnl1, namesPnl, rulesPnl, howToPlayPnl, statisticsPnl}) {
    The(each).SetActive(each == page);
  }
}

// Has no PlayClick of its own, because settingsBtnClick sounds it. The panel opens last, when the
// settings tab is already selected.
void ButtonControl::settingsBtn1Click() {
  platform::Guard([&] {
    ShowTab(settingsPnl1, settingsBtn);
    settingsBtnClick();
    The(SettingsControl::settingsControl).ShowSettings();
    The(PanelControl::panelControl).OpenSettingsPnl();
  });
}

void ButtonControl::settingsBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SettingsControl::settingsControl).ShowSettings();
    ShowTab(settingsPnl1, settingsBtn);
  });
}

void ButtonControl::namesBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SettingsControl::settingsControl).ShowNames();
    ShowTab(namesPnl, namesBtn);
  });
}

void ButtonControl::rulesBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SettingsControl::settingsControl).ShowRules();
    ShowTab(rulesPnl, rulesBtn);
  });
}

void ButtonControl::howPlayBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SettingsControl::settingsControl).ShowHowToPlay();
    ShowTab(howToPlayPnl, howPlayBtn);
  });
}

void ButtonControl::statisticsBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SettingsControl::settingsControl).ShowStatistics();
    ShowTab(statisticsPnl, statisticsBtn);
  });
}

// The links report nothing: a page that cannot be opened is the opener's
// business, and the window stays as it is.
void ButtonControl::PrivacyPolicyClick() {
  try {
    platform::Application::OpenURL(PrivacyPolicyUrl());
    // Reached only when OpenURL did not throw; after a failure the selected tab keeps its mark.
    MarkTab(nullptr);
  } catch (...) {
  }
}

void ButtonControl::TermsClick() {
  try {
    platform::Application::OpenURL(TermsUrl());
    MarkTab(nullptr);
  } catch (...) {
  }
}

void ButtonControl::nextAvatarBtnClick(int seat) {
  platform::Guard([&] {
    PlayClick();
    platform::Image& picture = PartOf<platform::Image>(avatar[seat]);
    int i = AvatarNumberOf(picture.sprite) + 1;
    // Past the last picture the choice wraps: with 16 pictures, 15 is followed by 0.
    if (i > spLst.Count() - 1) i = 0;
    if (i < 0) i = 0;
    picture.sprite = spLst[i];
    // Picture and animation are taken with the same index, so spLst and animLst must keep the same
    // order.
    PartOf<platform::Animator>(avatar[seat]).SetRuntimeAnimatorController(animLst[i]);
  });
}

void ButtonControl::previousAvatarBtnClick(int seat) {
  platform::Guard([&] {
    PlayClick();
    platform::Image& picture = PartOf<platform::Image>(avatar[seat]);
    int i = AvatarNumberOf(picture.sprite) - 1;
    if (i > spLst.Count() - 1) i = 0;
    if (i < 0) i = 0;
    picture.sprite = spLst[i];
    PartOf<platform::Animator>(avatar[seat]).SetRuntimeAnimatorController(animLst[i]);
  });
}

void ButtonControl::nextBtnClick() {
  platform::Guard([&] {
    PlayClick();
    // Asked before cnt changes, so a press during a slide does no more than click.
    if (PagerBusy()) return;
    click = true;
    const int old = cnt;
    cnt = old + 1;
    int target = old + 2;
    // cnt is zero-based while sub-pages count from 1, so page cnt + 1 is showing. From old 5 the
    // target is 7, the last page; from old 6 it wraps to cnt 0 and page 1.
    if (old < 0 || old > kSubPages - 2) {
      cnt = 0;
      target = 1;
    }
    SlideIn(target);
  });
}

void ButtonControl::previousBtnClick() {
  platform::Guard([&] {
    PlayClick();
    if (PagerBusy()) return;
    click = true;
    const int old = cnt;
    cnt = old - 1;
    // The page before the one showing: with old 3, page 4 is up, cnt becomes 2 and page 3 slides
    // in.
    int target = old;
    if (old < 2 || old > kSubPages) {
      cnt = 0;
      target = 1;
    }
    SlideIn(target);
  });
}

// A kill of every tween (a new match, a redeal, the discards reshuffled)
// ends a slide without its completion, which would leave the latch set for
// the rest of the scene, and the sub-page short of where it rests.
bool ButtonControl::PagerBusy() {
  if (click && slide_ && !slide_->IsActive()) {
    click = false;
    // x still holds where the cut-off page was to rest, so it is put there before SlideIn reads a
    // position again.
    if (!slide_->IsComplete()) The(sliding_).anchoredPosition.x = x;
  }
  return click;
}

void ButtonControl::SlideIn(int subPage) {
  for (int k = 1; k <= kSubPages; ++k) The(howToPlayPnls[k]).SetActive(k == subPage);
  platform::RectTransform& page = PartOf<platform::RectTransform>(howToPlayPnls[subPage]);
  // The resting place has to be read before the page is shifted, or the page would settle 800 too
  // far right. A page resting at 0 starts at 800 and is back at 0 after 0.3 s.
  x = page.anchoredPosition.x;
  sliding_ = &page;
  page.anchoredPosition.x = x + kSlideFrom;
  slide_ = platform::AnchorPosTo(page, {x, page.anchoredPosition.y}, kSlideSeconds);
  slide_->OnComplete([this] { click = false; });
}

void ButtonControl::soundBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SoundControl::soundControl).SetSound();
  });
}

}  // namespace okey
