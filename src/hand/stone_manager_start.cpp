#include "hand/stone_manager_start.h"

#include <cstdint>
#include <optional>

#include "hand/colour_pools.h"
#include "hand/distribute_stones.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "table/per_control.h"
#include "table/put_in_order.h"
#include "table/put_in_order_grid.h"
#include "table/stone_manager.h"

namespace okey {

int HumanReadyMelds(int gameMode) {
  if (gameMode == 1) return 4;
  if (gameMode == 2) return 2;
  if (gameMode == 3) return 0;
  return 4;
}

namespace {

// The number a stone's name reads as; false for none.
bool ReadNumber(const Stone& stone, int& number) {
  const std::optional<int> read = stone.name.number();
  if (!read) return false;
  number = *read;
  return true;
}

// The stones after the first, of its colour, each one above the last.
bool PlainRun(const Stone* const* stones, int count, const Stone& first, int firstNumber) {
  for (int i = 1; i < count; ++i) {
    const Stone& stone = *stones[i];
    int number = 0;
    // Of the first's colour, which is no okey's.
    if (stone.tag != first.tag || !ReadNumber(stone, number)) return false;
    if (std::int64_t{number} != std::int64_t{firstNumber} + i) return false;
  }
  return true;
}

// Three or four plain stones of the first's number, no two of one colour.
bool PlainSet(const StoneList& meld, int firstNumber) {
  for (int i = 1; i < meld.Count(); ++i) {
    const Stone& stone = *meld[i];
    int number = 0;
    if (IsOkey(stone) || !ReadNumber(stone, number) || number != firstNumber) return false;
  }
  return ThreeOrFourOwnColours(meld);
}

}  // namespace

bool PlainlyAMeld(const StoneList& meld) {
  const int count = meld.Count();
  if (count < 3) return false;
  const Stone* const* stones = meld.items().data();
  const Stone& first = *stones[0];
  int firstNumber = 0;
  if (IsOkey(first) || !ReadNumber(first, firstNumber)) return false;
  // The second stone's colour tells which the list may be.
  if (stones[1]->tag == first.tag) return PlainRun(stones, count, first, firstNumber);
  return PlainSet(meld, firstNumber);
}

bool StoneManagerStart::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void StoneManagerStart::StartIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    makeSerialPer.MakeIt();
    makeBarrenPer.MakeIt();
    HandOutReadyMelds();
    DissolveInvalidReadyMelds();
    addStons.AddIt();
    stoneMix.MixIt(table.stones);
    addIndicatorStone.AddIt();
    addOkStone.AddIt();
    stoneMix.MixIt(table.stones);
    DealAndTrim();
    for (int seat = 2; seat <= 4; ++seat) ArrangeComputerHand(seat);
    The(DistributeStones::distributeStones).SetDistributeStones();
  });
}

void StoneManagerStart::HandOutReadyMelds() {
  StoneManager& table = The(StoneManager::stoneManager);
  cnt = HumanReadyMelds(platform::PlayerPrefs::GetInt("gameMode"));
  for (int i = 0; i < cnt; ++i) takeRandomPer.TakeIt(table.player1istaka);
  for (int seat = 2; seat <= 4; ++seat) {
    takeRandomPer.TakeIt(table.playerRp(seat)[1]);
    takeRandomPer.TakeIt(table.playerRp(seat)[2]);
  }
}

// A ready-made run of two stones is no meld: its stones become loose. The
// judge is asked only of a meld that is not plainly one.
void StoneManagerStart::DissolveInvalidReadyMelds() {
  StoneManager& table = The(StoneManager::stoneManager);
  for (int seat = 2; seat <= 4; ++seat) {
    StoneList& loose = table.playerIstaka(seat);
    for (int k = 1; k <= 2; ++k) {
      StoneList& meld = table.playerRp(seat)[k];
      PerControl& judge = The(PerControl::perControl);
      if (PlainlyAMeld(meld) || judge.ControlIt(meld)) continue;
      for (Stone* stone : meld) {
        if (!GetCount(loose, stone)) loose.Add(stone);
      }
      meld.Clear();
    }
  }
}

// The seat after the dealer gets 22, the others 21, a computer seat's meld
// lists counted in.
void StoneManagerStart::DealAndTrim() {
  StoneManager& table = The(StoneManager::stoneManager);
  const int dealer = The(StartTheGame::startTheGame).distributor;
  for (const int seat : {2, 3, 4, 1}) {
    const int target = dealer == (seat == 1 ? 4 : seat - 1) ? 22 : 21;
    int inMelds = 0;
    if (seat != 1) {
      for (const StoneList& meld : table.playerRp(seat)) inMelds += meld.Count();
    }
    cnt = target - inMelds;
    StoneList& hand = seat == 1 ? table.player1istaka : table.playerIstaka(seat);
    shareOutModeHard.ShareOutIt(hand, cnt);
    removeStone.RemoveIt(seat, cnt);
  }
}

void StoneManagerStart::ArrangeComputerHand(int seat) {
  StoneManager& table = The(StoneManager::stoneManager);
  PutInOrder& putInOrder = The(PutInOrder::putInOrder);
  StoneList& loose = table.playerIstaka(seat);
  auto& melds = table.playerRp(seat);
  // The split lays the colours out for the arranging as it files them.
  ColourGrid grid;
  const bool onTheGrid = dividIntoColors.DividIntoColorsIt(loose, grid);
  putInOrder.SetPutInOrder1(seat, grid, onTheGrid);
  while (!table.okStones.Empty()) {
    Stone* okey = table.okStones[0];
    bool placed = false;
    for (int k = 1; k <= 7 && !placed; ++k) placed = putInOrder.AddOkey(melds[k], okey, 8 * (seat - 2) + k);
    if (!placed && !GetCount(loose, okey)) loose.Add(okey);
    table.okStones.Remove(okey);
  }
}

}  // namespace okey
