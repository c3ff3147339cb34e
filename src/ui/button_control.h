#pragma once

#include <string>

#include "platform/core/audio.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/services/datetime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "table/numbered.h"

namespace okey {

// The click handlers the scene binds to the table's buttons, and the
// pictures the seats' avatars are drawn from.
class ButtonControl : public platform::Component {
 public:
  static inline ButtonControl* buttonControl = nullptr;

  void Awake() override { buttonControl = this; }
  void Start() override;
  void OnDestroy() override {
    if (buttonControl == this) buttonControl = nullptr;
  }

  // Scene references.
  platform::AudioSource* buttonAS = nullptr;
  platform::GameObject* takeBackBtn = nullptr;
  platform::GameObject* takeBackBtnAnim = nullptr;
  platform::GameObject* winPnlDoubleBtn = nullptr;
  platform::GameObject* takenTxtBg = nullptr;
  // The daily gold's bonus badge, shown at scale 1.
  platform::GameObject* extraGoldBg = nullptr;
  // Avatar number i is element i of both lists.
  platform::List<platform::Sprite> spLst;
  platform::List<std::string> animLst;

  float volume = 0.8f;
  platform::RectTransform* rectTransform = nullptr;
  platform::TweenPtr tweener;
  // The take-back button is shown.
  bool sw = false;
  // Busy latch of the how-to-play pager.
  bool click = false;
  // The daily gold: the amount of day p1 counting down, and the panel's
  // total counting up.
  float cntFloat = 0;
  int p1 = 0;
  float cntFloat1 = 0;

  // ---- The settings window: button_control_settings.cpp ----
  // The five pages; while the window shows, exactly one is active.
  platform::GameObject* settingsPnl1 = nullptr;
  platform::GameObject* namesPnl = nullptr;
  platform::GameObject* rulesPnl = nullptr;
  platform::GameObject* howToPlayPnl = nullptr;
  platform::GameObject* statisticsPnl = nullptr;
  // Their tab buttons, whose sprite shows the selected one.
  platform::Image* settingsBtn = nullptr;
  platform::Image* namesBtn = nullptr;
  platform::Image* rulesBtn = nullptr;
  platform::Image* howPlayBtn = nullptr;
  platform::Image* statisticsBtn = nullptr;
  // Tab sprites: 0 and 3 the settings tab unselected and selected, 1 and 4
  // any other tab.
  platform::List<platform::Sprite> spBtnLst;
  // The names page's avatars, as the avatar buttons change them.
  Numbered<platform::GameObject*, 1, 4> avatar{};
  // The how-to-play pager: of the sub-pages howToPlayPnl1 .. 7, cnt + 1 is
  // shown; x is the resting x
  // of the sub-page sliding in.
  Numbered<platform::GameObject*, 1, 7> howToPlayPnls{};
  int cnt = 0;
  float x = 0;

  void settingsBtn1Click();
  void settingsBtnClick();
  void namesBtnClick();
  void rulesBtnClick();
  void howPlayBtnClick();
  void statisticsBtnClick();
  void PrivacyPolicyClick();
  void TermsClick();
  // The avatar buttons of seat 1 to 4 (nextBtn1Click .. previousBtn4Click).
  void nextAvatarBtnClick(int seat);
  void previousAvatarBtnClick(int seat);
  // The pager's buttons; a press while a sub-page slides in only clicks.
  void nextBtnClick();
  void previousBtnClick();
  void ClickDone() { click = false; }
  void soundBtnClick();
  // The click of every handler: buttonAS at `volume` while "sound" is 1.
  void PlayClick();

  // ---- The share and other-games prompts: button_control_prompts.cpp ----
  // When "Later" was pressed on the share panel, and a day after.
  platform::DateTime dt1;
  platform::DateTime dt2;

  void RateTheGameBtnClick();
  void LaterRateTheGameBtnClick();
  void CloseGiveUsRatePnlBtnClick();
  void otherOurGamesBtnClick();
  // Row 1 to 6 of the other-games panel opens its game's store page.
  void OtherOurGamesPnlGameBtnClick(int row);
  void CloseOurGamesPnlBtnClick();
  // Hands `lnk` to other applications at the end of the frame; a failure
  // there is dropped.
  platform::Routine ShareAndroidText(std::string lnk);

  // The table's new-game and redeal controls.

  // The table's new-game and redeal controls; the ones ending in 1 skip
  // the click sound.
  void startNewGameBtnClick();
  void startNewGameBtnClick1();
  void ReDistributionAgainBtnClick();
  void ReDistributionAgainBtnClick1();
  // The pause panel's button: memory is looked at again.
  void playBtnClick();
  // The discard warning's answers; only the first answer counts.
  void DiscardedContinueBtnClick();
  void DiscardedCancelBtnClick();
  // A rewarded advert granted its reward: the purpose says what it doubles.
  void rewardedBtnClick1();
  // The offer panel's watch buttons: show a rewarded advert or wait for one.
  void rewardedBtnClick();
  // The take-back button bobs while shown; showing it twice is one showing.
  void TakeBackBtnShow();
  void TakeBackBtnClose();
  // The take-back button's handler: the newest laid-off stone comes back.
  void TakeBackBtnClick();

  // The daily gold (daily_gold_claim.cpp).
  void OkeyGoldBtnClick();
  void GiveGoldDailyBtnClick(int p);
  void WriteText(int p);
  bool isAllDone();
  void GoldCountCounter1();
  void GoldCountCounter();

 private:
  platform::Routine WaitThenBackToBets();
  platform::Routine WaitThenRedeal();
  // The daily gold: the panel's total counts from cntFloat1 to `target`.
  void CountPanelGoldTo(int target);
  platform::Routine CountTheBonus(int from);
  static float WaitBeforeFlow();
  // Gives `tab` its selected sprite and the others their unselected ones
  // (all unselected for none); ShowTab also makes `page` the active page.
  void MarkTab(const platform::Image* tab);
  void ShowTab(platform::GameObject* page, platform::Image* tab);
  void SlideIn(int subPage);
  // True while a sub-page slides in; frees a latch left by a slide that
  // was killed before its end.
  bool PagerBusy();
  platform::TweenPtr slide_;
  platform::RectTransform* sliding_ = nullptr;
};

}  // namespace okey
