#include "ui/button_control.h"

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "services/admob_manager.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

void ButtonControl::Start() {
  platform::Guard([&] {
    sw = false;
    click = false;
    if (takeBackBtnAnim != nullptr) rectTransform = takeBackBtnAnim->GetComponent<platform::RectTransform>();
  });
}

// Half a second on the human's turn; a computer seat's move is given time
// to settle.
float ButtonControl::WaitBeforeFlow() { return The(StartTheGame::startTheGame).order == 1 ? 0.5f : 3.0f; }

void ButtonControl::startNewGameBtnClick1() {
  platform::Guard([&] {
    The(StartTheGame::startTheGame).StopPlay();
    The(PanelControl::panelControl).OpenLoadingPnl();
    StartCoroutine(WaitThenBackToBets());
  });
}

void ButtonControl::ReDistributionAgainBtnClick1() {
  platform::Guard([&] {
    The(StartTheGame::startTheGame).StopPlay();
    The(PanelControl::panelControl).OpenLoadingPnl();
    StartCoroutine(WaitThenRedeal());
  });
}

platform::Routine ButtonControl::WaitThenBackToBets() {
  co_await platform::Wait{WaitBeforeFlow()};
  platform::Guard([&] {
    The(StartTheGame::startTheGame).OpenStartPnl();
    The(PanelControl::panelControl).CloseLoadingPnl();
  });
}

platform::Routine ButtonControl::WaitThenRedeal() {
  co_await platform::Wait{WaitBeforeFlow()};
  platform::Guard([&] {
    The(StartTheGame::startTheGame).ReDistributionAgain();
    The(PanelControl::panelControl).CloseLoadingPnl();
  });
}

void ButtonControl::rewardedBtnClick1() {
  platform::Guard([&] {
    PanelControl& panels = The(PanelControl::panelControl);
    if (The(AdmobManager::admobManager).btn == 5) {
      const int award = The(FinishTheGame::finishTheGame).awardWon;
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + award);
      panels.GoldCountCounter(2 * award, true);
      panels.CloseAdsPnl1();
      The(winPnlDoubleBtn).SetActive(false);
      The(takenTxtBg).SetActive(true);
    }
    if (The(AdmobManager::admobManager).btn == 6) {
      const int pot = The(StartTheGame::startTheGame).putAmount;
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + pot);
      The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
      panels.GoldCountCounter(2 * pot, true);
      panels.CloseAdsPnl1();
      The(winPnlDoubleBtn).SetActive(false);
      The(takenTxtBg).SetActive(true);
    }
  });
}

void ButtonControl::TakeBackBtnClose() {
  platform::Guard([&] {
    sw = false;
    The(rectTransform).anchoredPosition = {0.0f, -100.0f};
    The(takeBackBtn).SetActive(false);
    if (tweener) tweener->Kill();
  });
}

}  // namespace okey
