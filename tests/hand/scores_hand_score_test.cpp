/*
 * Checks how a single ended hand is scored. Each table row pairs a way of ending with the scores
 * expected of the finisher, an opened seat and an unopened seat, and the parameterized test runs
 * once per row. Two separate tests cover a finish by another seat and an opened seat with nothing
 * left.
 */
#include <gtest/gtest.h>

#include "hand/hand_score.h"

namespace okey {
namespace {

// Seat 1 finishes (or nobody, finisher 0); seat 2 has opened and holds
// stones worth R = 25; seat 3 has not opened.
struct ScoreCase {
  const char* name;
  HandEnding ending;
  // Not compared when nobody finishes, so those rows hold 0 here.
  int finisher;
  int opened;
  int notOpened;
};

class HandScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HandScoreTable, ScoresEverySeat) {
  const ScoreCase& c = GetParam();
  if (c.ending.finishPlayer != 0) {
    // The 99 must leave no trace: a finisher's score comes from the ending alone.
    EXPECT_EQ(SeatScore(c.ending, 1, true, 99), c.finisher);
    // The finisher's score does not depend on whether it had opened.
    EXPECT_EQ(SeatScore(c.ending, 1, false, 99), c.finisher);
    EXPECT_FALSE(UsesRemainder(c.ending, 1, true));
  }
  EXPECT_EQ(SeatScore(c.ending, 2, true, 25), c.opened);
  // The same 25 is passed in, but an unopened seat pays a fixed amount whatever it holds.
  EXPECT_EQ(SeatScore(c.ending, 3, false, 25), c.notOpened);
  EXPECT_TRUE(UsesRemainder(c.ending, 2, true));
  EXPECT_FALSE(UsesRemainder(c.ending, 3, false));
}

// Doublings multiply. In OkeyFirstPlay the finisher gets -101 x 2 x 2 = -404, the opened seat pays
// 25 x 2 x 2 = 100 and the unopened one 101 x 4 x 2 = 808.
INSTANTIATE_TEST_SUITE_P(EveryWayAHandEnds, HandScoreTable,
                         ::testing::Values(ScoreCase{"PileEmpty", {0, false, false, false}, 0, 25, 202},
                                           // With nobody finishing the flags change nothing.
                                           ScoreCase{"PileEmptyFlagsIgnored", {0, true, true, true}, 0, 25, 202},
                                           ScoreCase{"PlainFinish", {1, false, false, false}, -101, 25, 101},
                                           ScoreCase{"Pairs", {1, false, true, false}, -101, 50, 101},
                                           ScoreCase{"FirstPlay", {1, false, false, true}, -202, 50, 202},
                                           ScoreCase{"FirstPlayAndPairs", {1, false, true, true}, -202, 100, 202},
                                           ScoreCase{"Okey", {1, true, false, false}, -202, 50, 404},
                                           // The pairs flag adds nothing to an okey finish.
                                           ScoreCase{"OkeyAndPairs", {1, true, true, false}, -202, 50, 404},
                                           ScoreCase{"OkeyFirstPlay", {1, true, false, true}, -404, 100, 808},
                                           ScoreCase{"OkeyFirstPlayAndPairs", {1, true, true, true}, -404, 100, 808}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(HandScore, AComputerSeatsOkeyFinishScoresLikeTheHumans) {
  const HandEnding seat3Okey{3, true, false, false};
  EXPECT_EQ(SeatScore(seat3Okey, 3, true, 40), -202);
  // The okey finish doubles the remainder, 12 x 2 = 24.
  EXPECT_EQ(SeatScore(seat3Okey, 1, true, 12), 24);
  EXPECT_EQ(SeatScore(seat3Okey, 4, false, 12), 404);
}

// A remainder of 0 stays 0; it must not be taken for an unopened seat's 101.
TEST(HandScore, AnOpenedSeatThatLaidEverythingScoresZero) {
  EXPECT_EQ(SeatScore({2, false, false, false}, 1, true, 0), 0);
}

}  // namespace
}  // namespace okey
