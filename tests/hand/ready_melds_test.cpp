#include <gtest/gtest.h>

#include <set>
#include <string>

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
};

TEST_F(ReadyMeldsTest, RunsAndSetsAreValidAndListedInOrder) {
  for (int deal = 0; deal < 60; ++deal) {
    ResetTable();
    MakeSerialPer runs;
    runs.MakeIt();
    ExpectRuns();
    MakeBarrenPer sets;
    sets.MakeIt();
    const int made = ExpectSets();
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
