/*
 * Opens and closes the game's panels by scaling them between 0 and 1, and writes their texts in
 * the current language. Show and Hide both go through ScalePanel, which keeps one tween for each
 * panel, so the latest call decides where a panel ends. Most openers and closers also write the
 * shared openPnl flag, which the loading panel leaves alone. The win panel goes further: its
 * opening ends in the gold count-up, and its closing may carry on the end of the hand.
 */
#include "ui/panel_control.h"

#include <cmath>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "hand/texts.h"
#include "human/drag_and_drop.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"
#include "ui/ui_texts.h"

namespace okey {

using platform::PlayerPrefs;

// Chosen anew at each call, so a changed language shows the next time a panel writes its texts.
const PanelTexts& CurrentPanelTexts() { return IsTurkish() ? kTurkishPanelTexts : kEnglishPanelTexts; }

void PanelControl::Awake() {
  // Set ahead of the guarded part, so other classes can reach this instance even if a lookup below
  // fails.
  panelControl = this;
  platform::Guard([&] {
    openPnl = false;
    first = false;
    for (int m = 1; m <= 3; ++m) choseBgRt[m] = The(choseBg[m]).GetComponent<platform::RectTransform>();
  });
}

platform::Tween& PanelControl::Show(platform::GameObject* panel, float seconds) {
  return ScalePanel(panel, platform::Vector3::One(), seconds);
}

platform::Tween& PanelControl::Hide(platform::GameObject* panel, float seconds) {
  return ScalePanel(panel, platform::Vector3{}, seconds);
}

// Returns the new tween so that a caller can hang a completion on it, as the pause and win panels
// do. That completion belongs to this one run and is lost if the panel is scaled again before it
// ends.
platform::Tween& PanelControl::ScalePanel(platform::GameObject* panel, const platform::Vector3& scale,
                                          float seconds) {
  // The first use of a panel creates an empty entry, hence the null check on the next line.
  platform::TweenPtr& running = panelTweens_[&The(panel)];
  // Two live tweens would both write the same scale, so the older one has to go before the new one
  // starts.
  if (running) running->Kill();
  running = platform::ScaleTo(panel->transform(), scale, seconds);
  return *running;
}

void PanelControl::OpenSettingsPnl() {
  platform::Guard([&] {
    openPnl = true;
    Show(settingsPnl, 0.2f);
  });
}

void PanelControl::CloseSettingsPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(settingsPnl, 0.2f);
  });
}

void PanelControl::OpenFinisPnl(int p) {
  platform::Guard([&] {
    openPnl = true;
    Show(finishPnl, 0.2f);
    The(FinishTheGame::finishTheGame).WriteResult(p);
  });
}

void PanelControl::CloseFinisPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(finishPnl, 0.2f);
  });
}

void PanelControl::OpenContinueOrNewGamePnl(int o) {
  platform::Guard([&] {
    newOrder = o;
    openPnl = true;
    Show(continueOrNewGamePnl, 0.2f);
  });
}

void PanelControl::CloseContinueOrNewGamePnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(continueOrNewGamePnl, 0.2f);
  });
}

void PanelControl::OpenContinueDiscardedPnl() {
  platform::Guard([&] {
    openPnl = true;
    const PanelTexts& texts = CurrentPanelTexts();
    The(continueDiscardedTxt).text = std::string(texts.discardRules);
    The(continueDiscardedTxt1).text = std::string(texts.discardPenalty);
    The(discardedCancelBtnTxt).text = std::string(texts.discardCancel);
    The(discardedContinueBtnTxt).text = std::string(texts.discardContinue);
    discardWarningOpen_ = true;
    Show(continueDiscardedPnl, 0.2f);
  });
}

void PanelControl::CloseContinueDiscardedPnl() {
  platform::Guard([&] {
    openPnl = false;
    // Answered: a second press while the panel scales out must not
    // penalise or discard again.
    discardWarningOpen_ = false;
    Hide(continueDiscardedPnl, 0.2f);
  });
}

