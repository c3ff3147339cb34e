/*
 * Drives a match from the bet panel through its hand starts. A new match takes the stake and
 * clears the stored scores, a continued one passes the deal on and raises the pot, and both end in
 * HandStart, which resets the table, deals and starts the pile counter. Play does not begin when
 * the deal returns: gameState turns true only when that counter completes. Tweens are therefore
 * killed before a hand start and not after it, or the counter would die and the hand would stay
 * frozen.
 */
#include <cmath>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/match_keys.h"
#include "hand/notification_manager.h"
#include "hand/number_text.h"
#include "hand/play_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/drag_and_drop.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "services/admob_manager.h"
#include "table/player1.h"
#include "table/stone_manager.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"
#include "tablemelds/add_open_per_list.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr int kRefillBelow = 50;
constexpr int kRefill = 1000;

// Cuts toward zero, so a counter at 41.9 still shows 41 and the end value appears only when the
// tween reaches it.
long long WholePart(float x) { return static_cast<long long>(std::trunc(x)); }

}  // namespace

void StartTheGame::Start() {
  platform::Guard([&] {
    order = 0;
    distributor = 0;
    cnter = false;
    // A table built without its panels (the deal's own tools) has no bet
    // panel to go back to.
    if (PanelControl::panelControl != nullptr) OpenStartPnl();
  });
}

void StartTheGame::StartANewGame() {
  platform::Guard([&] {
    // A true answer gives up this start before any gold is touched; Refresh1 reloads the scene a
    // second later.
    if (checkOpenTime.CheckIt()) {
      StartCoroutine(Refresh1());
      return;
    }
    PanelControl& panels = The(PanelControl::panelControl);
    if (!panels.GetBetChoose()) {
      The(NotificationManager::notificationManager).ErrorMessage(15, "");
      return;
    }
    const int gold = PlayerPrefs::GetInt("goldCount");
    const int bet = PlayerPrefs::GetInt("betAmount");
    // A purse equal to the bet is enough and goes down to 0. Against a bet of 100, a purse of 80
    // is left as it is, while one of 30 is set to 1000.
    if (gold < bet) {
      // Only an almost empty purse is refilled; the match still waits for
      // the next press.
      if (gold < kRefillBelow) {
        PlayerPrefs::SetInt("goldCount", kRefill);
        The(The(GoldManager::goldManager).goldTxt).text = std::to_string(kRefill);
        The(The(GoldManager::goldManager).goldCountTxt).text = std::to_string(kRefill);
      }
      return;
    }
    // Has to come before PutAmountCounter and HandStart, whose new tweens it would otherwise kill
    // along with the old ones.
    platform::KillAllTweens();
    The(The(FinishTheGame::finishTheGame).applauseAs).Stop();

    putAmount = 0;
    transferred = 0;
    // The pot counter starts from cnt2, so clearing it makes the display climb from 0 and not from
    // the last match's pot.
    cnt2 = 0;
    The(bowlsTxt).text = "0";
    putAmount = bet;
    PutAmountCounter();
    // The stake leaves the purse and is remembered for a refund in one
    // commit (a kill in between would lose it or give it twice), and the
    // scores of the new match begin with it.
    PlayerPrefs::Batch([&] {
      PlayerPrefs::SetInt("returnTheGold", bet);
      PlayerPrefs::SetInt("goldCount", gold - bet);
      for (int seat = 1; seat <= kSeats; ++seat) {
        const SeatKeys& keys = KeysOfSeat(seat);
        PlayerPrefs::SetInt(keys.total, 0);
        for (const std::string& cell : keys.hands) PlayerPrefs::SetInt(cell, 0);
      }
      PlayerPrefs::SetInt("whichPartGame", 0);
    });
    The(GoldManager::goldManager).SetCnt(static_cast<float>(gold - bet));

    panels.CloseBetPnl();
    SetAvatar();
    The(ButtonControl::buttonControl).click = false;
    The(FinishTheGame::finishTheGame).StartIt();
    panels.CloseFinisPnl();
    panels.CloseLoadingPnl();
    panels.CloseContinueOrNewGamePnl();
    panels.openPnl = false;

    The(FinishTheGame::finishTheGame).ResetScores();
    WritePlayerPrefsPuan(false);

    // The two values agree with RotateDealer's rule: after dealer 4 comes seat 4 % 4 + 1 = 1. They
    // are set before HandStart because the deal reads distributor to give the starting seat 22
    // stones and the others 21.
    order = 1;
    distributor = 4;
    WritePlayerPrefsNames();
    HandStart(true);
  });
}

