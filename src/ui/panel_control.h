#pragma once

#include <array>

#include "platform/core/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/particles.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "table/numbered.h"

namespace okey {

// The panel manager: every panel the rules code opens or closes, and the
// one modal flag that keeps the human's touches off the table meanwhile.
// Panels are hidden at scale 0 and shown at scale 1.
class PanelControl : public platform::Component {
 public:
  static inline PanelControl* panelControl = nullptr;

  void Awake() override { panelControl = this; }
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

  // Scene references.
  platform::GameObject* betPnl = nullptr;
  platform::GameObject* finishPnl = nullptr;
  platform::GameObject* continueOrNewGamePnl = nullptr;
  platform::GameObject* loadingPnl = nullptr;
  platform::GameObject* winPnl = nullptr;
  platform::GameObject* adsPnl1 = nullptr;
  platform::Text* winPnlGoldCountTxt = nullptr;
  platform::Text* winPnlDoubleBtnTxt = nullptr;
  platform::Text* adsPnlTxt1 = nullptr;
  platform::Text* adsPnlTxt2 = nullptr;
  platform::Text* rewardedBtn1Txt = nullptr;
  platform::Text* rewardedBtn2Txt = nullptr;
  platform::AudioSource* audioConfetti = nullptr;
  Numbered<platform::ParticleSystem*, 1, 7> confettiPs{};
  // The bet panel: mode m's toggle, and the toggle of its k-th bet.
  Numbered<platform::Toggle*, 1, 3> gameModeTGToggle{};
  Numbered<Numbered<platform::Toggle*, 1, 3>, 1, 3> gameModeTG{};

  void OpenBetPnl();
  bool GetBetChoose();
  void CloseBetPnl();
  void OpenFinisPnl(int p);
  void CloseFinisPnl();
  void OpenContinueOrNewGamePnl(int o);
  void CloseContinueOrNewGamePnl();
  void OpenLoadingPnl();
  void CloseLoadingPnl();
  void OpenWinPnl(int p);
  void OpenAdsPnl2(int p);
  void CloseAdsPnl1();
  void GoldCountCounter(int p, bool b);

 private:
  static void Show(platform::GameObject* panel, float seconds);
  static void Hide(platform::GameObject* panel, float seconds);
};

// The three bets of game mode 1 (easy), 2 (normal) and 3 (hard); any other
// mode offers the easy bets.
const std::array<int, 3>& BetsOfMode(int gameMode);

}  // namespace okey
