#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "hand/colour_pools.h"
#include "hand/make_barren_per.h"
#include "hand/make_serial_per.h"
#include "hand/stone_mix.h"
#include "hand/take_random_per.h"
#include "hand_fixture.h"

namespace okey::testing {
namespace {

class ReadyMeldsTest : public HandTest {
 protected:
  std::array<const StoneList*, 8> Defaults() {
    StoneManager& t = table();
    return {&t.defaultRed1, &t.defaultRed2, &t.defaultYellow1, &t.defaultYellow2,
            &t.defaultBlue1, &t.defaultBlue2, &t.defaultBlack1, &t.defaultBlack2};
  }

  void ExpectRuns() {
    for (int run = 1; run <= 8; ++run) {
      const StoneList& meld = table().rp[run];
      SCOPED_TRACE("run " + std::to_string(run));
      ASSERT_GE(meld.Count(), 2);
      ASSERT_LE(meld.Count(), 6);
      for (int i = 0; i < meld.Count(); ++i) {
        EXPECT_TRUE(Defaults()[static_cast<std::size_t>(run - 1)]->Contains(meld[i]));
        if (i > 0) {
          EXPECT_EQ(StoneNumber(*meld[i]), StoneNumber(*meld[i - 1]) + 1);
        }
      }
      // Only a run from start 0 can be this short: 1, 2.
      if (meld.Count() == 2) {
        EXPECT_EQ(StoneNumber(*meld[0]), 1);
      }
    }
  }

  int ExpectSets() {
    std::set<std::string> numbers;
    int sets = 0;
    for (int set = 9; set <= 12; ++set) {
      const StoneList& meld = table().rp[set];
      if (meld.Empty()) continue;
      ++sets;
      SCOPED_TRACE("set " + std::to_string(set));
      EXPECT_GE(meld.Count(), 3);
      EXPECT_TRUE(table().defaultRed1.Contains(meld[0]));
      EXPECT_TRUE(numbers.insert(meld[0]->name).second);
      std::size_t colour = 0;
      for (const Stone* stone : meld) {
        EXPECT_EQ(stone->name, meld[0]->name);
        while (colour < 4 && stone->tag != kColours[colour]) ++colour;
        EXPECT_LT(colour, 4u) << "colours out of order";
      }
      EXPECT_TRUE(judge().ControlIt(meld));
    }
    return sets;
  }

  // The last run drawn starts at max(1, rnd) and ends at min(13, rnd + forrnd - 1).
  void ExpectLastRunSpans(const MakeSerialPer& runs) {
    const StoneList& last = table().rp[8];
    const int from = std::max(1, runs.rnd);
    const int to = std::min(13, runs.rnd + runs.forrnd - 1);
    ASSERT_EQ(last.Count(), to - from + 1) << "rnd " << runs.rnd << " forrnd " << runs.forrnd;
    EXPECT_EQ(StoneNumber(*last[0]), from);
  }

  // A set takes a colour from copy list 1 when it can, else from copy list
  // 2, and leaves the colour out only when neither list still has it.
  void ExpectSetsTookColoursFromTheFirstCopyFirst() {
    StoneManager& t = table();
    const std::array<std::pair<const StoneList*, const StoneList*>, 3> pools = {
        {{&t.yellow1, &t.yellow2}, {&t.blue1, &t.blue2}, {&t.black1, &t.black2}}};
    const std::array<const StoneList*, 3> secondCopies = {&t.defaultYellow2, &t.defaultBlue2, &t.defaultBlack2};
    auto holdsNumber = [](const StoneList& list, const std::string& number) {
      for (const Stone* stone : list) {
        if (stone->name == number) return true;
      }
      return false;
    };
    for (int set = 9; set <= 12; ++set) {
      const StoneList& meld = t.rp[set];
      if (meld.Empty()) continue;
      const std::string number = meld[0]->name;
      for (std::size_t c = 0; c < pools.size(); ++c) {
        const Stone* taken = nullptr;
        for (const Stone* stone : meld) {
          if (stone->tag == kColours[c + 1]) taken = stone;
        }
        SCOPED_TRACE("set " + number + " colour " + kColours[c + 1]);
        if (taken == nullptr) {
          EXPECT_FALSE(holdsNumber(*pools[c].first, number));
          EXPECT_FALSE(holdsNumber(*pools[c].second, number));
        } else if (secondCopies[c]->Contains(const_cast<Stone*>(taken))) {
          EXPECT_FALSE(holdsNumber(*pools[c].first, number));
        }
      }
    }
  }

