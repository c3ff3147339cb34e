// The bet and game-mode panel of the panel manager.
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "ui/panel_control.h"
#include "ui/ui_texts.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr float kOpeningSeconds = 0.2f;

// The bet row of mode m that shows `amount`, or 0 when the mode has none.
int RowOfAmount(int m, int amount) {
  const std::array<int, 3>& bets = BetsOfMode(m);
  for (int k = 1; k <= 3; ++k) {
    if (bets[static_cast<std::size_t>(k - 1)] == amount) return k;
  }
  return 0;
}

}  // namespace

const std::array<int, 3>& BetsOfMode(int gameMode) {
  static const std::array<std::array<int, 3>, 3> kBets = {{{50, 100, 250}, {500, 1000, 2500}, {5000, 10000, 25000}}};
  return kBets[static_cast<std::size_t>(gameMode >= 1 && gameMode <= 3 ? gameMode - 1 : 0)];
}

platform::Vector2 BetRowPosition(int k) {
  static constexpr std::array<platform::Vector2, 3> kRows = {{{0.0f, 112.0f}, {0.0f, 12.0f}, {0.0f, -88.0f}}};
  return kRows.at(static_cast<std::size_t>(k - 1));
}

void PanelControl::OpenBetPnl() {
  platform::Guard([&] {
    openPnl = true;
    for (int m = 1; m <= 3; ++m) {
      The(choseBg[m]).SetActive(false);
      The(betPnlOfMode[m]).SetActive(false);
    }
    // Set from here without telling the handlers, so nothing is stored or
    // heard until the player chooses.
    The(gameModeGroup).SetAllTogglesOff(false);
    for (platform::ToggleGroup* bets : betGroupOfMode) The(bets).SetAllTogglesOff(false);
    const int stored = PlayerPrefs::GetInt("gameMode");
    const int m = stored == 2 || stored == 3 ? stored : 1;
    The(betPnlOfMode[m]).SetActive(true);
    The(gameModeTGToggle[m]).SetIsOnWithoutNotify(true);
    int k = RowOfAmount(m, PlayerPrefs::GetInt("betAmount"));
    if (k == 0) {
      PlayerPrefs::SetInt("betAmount", BetsOfMode(m)[0]);
      k = 1;
    }
    The(gameModeTG[m][k]).SetIsOnWithoutNotify(true);
    MarkBet(m, k);
    const PanelTexts& texts = CurrentPanelTexts();
    The(betPnlTitle1).text = std::string(texts.gameModeTitle);
    The(betPnlTitle2).text = std::string(texts.betAmountTitle);
    for (int mode = 1; mode <= 3; ++mode) {
      The(gameModeTGToggleTxt[mode]).text = std::string(texts.modeWords[static_cast<std::size_t>(mode - 1)]);
    }
    Show(betPnl, kOpeningSeconds);
    if (!first && !arming_) {
      arming_ = true;
      StartCoroutine(ArmAfterFirstOpening());
    }
  });
}

// A timed wait rather than the opening tween's completion: a match started
// at once kills every tween, and the panel must still be armed.
platform::Routine PanelControl::ArmAfterFirstOpening() {
  co_await platform::Wait{kOpeningSeconds};
  SetFirst();
}

void PanelControl::SetFirst() { first = true; }

bool PanelControl::GetBetChoose() {
  return platform::Guarded(false, [&] {
    for (int m = 1; m <= 3; ++m) {
      for (int k = 1; k <= 3; ++k) {
        if (The(gameModeTG[m][k]).isOn()) return true;
      }
    }
    return false;
  });
}

void PanelControl::CloseBetPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(betPnl, kOpeningSeconds);
  });
}

void PanelControl::GameModeEasyToogleClick() { ModeToggleClick(1); }
void PanelControl::GameModeNormalToogleClick() { ModeToggleClick(2); }
void PanelControl::GameModeHardToogleClick() { ModeToggleClick(3); }

// The mode toggles are one exclusive group: the toggle that goes off hears
// of it first and does nothing, so one choice is one click and one store.
void PanelControl::ModeToggleClick(int m) {
  platform::Guard([&] {
    if (!first || !The(gameModeTGToggle[m]).isOn()) return;
    PlayToggleClick();
    PlayerPrefs::SetInt("gameMode", m);
    for (int mode = 1; mode <= 3; ++mode) {
      The(betPnlOfMode[mode]).SetActive(mode == m);
      The(choseBg[mode]).SetActive(false);
    }
    for (platform::ToggleGroup* bets : betGroupOfMode) The(bets).SetAllTogglesOff(false);
    // A mode without the stored bet shows none: the player picks one.
    const int k = RowOfAmount(m, PlayerPrefs::GetInt("betAmount"));
    if (k == 0) return;
    The(gameModeTG[m][k]).SetIsOnWithoutNotify(true);
    MarkBet(m, k);
  });
}

// Each mode's bets are an exclusive group, so only the toggle that went on
// stores its amount: the amount stored is always the one ticked.
void PanelControl::GameModeTGToggleClick(int m, int k) {
  platform::Guard([&] {
    if (!first || !The(gameModeTG[m][k]).isOn()) return;
    PlayToggleClick();
    PlayerPrefs::SetInt("betAmount", BetsOfMode(m)[static_cast<std::size_t>(k - 1)]);
    MarkBet(m, k);
  });
}

void PanelControl::MarkBet(int m, int k) {
  The(choseBg[m]).SetActive(true);
  The(choseBgRt[m]).anchoredPosition = BetRowPosition(k);
}

void PanelControl::PlayToggleClick() {
  if (PlayerPrefs::GetInt("sound") != 1) return;
  platform::AudioSource& source = The(buttonAS);
  source.PlayOneShot(source.clip, 0.8f);
}

}  // namespace okey
