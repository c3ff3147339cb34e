/*
 * Settles a stone that the human drops on either discard spot or on the indicator. A drop is first
 * tested against the turn, the rack count and the draw marks (cntStone, cntDiscarded, firstPlay,
 * goDiscarded); a refused stone travels back, mostly with a numbered message. An admitted discard
 * leaves its rack row, passes the turn to seat 2 and clears the marks, so that the next discard
 * again needs a draw. A last stone dropped on the indicator ends the hand instead, by one of two
 * paths depending on whether it is an okey.
 */
#include <string>

#include "hand/distribute_stones.h"
#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/notification_manager.h"
#include "hand/play_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "hand/texts.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/drag_and_drop_parts.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "platform/store/player_prefs.h"
#include "table/set_discarded1.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

using platform::PlayerPrefs;

constexpr float kDiscardSeconds = 0.2f;
constexpr float kCelebrationWait = 0.3f;
// A starter holds 22 stones before the first discard; 15 is the count
// after drawing that the left spot leaves unprompted.
constexpr int kStarterStones = 22;
constexpr int kQuietLeftSpotStones = 15;

void Message(int number, const std::string& text = "") {
  The(NotificationManager::notificationManager).ErrorMessage(number, text);
}

void SetImage(platform::GameObject* plate, const platform::Sprite& sprite) {
  The(The(plate).GetComponent<platform::Image>()).sprite = sprite;
}

void SetMaterial(platform::GameObject* spot, const std::string& material) { The(spot).renderer.value().material = material; }

// The colour words carry their own trailing space, so the caller appends the number directly:
// "Mavi " and "7" give "Mavi 7". An unlisted tag gives an empty string, which leaves the bare
// number.
std::string TurkishColour(const std::string& tag) {
  if (tag == kRed) return "Kırmızı ";
  if (tag == kYellow) return "Sarı ";
  if (tag == kBlue) return "Mavi ";
  if (tag == kBlack) return "Siyah ";
  return "";
}

}  // namespace

// A refusal has already sent the stone back when false is returned, so callers just stop. The
// order of the tests decides which message is shown: a drop out of turn gets 1 whatever else is
// wrong with it.
bool DragAndDrop::DiscardAdmitted() {
  return platform::Guarded(false, [&] {
    if (The(StartTheGame::startTheGame).order != 1) {
      Message(1);
      SendBack();
      return false;
    }
    totalCnt = RackCount();
    // The last stone cannot go to the discard spot; it is played on the indicator, where
    // LeaveItIndicator asks for a count of exactly 1.
    if (totalCnt == 1) {
      Message(5);
      ReturnStone();
      return false;
    }
    if (cntDiscarded && !hand_parts::HumanOpened()) {
      Message(6);
      ReturnStone();
      return false;
    }
    // With no draw marked and no first play pending there is nothing to discard yet. At 22 stones
    // the return is silent; at 21, for instance, message 2 goes with it.
    if (!cntStone && !firstPlay && !goDiscarded) {
      if (totalCnt != kStarterStones) Message(2);
      ReturnStone();
      return false;
    }
    return true;
  });
}

// Tests admission itself even though LeaveIt has just done so; an admitted pass moves no stone, so
// asking twice does no harm. Everything after the test assumes that touchGo leaves the rack.
void DragAndDrop::LeaveItDiscarded() {
  platform::Guard([&] {
    if (!DiscardAdmitted()) return;
    StoneManager& sm = The(StoneManager::stoneManager);
    Stone& stone = The(touchGo);
    firstPlay = false;
    sm.player1Discarded.Add(touchGo);
    // Must come before the two row flags are read: they pick the row that loses the stone, which
    // would otherwise stay listed both there and in the discards.
    GetCount();
    if (cntTop) sm.player1istakaTop.Remove(touchGo);
    if (cntBottom) sm.player1istakaBottom.Remove(touchGo);
    MoveStone(stone, The(wpDiscardedP1).transform().position(), kDiscardSeconds);
    The(SetDiscarded1::setDiscarded1).SetIt(sm.player1Discarded);
    SetMaterial(wpDiscardedP1, discardedRedMt);
    SetMaterial(wpDiscardedP2, discardedGreenMt);
    DistributeStones& plates = The(DistributeStones::distributeStones);
    SetImage(plates.pNameBg[2], plates.avatarBg1);
    SetImage(plates.pNameBg[1], plates.avatarBg);
    // From here DiscardAdmitted and IndicatorDrop turn the human's drops away, since both ask for
    // order 1.
    The(StartTheGame::startTheGame).order = 2;
    cntDiscarded = cntStone = cntTop = cntBottom = false;
    if (hand_parts::AnySeatOpened()) {
      ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
      buttons.AddStoneToUseful();
      The(ButtonControl::buttonControl).TakeBackBtnClose();
      buttons.ClearBackLst();
    }
    DuePrompts();
    goDiscarded = nullptr;
  });
}

