/*
 * Handles the table's buttons: new game, redeal, rewarded adverts, the discard warning and the
 * take-back button. Handlers mostly play the click and pass the work to the game, panel or advert
 * components. New game and redeal stop play and open the loading panel at once, then finish in a
 * coroutine that closes the panel after a wait. The take-back button keeps its shown state in `sw`
 * and its motion in `tweener`, which Show and Close must change together.
 */
#include "ui/button_control.h"

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/ui_tween.h"
#include "services/admob_manager.h"
#include "services/system_monitor_manager.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

void ButtonControl::Start() {
  platform::Guard([&] {
    sw = false;
    click = false;
    // TakeBackBtnShow and TakeBackBtnClose both move this rectTransform, so Start has to run
    // before either, unless it was set elsewhere.
    if (takeBackBtnAnim != nullptr) rectTransform = takeBackBtnAnim->GetComponent<platform::RectTransform>();
  });
}

void ButtonControl::PlayClick() {
  if (PlayerPrefs::GetInt("sound") != 1) return;
  platform::AudioSource& source = The(buttonAS);
  source.PlayOneShot(source.clip, volume);
}

// Half a second on the human's turn; a computer seat's move is given time
// to settle.
float ButtonControl::WaitBeforeFlow() { return The(StartTheGame::startTheGame).order == 1 ? 0.5f : 3.0f; }

void ButtonControl::startNewGameBtnClick() {
  platform::Guard([&] {
    PlayClick();
    startNewGameBtnClick1();
  });
}

void ButtonControl::startNewGameBtnClick1() {
  platform::Guard([&] {
    The(StartTheGame::startTheGame).StopPlay();
    The(PanelControl::panelControl).OpenLoadingPnl();
    StartCoroutine(WaitThenBackToBets());
  });
}

void ButtonControl::ReDistributionAgainBtnClick() {
  platform::Guard([&] {
    PlayClick();
    ReDistributionAgainBtnClick1();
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
  // The length is fixed before the wait begins; a turn that changes meanwhile does not alter it.
  co_await platform::Wait{WaitBeforeFlow()};
  // The wait outlives the click handler and its Guard, so the resumed part needs one of its own.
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

void ButtonControl::rewardedBtnClick() {
  platform::Guard([] { The(AdmobManager::admobManager).UserChoseToWatchAd(); });
}

void ButtonControl::rewardedBtnClick1() {
  platform::Guard([&] {
    PanelControl& panels = The(PanelControl::panelControl);
    // Only purposes 5 and 6 pay here; with another value of `btn` the call changes nothing.
    if (The(AdmobManager::admobManager).btn == 5) {
      const int award = The(FinishTheGame::finishTheGame).awardWon;
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + award);
      // The store gains the award once, while the counter is given twice the award: for 100,
      // goldCount rises by 100 and the counter receives 200.
      panels.GoldCountCounter(2 * award, true);
      panels.CloseAdsPnl1();
      The(winPnlDoubleBtn).SetActive(false);
      The(takenTxtBg).SetActive(true);
    }
    if (The(AdmobManager::admobManager).btn == 6) {
      const int pot = The(StartTheGame::startTheGame).putAmount;
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + pot);
      // Read back after the store was raised, so SetCnt receives the new total, not the pot.
      The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
      panels.GoldCountCounter(2 * pot, true);
      panels.CloseAdsPnl1();
      The(winPnlDoubleBtn).SetActive(false);
      The(takenTxtBg).SetActive(true);
    }
  });
}

void ButtonControl::playBtnClick() {
  platform::Guard([&] {
    PlayClick();
    The(SystemMonitorManager::systemMonitorManager).CheckIt();
  });
}

void ButtonControl::DiscardedContinueBtnClick() {
  platform::Guard([&] {
    PanelControl& panels = The(PanelControl::panelControl);
    // Checked before the click sound, so a press with no answer awaited is silent and adds no
    // penalty.
    if (!panels.AwaitsDiscardAnswer()) return;
    PlayClick();
    // Must come before the panel closes and before WritePlayerPrefsPuan is called: a stored 30 is
    // already 131 by then.
    PlayerPrefs::SetInt("player1RemainingNumber", PlayerPrefs::GetInt("player1RemainingNumber") + 101);
    The(StartTheGame::startTheGame).WritePlayerPrefsPuan(true);
    The(DragAndDrop::dragAndDrop).LeaveItDiscarded();
    panels.CloseContinueDiscardedPnl();
  });
}

void ButtonControl::DiscardedCancelBtnClick() {
  platform::Guard([&] {
    PanelControl& panels = The(PanelControl::panelControl);
    if (!panels.AwaitsDiscardAnswer()) return;
    PlayClick();
    The(DragAndDrop::dragAndDrop).SendBack();
    panels.CloseContinueDiscardedPnl();
  });
}

void ButtonControl::TakeBackBtnShow() {
  platform::Guard([&] {
    if (sw) return;
    sw = true;
    // Drops the tween of an earlier showing, so that two never move the same rectTransform.
    if (tweener) tweener->Kill();
    The(takeBackBtn).SetActive(true);
    tweener = platform::AnchorPosTo(The(rectTransform), {0.0f, -70.0f}, 0.5f);
    // With -1 loops the yoyo has no end of its own; it runs until it is killed.
    tweener->SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo);
  });
}

void ButtonControl::TakeBackBtnClose() {
  platform::Guard([&] {
    // Cleared first, since TakeBackBtnShow returns at once while it is set.
    sw = false;
    // Puts the button back at the low end of its swing, so the next showing bobs between -100 and
    // -70 instead of starting from wherever this one stopped.
    The(rectTransform).anchoredPosition = {0.0f, -100.0f};
    The(takeBackBtn).SetActive(false);
    if (tweener) tweener->Kill();
  });
}

}  // namespace okey
