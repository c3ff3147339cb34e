/*
 * Checks the shortest path through a match: build the scene, stake 50 of 1000, wait for play.
 */
#include "hand/scripted_match.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

TEST_F(MatchTest, AMatchStartsAndPlayBegins) {
  Begin();
  StartMatch(50);
  EXPECT_TRUE(WaitForPlay());
  EXPECT_EQ(Int("goldCount"), 950);
  EXPECT_EQ(match().order, 1);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

}  // namespace
}  // namespace okey::testing