// Each prompt is due once its key equals the count of finished matches,
// and is then put off by its own number of matches. The review and the
// share are a phone's; the other games wait for one of them missing. Which
// platform it is, is asked only of a prompt that is due: most discards have
// none.
void DragAndDrop::DuePrompts() {
  // The new key is stored before the platform is asked, so a due prompt is put off even where no
  // panel opens. With 4 finished matches, keys equal to 4 become 6, 8 and 10, and another discard
  // during the same match finds none of them due.
  const int games = PlayerPrefs::GetInt("gameCount");
  if (PlayerPrefs::GetInt("showRatePanel") == games) {
    PlayerPrefs::SetInt("showRatePanel", games + 2);
    if (platform::Application::isAndroid()) StartCoroutine(enumerator());
  }
  if (PlayerPrefs::GetInt("showSharePanel") == games) {
    PlayerPrefs::SetInt("showSharePanel", games + 4);
    if (platform::Application::isAndroid()) The(PanelControl::panelControl).OpenGiveUsRatePnl();
  }
  if (PlayerPrefs::GetInt("showOtherPanel") == games) {
    PlayerPrefs::SetInt("showOtherPanel", games + 6);
    if (IsPackageInstalled()) The(PanelControl::panelControl).OpenOtherOurGamesPnl();
  }
}

// Three cases: with no goDiscarded the stone simply goes back, with a message that depends on turn
// and count; goDiscarded itself is laid back on seat 4's pile and its taking undone; another stone
// goes back while message 4 names the one that was taken.
void DragAndDrop::LeaveItDiscarded1() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    if (!goDiscarded) {
      totalCnt = RackCount();
      if (The(StartTheGame::startTheGame).order != 1) {
        Message(1);
      } else if (totalCnt != kQuietLeftSpotStones) {
        Message(2);
      }
      ReturnStone();
    } else if (touchGo == goDiscarded) {
      Stone& stone = The(touchGo);
      sm.player4Discarded.Add(touchGo);
      GetCount();
      // The taken stone may already stand in a rack row, so it is removed from whichever row is
      // flagged.
      if (cntTop) sm.player1istakaTop.Remove(touchGo);
      if (cntBottom) sm.player1istakaBottom.Remove(touchGo);
      MoveStone(stone, The(wpDiscardedP4).transform().position(), kDiscardSeconds);
      The(SetDiscarded1::setDiscarded1).SetIt(sm.player4Discarded);
      The(stonesOn).SetActive(false);
      The(discardedP4On).SetActive(false);
      // Clears the draw marks too, so a discard is refused again until another draw is marked,
      // unless firstPlay still holds.
      ClearSourceMarks();
    } else {
      if (The(StartTheGame::startTheGame).order == 1) NameTakenStone();
      Message(4, txt);
      ReturnStone();
    }
    txt = "";
    if (hand_parts::AnySeatOpened()) The(ButtonClick3D::buttonClick3D).AddStoneToUseful();
  });
}

