/*
 * Plays seeded random games against the lay-off code and checks the whole table each time it comes
 * to rest. A game resets the table, opens melds and pairs, deals stones to the four seats and then
 * runs bursts of moves. Stones travel from the colour pools, and the two okeys from okeysInHand_,
 * into melds, rack and seats. A stone taken out has to be placed or put back, because the rest
 * check wants it in exactly one list. Melds open before the deal, since the deal prefers stones
 * that fit them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tablemelds/lay_off.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

using platform::Vector3;

// Random tables played by random lay-offs of all four seats: melds with and
// without okeys, the human's drops on rows (fitting or not, in and out of
// turn), the seats' offers, the pair swap, several moves in one burst so
// that stones are still flying when the next one comes. After every burst,
// at rest, the table must hold.
class LayOffPropertyTest : public MeldsTest {
 protected:
  // A full pass makes 12 * 60 = 720 checks at rest over 720 to 2160 moves, as a burst holds one to
  // three.
  static constexpr int kSeeds = 12;
  static constexpr int kBursts = 60;

  // Generator, log, table and okeys all start afresh here, so a failing seed can be played again
  // without the seeds before it.
  void Play(unsigned seed) {
    rng_.seed(seed);
    log_.str("");
    ResetTable();
    buttons().takeBackLst.Clear();
    // Okey takes the second copies of black 13 and black 12 out of their pool, so from here on
    // FromPool can find only the first copies of these two.
    okeysInHand_ = {&Okey(13, kBlack, 1), &Okey(13, kBlack, 2)};
    // This meld needs both okeys, so it is tried before a pair, run or set can use one up.
    if (Chance(0.4)) TryToOpen(OnePlainTwoOkeys());
    OpenPairs();
    for (int i = 3 + Pick(7); i > 0; --i) TryToOpen(Chance(0.5) ? RandomRun() : RandomSet());
    Settle();
    Deal();
    for (int burst = 0; burst < kBursts; ++burst) {
      const int moves = 1 + Pick(3);
      for (int m = 0; m < moves; ++m) {
        Move();
        // Moves the clock by 0 to 0.35, against the 3.0 that Settle runs.
        if (Chance(0.5)) runner.Advance(0.05 * Pick(8));
      }
      Settle();
      ExpectTableAtRest();
      // This also sees failures from the opening helpers, whose assertions leave only the helper
      // itself. Stopping at once keeps the burst that broke at the end of the log.
      if (HasFailure()) {
        ADD_FAILURE() << "seed " << seed << ", burst " << burst << ":" << log_.str();
        return;
      }
    }
  }

 private:
  // Gives 0 to n - 1, so n has to be at least 1; OneOf therefore must not get an empty vector.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <class T>
  T& OneOf(std::vector<T>& items) {
    return items[Pick(static_cast<int>(items.size()))];
  }

  // A stone still in its colour pool; none when both copies are gone.
  Stone* FromPool(const std::string& colour, int number) {
    StoneManager& t = table();
    std::vector<StoneList*> pools;
    if (colour == kRed) pools = {&t.red1, &t.red2};
    if (colour == kYellow) pools = {&t.yellow1, &t.yellow2};
    if (colour == kBlue) pools = {&t.blue1, &t.blue2};
    if (colour == kBlack) pools = {&t.black1, &t.black2};
    // Either copy may be tried first, with the other as fallback. The colour has to be one of the
    // four, because the swap needs two pools.
    if (Chance(0.5)) std::swap(pools[0], pools[1]);
    for (StoneList* pool : pools) {
      for (Stone* stone : *pool) {
        if (stone->name == std::to_string(number)) {
          // Removing from the list being walked works here because the loop is left right after.
          pool->Remove(stone);
          stone->transform().SetEulerAngles({0, 0, 0});
          return stone;
        }
      }
    }
    return nullptr;
  }
  // Looks the stone up in the default lists, which still hold it after it has left its pool, and
  // returns the live pool that goes with them.
  StoneList& PoolOf(const Stone& stone) {
    StoneManager& t = table();
    const std::pair<StoneList*, StoneList*> pools[] = {
        {&t.defaultRed1, &t.red1},       {&t.defaultRed2, &t.red2},   {&t.defaultYellow1, &t.yellow1},
        {&t.defaultYellow2, &t.yellow2}, {&t.defaultBlue1, &t.blue1}, {&t.defaultBlue2, &t.blue2},
        {&t.defaultBlack1, &t.black1},   {&t.defaultBlack2, &t.black2}};
    for (const auto& [defaults, pool] : pools) {
      if (defaults->Contains(const_cast<Stone*>(&stone))) return *pool;
    }
    ADD_FAILURE() << "no pool for " << Describe(stone);
    return t.red1;
  }

  Stone* TakeOkey() {
    if (okeysInHand_.empty()) return nullptr;
    Stone* okey = okeysInHand_.back();
    okeysInHand_.pop_back();
    return okey;
  }
  // StandsForAMeld refuses an okey whose name differs from its value child's, so the names and the
  // colour are set together.
  static void StandFor(Stone& okey, int number, const std::string& colour) {
    okey.name = std::to_string(number);
    ValueChild(okey).name = okey.name;
    ValueChild(okey).tag = colour;
  }

  // Runs and sets as the seats and the human lay them, some holding an okey
  // in place of a stone.
  StoneList RandomRun() {
    StoneList run;
    const char* colour = kColours[Pick(4)];
    const int first = 1 + Pick(11);
    // With first at 1 to 11 there is room for three numbers: 4 ends at 6, 7 or 8, and 11 ends at
    // 13. A number with no stone left is skipped, and TryToOpen turns the run down if that leaves
    // a gap inside it.
    const int last = std::min(13, first + 2 + Pick(3));
    for (int n = first; n <= last; ++n) {
      Stone* stone = Chance(0.15) ? TakeOkey() : nullptr;
      if (stone != nullptr) StandFor(*stone, n, colour);
      if (stone == nullptr) stone = FromPool(colour, n);
      if (stone != nullptr) run.Add(stone);
    }
    return run;
  }
  StoneList RandomSet() {
    StoneList set;
    const int number = 1 + Pick(13);
    std::vector<const char*> colours(std::begin(kColours), std::end(kColours));
    std::shuffle(colours.begin(), colours.end(), rng_);
    colours.resize(3 + Pick(2));
    // The shuffle only chose which three or four colours take part; this puts them in text order.
    // The std::string keeps the comparison from being one of pointers.
    std::sort(colours.begin(), colours.end(), [](const char* a, const char* b) { return std::string(a) < b; });
    for (const char* colour : colours) {
      Stone* stone = Chance(0.2) ? TakeOkey() : nullptr;
      if (stone != nullptr) StandFor(*stone, number, colour);
      if (stone == nullptr) stone = FromPool(colour, number);
      if (stone != nullptr) set.Add(stone);
    }
    return set;
  }
  // Lays the meld when it is one; its stones go back otherwise.
  void TryToOpen(const StoneList& meld) {
    // Both tests are needed: the judge takes any okey for any stone, while StandsForAMeld goes by
    // what each okey stands for. The latter also refuses fewer than three stones, so an empty list
    // from OnePlainTwoOkeys lays nothing.
    if (!judge().ControlIt(meld) || !StandsForAMeld(meld)) {
      for (Stone* stone : meld) {
        // An okey goes back to the hand, not to a pool, where FromPool could draw it as a plain
        // stone.
        if (IsOkey(*stone)) {
          okeysInHand_.push_back(stone);
        } else {
          PoolOf(*stone).Add(stone);
        }
      }
      return;
    }
    log_ << "\n open" << Shown(meld);
    ASSERT_TRUE(grid().AddIt(meld, true));
  }

  // The meld the judge reads as a set whatever its okeys stand for: one
  // plain stone between two okeys, as a run or as a set.
  StoneList OnePlainTwoOkeys() {
    if (okeysInHand_.size() < 2) return {};
    const char* colour = kColours[Pick(4)];
    // 2 to 12 leaves a number on either side for the okeys: 2 gives 1 and 3, 12 gives 11 and 13.
    // The plain stone is fetched before the okeys, so giving up for want of it loses neither.
    const int number = 2 + Pick(11);
    Stone* plain = FromPool(colour, number);
    if (plain == nullptr) return {};
    Stone& low = *TakeOkey();
    Stone& high = *TakeOkey();
    if (Chance(0.5)) {
      StandFor(low, number - 1, colour);
      StandFor(high, number + 1, colour);
      return {&low, plain, &high};
    }
    std::vector<const char*> others;
    for (const char* other : kColours) {
      if (other != std::string(colour)) others.push_back(other);
    }
    std::shuffle(others.begin(), others.end(), rng_);
    StandFor(low, number, others[0]);
    StandFor(high, number, others[1]);
    return {plain, &low, &high};
  }

  // A few plain pairs and, when an okey is left, one pair of a stone and an
  // okey standing for it.
  void OpenPairs() {
    for (int i = 0; i < 3; ++i) {
      Stone* first = FromPool(kColours[Pick(4)], 1 + Pick(13));
      if (first == nullptr) continue;
      Stone* second = nullptr;
      // With no okey left the assignment yields null and the condition fails, so the other copy is
      // looked for instead.
      if (Chance(0.4) && (second = TakeOkey())) {
        StandFor(*second, StoneNumber(*first), first->tag);
      } else {
        second = FromPool(first->tag, StoneNumber(*first));
      }
      // Without a partner the first stone must go back, or it would be in no list. Black 13, whose
      // second copy serves as an okey, can pair only with an okey.
      if (second == nullptr) {
        PoolOf(*first).Add(first);
        continue;
      }
      StoneList pair = Chance(0.5) ? StoneList{first, second} : StoneList{second, first};
      log_ << "\n pair" << Shown(pair);
      ASSERT_TRUE(grid().AddIt(pair, false));
    }
    Settle();
  }

  // Hands out the remaining okeys down to the last one: okeysInHand_ is not among the lists the
  // rest check searches, so an okey kept there would count as being nowhere.
  void Deal() {
    for (int i = 0; i < 10; ++i) GiveStone(1);
    for (int seat = 2; seat <= 4; ++seat) {
      for (int i = 0; i < 6; ++i) GiveStone(seat);
    }
    while (Stone* okey = TakeOkey()) Give(*okey, 1 + Pick(4));
    Settle();
  }

  // A pool stone for `seat`, most often one that some meld or pair okey
  // would take.
  void GiveStone(int seat) {
    std::vector<Stone*> fitting;
    std::vector<Stone*> any;
    StoneManager& t = table();
    for (const StoneList* pool : {&t.red1, &t.red2, &t.yellow1, &t.yellow2, &t.blue1, &t.blue2, &t.black1, &t.black2}) {
      for (Stone* stone : *pool) {
        any.push_back(stone);
        if (FitsSomewhere(*stone)) fitting.push_back(stone);
      }
    }
    // The wider choice still includes the fitting stones. Once the pools are drained both vectors
    // are empty and nothing is given.
    std::vector<Stone*>& from = !fitting.empty() && Chance(0.7) ? fitting : any;
    if (from.empty()) return;
    Stone* stone = OneOf(from);
    PoolOf(*stone).Remove(stone);
    stone->transform().SetEulerAngles({0, 0, 0});
    Give(*stone, seat);
  }
  bool FitsSomewhere(const Stone& stone) {
    for (int n = 1; n <= 24; ++n) {
      if (lay_off::IsItUseful(&stone, table().openPerLst[n])) return true;
      if (lay_off::IsItThereOk(table().openTwinPerLst[n], StoneNumber(stone), stone.tag)) return true;
    }
    return false;
  }
  void Give(Stone& stone, int seat) {
    log_ << "\n give " << Describe(stone) << " to " << seat;
    if (seat == 1) {
      // Only slots tagged empty are offered, so the stone does not land on another. When the rack
      // has none, it goes to seat 2 instead.
      std::vector<std::pair<float, bool>> free;
      for (bool top : {true, false}) {
        for (const platform::GameObject* slot : top ? slots().wpTopList : slots().wpBottomList) {
          if (slot->tag == kEmpty) free.emplace_back(slot->transform().position().x, top);
        }
      }
      if (!free.empty()) {
        const auto [x, top] = OneOf(free);
        return OnRack(stone, x, top);
      }
      seat = 2;
    }
    table().playerIstaka(seat).Add(&stone);
    stone.transform().SetLocalScale(Vector3::Zero());
    stone.transform().SetPosition(ComputerPlayer::Seat(seat).playerPos->transform().position());
  }

  void Move() {
    // Of ten draws one gives a stone, two swap, three go to a computer seat and four to the human.
    // A move can come to nothing, for instance when the chosen seat holds no stones.
    switch (Pick(10)) {
      case 0:
        return GiveStone(1 + Pick(4));
      case 1:
      case 2:
        return HumanPairSwap();
      case 3:
      case 4:
      case 5:
        return SeatLaysOff();
      default:
        return HumanLaysOff();
    }
  }

  // A rack stone lying on its slot, as the finger can pick it.
  Stone* RestingRackStone(bool okey) {
    std::vector<Stone*> resting;
    for (bool top : {true, false}) {
      const StoneList& row = top ? table().player1istakaTop : table().player1istakaBottom;
      for (Stone* stone : row) {
        // SlotUnder compares positions exactly, so a stone still flying back to the rack is passed
        // over.
        if (IsOkey(*stone) == okey && SlotUnder(*stone, top ? slots().wpTopList : slots().wpBottomList)) {
          resting.push_back(stone);
        }
      }
    }
    return resting.empty() ? nullptr : OneOf(resting);
  }
  // Asks for two stones so that laying one off still leaves one on the rack.
  bool HumanMayLayOff() { return table().player1istakaTop.Count() + table().player1istakaBottom.Count() >= 2; }

  void HumanLaysOff() {
    if (!HumanMayLayOff()) return;
    const bool okey = Chance(0.25);
    Stone* stone = RestingRackStone(okey);
    if (stone == nullptr) return;
    std::vector<int> rows;
    for (int n = 1; n <= 24; ++n) {
      const StoneList& meld = table().openPerLst[n];
      if (okey ? lay_off::CanTakeOkey(meld) : lay_off::IsItUseful(stone, meld)) rows.push_back(n);
    }
    // Pick(25) gives 0 to 24, so it can name row 0, an empty row or a meld that does not fit.
    const int row = !rows.empty() && Chance(0.8) ? OneOf(rows) : Pick(25);
    const bool outOfTurn = Chance(0.05);
    const bool firstOrlast = Chance(0.5);
    log_ << "\n human " << Describe(*stone) << " on row " << row << (outOfTurn ? " out of turn" : "")
         << (okey ? (firstOrlast ? " after" : " before") : "");
    // Read while the stone lies on its slot. PickUp finds the slot to free from this x, and the
    // lay-off has to be told the same one.
    const float x = stone->transform().position().x;
    StartTheGame::startTheGame->order = outOfTurn ? 2 : 1;
    PickUp(*stone, x);
    if (okey) {
      layOff().AddOkStoneManually(*stone, x, row, firstOrlast);
    } else {
      layOff().AddStoneManually(*stone, x, row);
    }
    // Gives the turn back to the human; otherwise the human moves that follow would be out of turn
    // too.
    StartTheGame::startTheGame->order = 1;
  }

  void HumanPairSwap() {
    if (!HumanMayLayOff()) return;
    Stone* stone = RestingRackStone(false);
    // One time in five the previewed stone is drawn separately, so the preview may belong to
    // another stone than the one dropped.
    Stone* previewed = Chance(0.8) ? stone : RestingRackStone(false);
    if (stone == nullptr || previewed == nullptr) return;
    log_ << "\n swap " << Describe(*stone) << " after a preview of " << Describe(*previewed);
    layOff().ShoweHideAll();
    layOff().ShoweHideBookMarkTwin(*previewed);
    const float x = stone->transform().position().x;
    PickUp(*stone, x);
    layOff().DoTiwinLoopKill();
    layOff().ShoweHideAll();
    layOff().AddStoneTwin(*stone, x);
  }

  void SeatLaysOff() {
    const int seat = 2 + Pick(3);
    StoneList& loose = table().playerIstaka(seat);
    if (loose.Empty()) return;
    Stone& stone = *loose[Pick(loose.Count())];
    ComputerPlayer& player = ComputerPlayer::Seat(seat);
    // Cleared first because the flag is read after the offer: a true left from an earlier move
    // would remove a refused stone from the seat, leaving it in no list.
    player.added = false;
    log_ << "\n seat " << seat << " offers " << Describe(stone);
    // An okey returns early because the lay-off itself takes it out of the seat's list.
    if (IsOkey(stone)) return layOff().AddOkStoneManually1(stone, seat);
    layOff().AddStoneManually1(stone, seat);
    // A placed plain stone is the seat's to remove.
    if (player.added) loose.Remove(&stone);
  }

  // The random choices all draw from this one generator, so adding or reordering a draw changes
  // the game a seed plays. The standard distributions may also differ between library
  // implementations.
  std::mt19937 rng_;
  std::ostringstream log_;
  // Okeys not yet on the table or dealt; has to be empty by the first rest check.
  std::vector<Stone*> okeysInHand_;
};

TEST_F(LayOffPropertyTest, EveryLayOffAndSwapLeavesTheTableWhole) {
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Play(seed);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace okey::testing
