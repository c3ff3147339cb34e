// The skeleton of a computer turn: the claim, the wait after it, the draw, the
// finish check, the wait before the discard, the discard with the hand-over
// and the seat's own hand ends.
#include "computer/computer_player.h"
#include "hand/distribute_stones.h"
#include "hand/finish_the_game.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "table/set_discarded1.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"

namespace okey {
namespace {

constexpr float kDrawFlight = 0.2f;
constexpr float kDiscardFlight = 0.2f;
// Seat 4 lifts the pile's next stone out of the pile for the human.
constexpr float kLiftedPileTopZ = -0.2f;

float CoroutineTime() { return The(StartPlayer::startPlayer).coroutineTime; }

bool Playing() { return The(StartTheGame::startTheGame).gameState; }

}  // namespace

// The claim: turn code 0 names nobody, so no other seat and no human move
// can start until this seat hands the turn on.
void ComputerPlayer::Claim() {
  platform::Guard([&] {
    StartTheGame& match = The(StartTheGame::startTheGame);
    if (!match.gameState || match.order != seat()) return;
    match.order = 0;
    StartCoroutine(TurnRoutine(match.playGeneration));
  });
}

platform::Routine ComputerPlayer::TurnRoutine(int generation) {
  co_await platform::Wait{CoroutineTime()};
  platform::Guard([&] {
    if (!Current(generation)) return;
    if (The(StoneManager::stoneManager).stones.Empty()) return PileEmptyEnd();
    bool& firstPlayed = The(StartPlayer::startPlayer).firstPlayP[seat()];
    if (firstPlayed) return TakeAStone(generation);
    firstPlayed = true;
    // The seat after the dealer holds 22 stones and starts by discarding.
    if (The(StartTheGame::startTheGame).distributor == row_.noDrawDealer) {
      StartCoroutine(ThrowDiscarded(generation, CoroutineTime()));
    } else {
      TakeAStone(generation);
    }
  });
}

// The meld lists are copied into the rack and left as they are: the hand
// is scored on the rack.
void ComputerPlayer::PileEmptyEnd() {
  StoneList& loose = rack();
  for (StoneList& meld : meldLists()) {
    for (Stone* stone : meld) {
      if (!GetCount(loose, stone)) loose.Add(stone);
    }
  }
  The(FinishTheGame::finishTheGame).FinishPlayer(nullptr, 0);
}

void ComputerPlayer::TakeAStone(int generation) {
  platform::Guard([&] {
    if (!Playing()) return;
    StoneList& pile = The(StoneManager::stoneManager).stones;
    goTake = pile[0];
    if (GetCount(rack(), goTake)) return TakeAStone1(generation);
    rack().Add(goTake);
    pile.RemoveAt(0);
    The(StartTheGame::startTheGame).WriteStonesCountTxt();
    MoveStone(*goTake, The(playerPos).transform().position(), kDrawFlight)->OnComplete([this, generation] {
      TakeAStone1(generation);
    });
  });
}

platform::Routine ComputerPlayer::isFinish(int generation, float t) {
  co_await platform::Wait{t};
  platform::Guard([&] {
    if (!Current(generation)) return;
    // The stone an opened seat may still hold stays in its rack: it decides
    // whether the finish is one with an okey.
    if (rack().Count() < 2 && opened()) return FinishPlayer();
    StartCoroutine(ThrowDiscarded(generation, CoroutineTime() + tm));
  });
}

platform::Routine ComputerPlayer::ThrowDiscarded(int generation, float t) {
  co_await platform::Wait{t};
  platform::Guard([&] {
    if (Current(generation)) FindStone();
  });
}

void ComputerPlayer::ThrowDiscarded1(Stone* tgo) {
  platform::Guard([&] {
    if (!Playing()) return;
    if (row_.handsToHuman) HandToHuman();
    Stone& stone = The(tgo);
    if (!GetCount(discards(), tgo)) discards().Add(tgo);
    rack().Remove(tgo);
    stone.transform().SetLocalEulerAngles(platform::Vector3::Zero());
    stone.transform().SetLocalScale(platform::Vector3::One());
    DistributeStones& plates = The(DistributeStones::distributeStones);
    MoveStone(stone, The(plates.wpDiscardedP[seat()]).transform().position(), kDiscardFlight)->OnComplete([this] {
      SetDiscardedPos();
    });
    plates.SetSpot(seat(), plates.discardedRedMt);
    plates.SetSpot(row_.handOver, plates.discardedGreenMt);
    plates.SetPlate(row_.handOver, plates.avatarBg1);
    plates.SetPlate(seat(), plates.avatarBg);
    ++The(StartPlayer::startPlayer).orderCntP[seat()];
    // The next seat claims in the next frame, while this stone still flies.
    The(StartTheGame::startTheGame).order = row_.handOver;
  });
}

// An empty pile ends the hand here; the discard still lands and the turn
// code still names the human, but play stays stopped.
void ComputerPlayer::HandToHuman() {
  StoneList& pile = The(StoneManager::stoneManager).stones;
  if (pile.Empty()) {
    The(FinishTheGame::finishTheGame).FinishPlayer(nullptr, 0);
  } else {
    goDiscarded = pile[0];
    platform::Vector3 lifted = goDiscarded->transform().position();
    lifted.z = kLiftedPileTopZ;
    goDiscarded->transform().SetPosition(lifted);
  }
  The(stonesOn).SetActive(false);
  // After its opening the human may no longer take the left discard.
  if (!The(StartPlayer::startPlayer).openHandP[1]) The(discardedP4On).SetActive(false);
}

void ComputerPlayer::SetDiscardedPos() {
  platform::Guard([&] {
    const bool playing = Playing();
    if (!playing && !row_.handsToHuman) return;
    if (platform::PlayerPrefs::GetInt("sound") == 1) The(leavAS).PlayOneShot(The(leavAS).clip, volume);
    if (playing) The(SetDiscarded1::setDiscarded1).SetIt(discards());
  });
}

void ComputerPlayer::FinishPlayer() {
  platform::Guard([&] {
    const StoneList& loose = rack();
    const bool ok = !loose.Empty() && loose[0]->tag == kOk;
    // The hand end pays what a match end pays; the seat pays nothing itself.
    The(FinishTheGame::finishTheGame).EndHand(seat(), ok, false, false);
  });
}

}  // namespace okey