  // The 104 numbered stones are all still somewhere: in a copy list, a
  // ready-made meld or (a failed set attempt) the pile.
  void ExpectNoStoneLost() {
    StoneManager& t = table();
    std::multiset<const Stone*> seen;
    for (const StoneList* list : {&t.red1, &t.red2, &t.yellow1, &t.yellow2, &t.blue1, &t.blue2, &t.black1,
                                  &t.black2, &t.stones}) {
      seen.insert(list->begin(), list->end());
    }
    for (const StoneList& meld : t.rp) seen.insert(meld.begin(), meld.end());
    EXPECT_EQ(seen.size(), 104u);
    EXPECT_EQ(std::set<const Stone*>(seen.begin(), seen.end()).size(), 104u);
  }
};

TEST_F(ReadyMeldsTest, RunsAndSetsAreValidAndListedInOrder) {
  for (int deal = 0; deal < 60; ++deal) {
    ResetTable();
    MakeSerialPer runs;
    runs.MakeIt();
    ExpectRuns();
    ExpectLastRunSpans(runs);
    MakeBarrenPer sets;
    sets.MakeIt();
    const int made = ExpectSets();
    ExpectSetsTookColoursFromTheFirstCopyFirst();
    ExpectNoStoneLost();
    // Every round uses up a stone of red1, so only four sets made leave some.
    EXPECT_TRUE(table().red1.Empty() || made == 4);
    EXPECT_EQ(table().cnt, made);
    // Sets fill rp9 onwards without gaps.
    for (int set = 9; set <= 12; ++set) EXPECT_EQ(table().rp[set].Empty(), set > 8 + made);
    platform::List<int> listed;
    for (int n = 1; n <= 8 + made; ++n) listed.Add(n);
    EXPECT_EQ(table().rpLst, listed);
    for (const StoneList& list : table().barrenPer) EXPECT_TRUE(list.Empty());
    if (HasFailure()) return;
  }
  EXPECT_TRUE(NothingFailed());
}

// Whatever order a copy pool is in, and with a second stone of a number in
// it, a run takes the first stone of each of its numbers and the pool keeps
// the rest in their order.
TEST_F(ReadyMeldsTest, RunsTakeTheFirstStoneOfEachNumberAndThePoolKeepsItsOrder) {
  for (int deal = 0; deal < 24; ++deal) {
    ResetTable();
    const auto pools = ColourPools(table());
    for (std::size_t p = 0; p < pools.size(); ++p) {
      StoneList& pool = *pools[p];
      std::reverse(pool.begin(), pool.end());
      std::rotate(pool.begin(), pool.begin() + (deal + static_cast<int>(p)) % pool.Count(), pool.end());
      if (p % 2 == 0) {
        // A stone of the colour's other copy pool, whose number this pool has too.
        StoneList& other = *pools[p + 1];
        Stone* second = other[(deal * 5 + static_cast<int>(p)) % other.Count()];
        other.Remove(second);
        pool.Insert((deal * 3 + static_cast<int>(p)) % pool.Count(), second);
      }
    }
    std::array<StoneList, 8> before;
    for (std::size_t p = 0; p < pools.size(); ++p) before[p] = *pools[p];
    MakeSerialPer().MakeIt();
    for (std::size_t p = 0; p < pools.size(); ++p) {
      SCOPED_TRACE("deal " + std::to_string(deal) + " pool " + std::to_string(p));
      const StoneList& meld = table().rp[static_cast<int>(p) + 1];
      StoneList rest = before[p];
      for (int i = 0; i < meld.Count(); ++i) {
        if (i > 0) {
          EXPECT_GT(StoneNumber(*meld[i]), StoneNumber(*meld[i - 1]));
        }
        const auto first = std::find_if(before[p].begin(), before[p].end(),
                                        [&](const Stone* stone) { return stone->name == meld[i]->name; });
        ASSERT_NE(first, before[p].end());
        EXPECT_EQ(*first, meld[i]);
        rest.Remove(meld[i]);
      }
      EXPECT_EQ(*pools[p], rest);
    }
    if (HasFailure()) return;
  }
  EXPECT_TRUE(NothingFailed());
}

// A run list that already holds stones of its pool takes none of them a
// second time, and those stay in the pool; the other stones of the run
// are taken as from an empty list.
TEST_F(ReadyMeldsTest, ARunListHoldingPoolStonesTakesNoneOfThemAgain) {
  struct Case {
    const char* what;
    int run;
    // Which of the pool's places the list holds before the run is made.
    bool (*held)(int at);
  };
  const Case cases[] = {
      {"the whole pool", 1, [](int) { return true; }},
      {"every other stone", 2, [](int at) { return at % 2 == 0; }},
      {"the last stone", 5, [](int at) { return at == 12; }},
      {"the first stone", 8, [](int at) { return at == 0; }},
  };
  for (int deal = 0; deal < 12; ++deal) {
    ResetTable();
    const auto pools = ColourPools(table());
    std::array<StoneList, 8> before;
    for (std::size_t p = 0; p < pools.size(); ++p) before[p] = *pools[p];
    for (const Case& c : cases) {
      const StoneList& pool = before[static_cast<std::size_t>(c.run - 1)];
      for (int at = 0; at < pool.Count(); ++at) {
        if (c.held(at)) table().rp[c.run].Add(pool[at]);
      }
    }
    std::array<StoneList, 13> heldBefore;
    for (const Case& c : cases) heldBefore[static_cast<std::size_t>(c.run)] = table().rp[c.run];
    MakeSerialPer().MakeIt();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", deal " + std::to_string(deal));
      const StoneList& meld = table().rp[c.run];
      const StoneList& held = heldBefore[static_cast<std::size_t>(c.run)];
      ASSERT_GE(meld.Count(), held.Count());
      StoneList rest = before[static_cast<std::size_t>(c.run - 1)];
      for (int i = 0; i < meld.Count(); ++i) {
        if (i < held.Count()) {
          EXPECT_EQ(meld[i], held[i]);
          continue;
        }
        EXPECT_FALSE(held.Contains(meld[i])) << "taken again: " << meld[i]->name;
        EXPECT_TRUE(rest.Remove(meld[i])) << "not from its pool: " << meld[i]->name;
      }
      EXPECT_EQ(std::set<Stone*>(meld.begin(), meld.end()).size(), static_cast<std::size_t>(meld.Count()));
      EXPECT_EQ(*pools[static_cast<std::size_t>(c.run - 1)], rest);
    }
    if (HasFailure()) return;
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ReadyMeldsTest, HandingOutMovesWholeMeldsUntilNoneIsLeft) {
  ResetTable();
  MakeSerialPer().MakeIt();
  MakeBarrenPer().MakeIt();
  int stonesInMelds = 0;
  for (const StoneList& meld : table().rp) stonesInMelds += meld.Count();
  const int melds = table().rpLst.Count();
  StoneList hand;
  TakeRandomPer taking;
  for (int i = 0; i < melds; ++i) {
    taking.TakeIt(hand);
    EXPECT_TRUE(table().rp[taking.perNum].Empty());
    EXPECT_FALSE(table().rpLst.Contains(taking.perNum));
  }
  EXPECT_TRUE(table().rpLst.Empty());
  EXPECT_EQ(hand.Count(), stonesInMelds);
  taking.TakeIt(hand);
  EXPECT_EQ(hand.Count(), stonesInMelds);
  EXPECT_TRUE(NothingFailed());
}

// However a list came to hold stones of the meld it is handed, it takes
// none of them again, and the count of the last stone looked for is as the
// search of the whole list gives it. The list is handed several melds in a
// row, as the human's is.
TEST_F(ReadyMeldsTest, AListHandedAMeldTakesNoStoneItAlreadyHolds) {
  ResetTable();
  StoneManager& t = table();
  Stone* a = t.red1[0];
  Stone* b = t.red1[1];
  Stone* c = t.red1[2];
  Stone* d = t.blue1[0];
  struct Case {
    const char* what;
    StoneList before;
    StoneList meld;
    StoneList after;
    int lastCount;
  };
  const Case cases[] = {
      {"held before", {a}, {b, a, c}, {a, b, c}, 0},
      {"listed twice in the meld", {}, {a, a, b}, {a, b}, 0},
      {"the last stone held", {a, b}, {c, b}, {a, b, c}, 1},
      {"the last stone held twice", {a, a}, {b, a}, {a, a, b}, 2},
      {"none held", {b}, {c, a, d}, {b, c, a, d}, 0},
      {"held between stones not held", {b}, {c, d, b, a}, {b, c, d, a}, 0},
      {"listed twice, the second last", {}, {a, b, a}, {a, b}, 1},
  };
  TakeRandomPer taking;
  StoneList hand;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    hand = k.before;
    t.rp[3] = k.meld;
    t.rpLst = {3};
    taking.TakeIt(hand);
    EXPECT_EQ(hand, k.after);
    EXPECT_EQ(taking.cnt, k.lastCount);
    EXPECT_TRUE(t.rp[3].Empty());
  }
  // One list handed two melds: the second's stones are looked for among
  // the first's.
  hand.Clear();
  t.rp[3] = {a, b};
  t.rp[4] = {b, c};
  t.rpLst = {3};
  taking.TakeIt(hand);
  t.rpLst = {4};
  taking.TakeIt(hand);
  EXPECT_EQ(hand, (StoneList{a, b, c}));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ReadyMeldsTest, TheShuffleKeepsEveryStone) {
  ResetTable();
  StoneList one{table().red1[0]};
  StoneMix().MixIt(one);
  EXPECT_EQ(one, StoneList{table().red1[0]});
  StoneList all = table().red1;
  all.AddRange(table().blue2);
  StoneMix().MixIt(all);
  std::multiset<Stone*> before(table().red1.begin(), table().red1.end());
  before.insert(table().blue2.begin(), table().blue2.end());
  EXPECT_EQ(std::multiset<Stone*>(all.begin(), all.end()), before);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