void StartTheGame::StartContinueGame() {
  platform::Guard([&] {
    // The last hand is over: the finish panel offers a new match, and its
    // continue control must not deal a hand the match does not have
    // (the human's finish swaps the controls only 0.3 s after the panel
    // opens).
    if (The(PlayManager::playManager).isFinish()) return;
    platform::KillAllTweens();
    PanelControl& panels = The(PanelControl::panelControl);
    panels.CloseFinisPnl();
    panels.CloseLoadingPnl();
    panels.openPnl = false;
    The(ButtonControl::buttonControl).click = false;
    ClearPs();
    WritePlayerPrefsPuan(true);

    // The deal passing from seat 4 to the human costs the human one more bet.
    const bool extraStake = distributor == 4;
    // Comes after extraStake is taken, since the rotation turns a distributor of 4 into 1 and the
    // test would then fail.
    RotateDealer();
    const int bet = PlayerPrefs::GetInt("betAmount");
    if (extraStake) {
      // The refund grows by what leaves the purse: with a bet of 50, a refund of 50 and gold of
      // 950 become 100 and 900.
      PlayManager::SetIntsBesideStandings({{"returnTheGold", PlayerPrefs::GetInt("returnTheGold") + bet},
                                           {"goldCount", PlayerPrefs::GetInt("goldCount") - bet}});
      The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
      transferred += bet;
    }
    The(bowlsTxt).text = "0";
    // The pot grows by one bet on every continued hand, whether or not the human paid an extra
    // stake. cnt2 is not cleared here, so the count-up goes on from the value it last held.
    putAmount += bet;
    PutAmountCounter();
    WritePlayerPrefsNames();
    HandStart(false);
  });
}

// Deals a whole new hand with the next dealer, but leaves the stakes, the pot and the scoreboard
// as they are.
void StartTheGame::ReDistributionAgain() {
  platform::Guard([&] {
    platform::KillAllTweens();
    The(PanelControl::panelControl).CloseContinueOrNewGamePnl();
    The(PanelControl::panelControl).openPnl = false;
    RotateDealer();
    HandStart(false);
  });
}

void StartTheGame::RotateDealer() {
  // Dealers 1, 2, 3, 4 become 2, 3, 4, 1, and a value outside that range becomes 4, which makes
  // the human start. From dealer 2, for example, distributor becomes 3 and order 4.
  distributor = distributor >= 1 && distributor <= 4 ? distributor % 4 + 1 : 4;
  order = distributor % 4 + 1;
}

void StartTheGame::HandStart(bool newMatch) {
  BeginHandGeneration();
  The(WayPoints::wayPoints).ResetWayPoints();
  The(WayPoints::wayPoints).ResetWayRowPoints();
  The(StoneManagerReset::stoneManagerReset).ResetIt();
  // The deal builds on the table just reset and reads distributor, so a caller must settle the
  // dealer before HandStart.
  stoneManagerstart.StartIt();
  The(DragAndDrop::dragAndDrop).StartDragAndDrop();
  if (!newMatch) The(Player1::player1).StartPlayer1();
  The(StartPlayer::startPlayer).StartIt();
  // Must be set before the call below: without it the pile size would just be printed, no counter
  // would run and gameState would not be raised.
  cnter = true;
  WriteStonesCountTxt();
  if (!newMatch) The(AdmobManager::admobManager).ReqestRewardedAd();
}

void StartTheGame::BeginHandGeneration() {
  ++playGeneration;
  // A meld laid just before the deal (a computer seat's opening can land
  // during the redeal's wait) would re-lay its side of the fresh table.
  // A table built without its open melds (the deal's own tools) has none.
  if (AddOpenPerList::addOpenPerList != nullptr) AddOpenPerList::addOpenPerList->StopAllCoroutines();
}

void StartTheGame::OpenStartPnl() {
  platform::Guard([&] {
    ClearPs();
    The(GoldManager::goldManager).GoldCountCounter();
    The(PanelControl::panelControl).CloseFinisPnl();
    The(PanelControl::panelControl).OpenBetPnl();
  });
}

void StartTheGame::ClearPs() {
  platform::Guard([&] {
    The(The(DragAndDrop::dragAndDrop).firePs1).Stop(true);
    The(The(DragAndDrop::dragAndDrop).firePs2).Stop(true);
    The(The(FinishTheGame::finishTheGame).confettiPs).Stop(true);
  });
}

