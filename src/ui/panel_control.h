#pragma once

#include <array>
#include <unordered_map>

#include "platform/core/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/particles.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/services/datetime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "table/numbered.h"

namespace okey {

// The panel manager: every panel the rules code opens or closes, and the
// one modal flag that keeps the human's touches off the table meanwhile.
// Panels are hidden at scale 0 and shown at scale 1. The game-flow panels
// live in panel_control.cpp, the bet panel in bet_panel.cpp and the daily
// gold in daily_gold_panel.cpp.
class PanelControl : public platform::Component {
 public:
  static inline PanelControl* panelControl = nullptr;

  // Also takes the highlights' transforms: the hand cycle opens the bet
  // panel from its own start.
  void Awake() override;
  void OnDestroy() override {
    if (panelControl == this) panelControl = nullptr;
  }

  // A modal panel is open. One flag, no stack: closing any panel clears it.
  bool openPnl = false;
  // The turn to resume with after the discard reshuffle.
  int newOrder = 0;
  // The win panel shows a pot won by finishing with the okey.
  bool finish = false;
  // The amount the win panel shows.
  float cntFloat = 0;
  // The bet panel's handlers are armed: its first opening has ended.
  bool first = false;

  // Scene references.
  platform::GameObject* settingsPnl = nullptr;
  platform::GameObject* betPnl = nullptr;
  platform::GameObject* finishPnl = nullptr;
  platform::GameObject* continueOrNewGamePnl = nullptr;
  platform::GameObject* continueDiscardedPnl = nullptr;
  platform::GameObject* pausePnl = nullptr;
  platform::GameObject* loadingPnl = nullptr;
  platform::GameObject* winPnl = nullptr;
  platform::GameObject* adsPnl1 = nullptr;
  platform::Text* continueDiscardedTxt = nullptr;
  platform::Text* continueDiscardedTxt1 = nullptr;
  platform::Text* discardedCancelBtnTxt = nullptr;
  platform::Text* discardedContinueBtnTxt = nullptr;
  platform::Text* winPnlGoldCountTxt = nullptr;
  platform::Text* winPnlDoubleBtnTxt = nullptr;
  platform::Text* adsPnlTxt1 = nullptr;
  platform::Text* adsPnlTxt2 = nullptr;
  platform::Text* rewardedBtn1Txt = nullptr;
  platform::Text* rewardedBtn2Txt = nullptr;
  platform::AudioSource* audioConfetti = nullptr;
  Numbered<platform::ParticleSystem*, 1, 7> confettiPs{};

  // The bet panel. Mode m (1 easy, 2 normal, 3 hard) has its toggle with
  // its caption, its group object betPnl1 .. betPnl3 holding its three
  // bet toggles (gameModeTG[m][k] for gameModeTG<m>Toggle<k>) and its
  // highlight bar. The three mode toggles are one exclusive group, and
  // each mode's bets another.
  platform::Text* betPnlTitle1 = nullptr;
  platform::Text* betPnlTitle2 = nullptr;
  Numbered<platform::Toggle*, 1, 3> gameModeTGToggle{};
  Numbered<platform::Text*, 1, 3> gameModeTGToggleTxt{};
  Numbered<platform::GameObject*, 1, 3> betPnlOfMode{};
  Numbered<Numbered<platform::Toggle*, 1, 3>, 1, 3> gameModeTG{};
  Numbered<platform::GameObject*, 1, 3> choseBg{};
  Numbered<platform::RectTransform*, 1, 3> choseBgRt{};
  platform::ToggleGroup* gameModeGroup = nullptr;
  Numbered<platform::ToggleGroup*, 1, 3> betGroupOfMode{};
  // The toggles' click sound.
  platform::AudioSource* buttonAS = nullptr;

  // The daily gold: day k's claim button, title, amount and caption.
  platform::GameObject* giveGoldDailyPnl = nullptr;
  Numbered<platform::Button*, 1, 7> giveGoldDailyPnlBtn{};
  Numbered<platform::Text*, 1, 7> giveGoldDailyPnlTitleTxt{};
  Numbered<platform::Text*, 1, 7> giveGoldDailyPnlCounttTxt{};
  Numbered<platform::Text*, 1, 7> giveGoldDailyPnlBtnTxt{};
  platform::Text* giveGoldDailyPnlGoldCountTxt = nullptr;
  platform::DateTime dt1;
  platform::DateTime dt2;