void PanelControl::OpenPausePnl() {
  platform::Guard([&] {
    openPnl = true;
    // Time stops only once the panel has reached full size, 0.3 s after the press.
    Show(pausePnl, 0.3f).OnComplete([] { platform::Engine::Current().clock().SetTimeScale(0.0f); });
  });
}

void PanelControl::ClosePausePnl() {
  platform::Guard([&] {
    openPnl = false;
    // Closed before the opening ended: the closing replaces the opening,
    // whose end must not freeze a game that no panel covers any more.
    Hide(pausePnl, 0.1f);
  });
}

void PanelControl::OpenLoadingPnl() {
  platform::Guard([&] { Show(loadingPnl, 0.2f); });
}

void PanelControl::CloseLoadingPnl() {
  platform::Guard([&] { Hide(loadingPnl, 0.2f); });
}

void PanelControl::OpenWinPnl(int p) {
  platform::Guard([&] {
    openPnl = true;
    The(winPnlDoubleBtnTxt).text = std::string(CurrentPanelTexts().doubleButton);
    // Every win may be doubled once: an earlier reward hid the button.
    ButtonControl& buttons = The(ButtonControl::buttonControl);
    The(buttons.winPnlDoubleBtn).SetActive(true);
    The(buttons.takenTxtBg).SetActive(false);
    // The count-up starts from cntFloat, so it is cleared for the number to climb from 0 and not
    // from the last win.
    cntFloat = 0;
    // p is captured by value because the count starts half a second after this method has
    // returned.
    Show(winPnl, 0.5f).OnComplete([this, p] { GoldCountCounter(p, true); });
  });
}

void PanelControl::CloseWinPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(winPnl, 0.2f);
    // Only a win that ended the hand goes on from here; after any other, closing the panel is all.
    if (!finish) return;
    // Cleared before Finish is called, so closing the panel again cannot end the hand twice.
    finish = false;
    // The hand's end goes on once the pot is seen; the pot was paid out
    // when the okey finished it.
    The(DragAndDrop::dragAndDrop).Finish();
    // Zeroed after Finish has returned, so Finish still finds the amount in place.
    The(StartTheGame::startTheGame).putAmount = 0;
  });
}

// Writes the doubling offer and both button labels for p 2 only; any other p opens the panel with
// the texts it had, apart from adsPnlTxt2, which is emptied each time.
void PanelControl::OpenAdsPnl2(int p) {
  platform::Guard([&] {
    openPnl = false;
    The(adsPnlTxt2).text.clear();
    if (p == 2) {
      const PanelTexts& texts = CurrentPanelTexts();
      The(rewardedBtn1Txt).text = std::string(texts.watchButton);
      The(rewardedBtn2Txt).text = std::string(texts.watchButton);
      The(adsPnlTxt1).text = std::string(texts.doubleOffer);
    }
    Show(adsPnl1, 0.2f);
  });
}

void PanelControl::CloseAdsPnl1() {
  platform::Guard([&] {
    openPnl = false;
    Hide(adsPnl1, 0.2f);
  });
}

// Moves the shown gold from the current cntFloat to p over 2 s, with confetti and its sound only
// when b is set. With cntFloat at 500, a call with 1000 and false climbs quietly from 500 to 1000.
void PanelControl::GoldCountCounter(int p, bool b) {
  platform::Guard([&] {
    if (b) {
      for (platform::ParticleSystem* confetti : confettiPs) The(confetti).Play();
      if (PlayerPrefs::GetInt("sound") == 1) The(audioConfetti).PlayOneShot(The(audioConfetti).clip, 0.8f);
    }
    platform::ValueTo([this] { return cntFloat; },
                      [this](float value) {
                        cntFloat = value;
                        // The fraction is cut off, so at 499.7 the text still reads 499 and the
                        // full 500 appears only at the end.
                        The(winPnlGoldCountTxt).text = std::to_string(static_cast<long long>(std::trunc(value)));
                      },
                      static_cast<float>(p), 2.0f)
        ->SetEase(platform::Ease::OutQuad);
  });
}

}  // namespace okey