void StartTheGame::StopPlay() {
  platform::Guard([&] {
    gameState = false;
    ++playGeneration;
    // The pointer is empty when no count-up is running, as the completion step resets it, so there
    // may be nothing to cancel.
    if (pileCounter) pileCounter->Kill();
    pileCounter.reset();
  });
}

void StartTheGame::WriteStonesCountTxt() {
  platform::Guard([&] {
    // The flag is used up here, so one update per hand start counts up from 0. Later updates print
    // the pile's size at once and leave gameState alone.
    if (cnter) {
      cnt = 0;
      cnter = false;
      StonesCountCounter();
    } else {
      ShowWholeNumber(The(StonesCountTxt), The(StoneManager::stoneManager).stones.Count());
    }
  });
}

void StartTheGame::StonesCountCounter() {
  platform::Guard([&] {
    // The tween reads its start through GetCnt, which is why the caller zeroes cnt first. The
    // target is the pile's size at this moment, after the deal has taken its stones.
    pileCounter = platform::ValueTo([this] { return GetCnt(); }, [this](float x) { SetCnt(x); },
                                    static_cast<float>(The(StoneManager::stoneManager).stones.Count()), 1.0f);
    pileCounter->SetEase(platform::Ease::OutQuad).OnComplete([this] {
      pileCounter.reset();
      gameState = true;
    });
  });
}

void StartTheGame::PutAmountCounter() {
  platform::Guard([&] {
    platform::ValueTo([this] { return GetCnt1(); }, [this](float x) { SetCnt1(x); }, static_cast<float>(putAmount),
                      1.0f)
        ->SetEase(platform::Ease::OutQuad);
  });
}

float StartTheGame::GetCnt() { return cnt; }

void StartTheGame::SetCnt(float x) {
  platform::Guard([&] {
    // The fraction is kept for the tween; only the text is cut to a whole number.
    cnt = x;
    ShowWholeNumber(The(StonesCountTxt), WholePart(x));
  });
}

float StartTheGame::GetCnt1() { return cnt2; }

void StartTheGame::SetCnt1(float x) {
  platform::Guard([&] {
    cnt2 = x;
    ShowWholeNumber(The(bowlsTxt), WholePart(x));
  });
}

void StartTheGame::DoubleBtnClick() {
  platform::Guard([&] {
    ClearPs();
    The(AdmobManager::admobManager).btn = The(PanelControl::panelControl).finish ? 6 : 5;
    The(PanelControl::panelControl).OpenAdsPnl2(2);
  });
}

platform::Routine StartTheGame::Refresh1() {
  // The wait stands outside Guard because a co_await suspends the function it is written in, and
  // inside the lambda that would no longer be this routine.
  co_await platform::Wait{1.0f};
  platform::Guard([] { platform::SceneManager::LoadScene(0); });
}

// Puts the discards of all four seats back into the pile and mixes it, without a new deal: racks,
// melds, dealer and playGeneration are not changed here. It does not pass through HandStart, so it
// starts the pile counter itself.
void StartTheGame::ReDistribution() {
  platform::Guard([&] {
    platform::KillAllTweens();
    The(PanelControl::panelControl).CloseContinueOrNewGamePnl();
    The(PanelControl::panelControl).openPnl = false;
    StoneManager& table = The(StoneManager::stoneManager);
    const platform::Vector3 pile = The(wpStones).transform().position();
    for (StoneList* discards :
         {&table.player1Discarded, &table.player2Discarded, &table.player3Discarded, &table.player4Discarded}) {
      for (Stone* stone : *discards) {
        stone->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        stone->transform().SetPosition({pile.x, pile.y, 0.0f});
        stone->transform().SetLocalScale(platform::Vector3::One());
        table.stones.Add(stone);
      }
      // Cleared only after the loop, which is still walking this list. Without it each stone would
      // stand in both the pile and the discards.
      discards->Clear();
    }
    stoneMix.MixIt(table.stones);
    // Sends the update through the counting branch, whose end sets gameState, so play resumes once
    // the refilled pile has been counted up.
    cnter = true;
    WriteStonesCountTxt();
    // Set while the counter has yet to finish, so the seat to move is known when play resumes.
    order = The(PanelControl::panelControl).newOrder;
    The(AdmobManager::admobManager).ReqestRewardedAd();
  });
}

}  // namespace okey
