#include "ui/panel_control.h"

#include <cmath>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/scene_instance.h"
#include "hand/texts.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "ui/ui_texts.h"

namespace okey {

using platform::PlayerPrefs;

const PanelTexts& CurrentPanelTexts() { return IsTurkish() ? kTurkishPanelTexts : kEnglishPanelTexts; }

const std::array<int, 3>& BetsOfMode(int gameMode) {
  static const std::array<std::array<int, 3>, 3> kBets = {{{50, 100, 250}, {500, 1000, 2500}, {5000, 10000, 25000}}};
  return kBets[static_cast<std::size_t>(gameMode >= 1 && gameMode <= 3 ? gameMode - 1 : 0)];
}

void PanelControl::Show(platform::GameObject* panel, float seconds) {
  platform::ScaleTo(The(panel).transform(), platform::Vector3::One(), seconds);
}

void PanelControl::Hide(platform::GameObject* panel, float seconds) {
  platform::ScaleTo(The(panel).transform(), platform::Vector3{}, seconds);
}

void PanelControl::OpenBetPnl() {
  platform::Guard([&] {
    openPnl = true;
    for (int mode = 1; mode <= 3; ++mode) {
      The(gameModeTGToggle[mode]).SetIsOnWithoutNotify(false);
      for (int k = 1; k <= 3; ++k) The(gameModeTG[mode][k]).SetIsOnWithoutNotify(false);
    }
    int mode = PlayerPrefs::GetInt("gameMode");
    if (mode < 1 || mode > 3) mode = 1;
    The(gameModeTGToggle[mode]).SetIsOnWithoutNotify(true);
    const std::array<int, 3>& bets = BetsOfMode(mode);
    int chosen = 0;
    for (int k = 1; k <= 3; ++k) {
      if (bets[static_cast<std::size_t>(k - 1)] == PlayerPrefs::GetInt("betAmount")) chosen = k;
    }
    if (chosen == 0) {
      PlayerPrefs::SetInt("betAmount", bets[0]);
      chosen = 1;
    }
    The(gameModeTG[mode][chosen]).SetIsOnWithoutNotify(true);
    Show(betPnl, 0.2f);
  });
}

bool PanelControl::GetBetChoose() {
  return platform::Guarded(false, [&] {
    for (int mode = 1; mode <= 3; ++mode) {
      for (int k = 1; k <= 3; ++k) {
        if (The(gameModeTG[mode][k]).isOn()) return true;
      }
    }
    return false;
  });
}

void PanelControl::CloseBetPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(betPnl, 0.2f);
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
    cntFloat = 0;
    platform::ScaleTo(The(winPnl).transform(), platform::Vector3::One(), 0.5f)->OnComplete([this, p] {
      GoldCountCounter(p, true);
    });
  });
}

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

void PanelControl::GoldCountCounter(int p, bool b) {
  platform::Guard([&] {
    if (b) {
      for (platform::ParticleSystem* confetti : confettiPs) The(confetti).Play();
      if (PlayerPrefs::GetInt("sound") == 1) The(audioConfetti).PlayOneShot(The(audioConfetti).clip, 0.8f);
    }
    platform::ValueTo([this] { return cntFloat; },
                      [this](float value) {
                        cntFloat = value;
                        The(winPnlGoldCountTxt).text = std::to_string(static_cast<long long>(std::trunc(value)));
                      },
                      static_cast<float>(p), 2.0f)
        ->SetEase(platform::Ease::OutQuad);
  });
}

}  // namespace okey