  void OpenSettingsPnl();
  void CloseSettingsPnl();
  void OpenFinisPnl(int p);
  void CloseFinisPnl();
  void OpenContinueOrNewGamePnl(int o);
  void CloseContinueOrNewGamePnl();
  void OpenContinueDiscardedPnl();
  void CloseContinueDiscardedPnl();
  // The discard warning waits for its answer: opened and not yet closed.
  bool AwaitsDiscardAnswer() const { return discardWarningOpen_; }
  // Stops the game clock once the 0.3 s opening has ended.
  void OpenPausePnl();
  void ClosePausePnl();
  void OpenLoadingPnl();
  void CloseLoadingPnl();
  void OpenWinPnl(int p);
  void CloseWinPnl();
  void OpenAdsPnl2(int p);
  void CloseAdsPnl1();
  void GoldCountCounter(int p, bool b);

  void OpenBetPnl();
  bool GetBetChoose();
  void CloseBetPnl();
  void SetFirst();
  void GameModeEasyToogleClick();
  void GameModeNormalToogleClick();
  void GameModeHardToogleClick();
  // The handler of bet toggle gameModeTG<m>Toggle<k>, after its state
  // changed.
  void GameModeTGToggleClick(int m, int k);

  void OpenGiveGoldDailyPnlPnl();
  void CloseGiveGoldDailyPnlPnl();

  // ---- The share and other-games prompts: panel_control_prompts.cpp ----
  // The share panel: its message, the share button's caption and the
  // caption of its "Later" button.
  platform::GameObject* giveUsRatePnl = nullptr;
  platform::Text* giveUsRatePnlTxt = nullptr;
  platform::Text* giveUsRatePnlBtnTxt = nullptr;
  platform::Text* giveUsRatePnlBtnTxt1 = nullptr;
  // The other-games panel: the question, its "Later" and "Never ask"
  // captions, and the six game rows (rivolka .. tremvik) with their
  // captions (rivolkaBtnTxt .. TremvikBtnTxt), in the order of the games.
  platform::GameObject* otherOurGamesPnl = nullptr;
  platform::Text* otherOurGamesPnlTxt = nullptr;
  platform::Text* suggestionLaterTxt = nullptr;
  platform::Text* suggestionNeverTxt = nullptr;
  Numbered<platform::GameObject*, 1, 6> otherGameBtn{};
  Numbered<platform::Text*, 1, 6> otherGameBtnTxt{};

  void OpenGiveUsRatePnl();
  void CloseGiveUsRatePnl();
  void OpenOtherOurGamesPnl();
  void CloseOtherOurGamesPnl();
  // On Android, marks the rows of the installed games.
  void IsPackageInstalled();

 private:
  // The panel's scale tween to shown or hidden; it replaces the panel's
  // earlier one, so a panel closed during a longer opening stays closed.
  platform::Tween& Show(platform::GameObject* panel, float seconds);
  platform::Tween& Hide(platform::GameObject* panel, float seconds);
  platform::Tween& ScalePanel(platform::GameObject* panel, const platform::Vector3& scale, float seconds);
  void PlayToggleClick();
  void ModeToggleClick(int m);
  void MarkBet(int m, int k);
  platform::Routine ArmAfterFirstOpening();
  void RestartDailyCycleWhenOver();
  void EnableTodaysClaim();
  void WriteDailyTexts();

  std::unordered_map<const platform::GameObject*, platform::TweenPtr> panelTweens_;
  bool discardWarningOpen_ = false;
  bool arming_ = false;
};

// The three bets of game mode 1 (easy), 2 (normal) and 3 (hard); any other
// mode offers the easy bets.
const std::array<int, 3>& BetsOfMode(int gameMode);

// The highlight's anchored position on bet row k (1 to 3) of a mode.
platform::Vector2 BetRowPosition(int k);

}  // namespace okey