// The okey is one above the indicator in its colour, and 13 wraps to 1: an indicator of 7 gives
// "8", one of 13 gives "1". A taken stone with that number and the indicator's own colour tag is
// the fake okey; the real one is known by the tag kOk. The result is left in txt for message 4,
// and the caller empties it afterwards.
void DragAndDrop::NameTakenStone() {
  const Stone& indicator = The(The(StoneManager::stoneManager).indicatorStone);
  indicatorTag = indicator.tag;
  indicatorName = StoneNumber(indicator);
  const Stone& taken = The(goDiscarded);
  const std::string number = taken.name;
  const std::string okeyNumber = std::to_string(indicatorName == 13 ? 1 : indicatorName + 1);
  fakeOk = taken.name == okeyNumber && taken.tag == indicatorTag;
  if (taken.tag != kOk) name1 = StoneNumber(taken);
  if (IsTurkish()) {
    txt = fakeOk ? "Sahte Okey" : taken.tag == kOk ? "Okey" : TurkishColour(taken.tag) + number;
  } else {
    txt = fakeOk ? "Fake Okey" : taken.tag == kOk ? "Okey" : taken.tag + " " + number;
  }
}

void DragAndDrop::LeaveItIndicator() {
  platform::Guard([&] {
    GetCount();
    Stone& stone = The(touchGo);
    // Only a rack stone finishes: the pile's top or seat 4's discard dropped
    // here would mark a draw and win with the rack's last stone unplayed.
    if (!OnRack(&stone) || (!cntStone && !cntDiscarded && !firstPlay)) {
      RefuseFinish(2);
      return;
    }
    totalCnt = RackCount();
    // The dropped stone is known to be on the rack, so a count of 1 means that it is the last one.
    if (totalCnt != 1) {
      RefuseFinish(3);
      return;
    }
    const bool ok = stone.tag == kOk;
    The(PlayManager::playManager).RemainingNumber(1, ok, false, firstPlay);
    // A plain stone ends the hand through Finish; an okey stays here and goes to the win panel
    // together with the stake.
    if (!ok) {
      Finish();
      return;
    }
    StartTheGame& match = The(StartTheGame::startTheGame);
    PanelControl& panels = The(PanelControl::panelControl);
    // The stake is added to the stored gold and the counter is set from the stored sum: 500 with a
    // stake of 100 shows 600. putAmount keeps its value because OpenWinPnl still needs it below.
    if (match.putAmount > 0) {
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + match.putAmount);
      The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
      The(match.bowlsTxt).text = "0";
    }
    The(panels.winPnlGoldCountTxt).text = "0";
    panels.finish = true;
    const bool turkish = IsTurkish();
    // One background of the language pair is switched on and the other off, while both plain win
    // backgrounds are hidden.
    The(putBrokenBg).SetActive(turkish);
    The(winTheGameBg).SetActive(false);
    The(putBrokenBg1).SetActive(!turkish);
    The(winTheGameBg1).SetActive(false);
    panels.OpenWinPnl(match.putAmount);
  });
}

// Besides returning the stone, a refused finish withdraws the draw mark that the drag may have
// left, so that dropping an undrawn stone here does not count as a draw.
void DragAndDrop::RefuseFinish(int message) {
  ReturnStone();
  Message(message);
  UndoUnplacedTake();
}

void DragAndDrop::Finish() {
  StartTheGame& match = The(StartTheGame::startTheGame);
  match.gameState = false;
  The(PlayManager::playManager).winningPlayer();
  The(PanelControl::panelControl).OpenFinisPnl(1);
  StartCoroutine(FirePsEnumerator());
  StartCoroutine(FinishEnum());
}

platform::Routine DragAndDrop::FirePsEnumerator() {
  co_await platform::Wait{kCelebrationWait};
  The(firePs1).Play();
  The(firePs2).Play();
}

// The match end pays the stakes back itself, whoever ends the last hand;
// the human's finish pays nothing of its own.
platform::Routine DragAndDrop::FinishEnum() {
  co_await platform::Wait{kCelebrationWait};
  // Asked after the wait: when isFinish says no, the match goes on and nothing is paid here.
  if (The(PlayManager::playManager).isFinish()) The(FinishTheGame::finishTheGame).EndMatch();
}

}  // namespace okey
