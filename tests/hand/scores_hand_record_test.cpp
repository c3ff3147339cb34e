#include "hand/match_keys.h"
#include "hand/scripted_match.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

class HandRecordTest : public MatchTest {
 protected:
  HandRecordTest() {
    Begin();
    StartMatch(50);
    WaitForPlay();
  }
};

// The racks are laid into the table's real lists; an opened seat pays what
// it still holds (the human both rack rows, a computer seat its loose list).
TEST_F(HandRecordTest, AHandEndWritesTotalsCellsAndTheCounter) {
  SetInt("player2RemainingNumber", 10);
  FinishTheGame& end = finish();
  const ScriptedHand hand = ParseScriptedHand("seat3|1:5,7,13+|2:1,2+|4:9,9,9");
  PlayScriptedMatch(engine, MatchScript{.bet = 50, .gameMode = 1, .hands = {hand, hand}});
  EXPECT_EQ(Int("p1first"), 25);
  EXPECT_EQ(Int("p2first"), 3);
  EXPECT_EQ(Int("p3first"), -101);
  EXPECT_EQ(Int("p4first"), 101);
  EXPECT_EQ(Int("p1second"), 25);
  EXPECT_EQ(Int("player1RemainingNumber"), 50);
  EXPECT_EQ(Int("player3RemainingNumber"), -202);
  EXPECT_EQ(Int("whichPartGame"), 2);
  EXPECT_EQ(end.playerHandScoreTxt[1][1]->text, "-101");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HandRecordTest, AfterTheSixthHandTotalsStillCountButNoCellIsWritten) {
  SetInt("whichPartGame", 6);
  SetInt("p1sixth", 4);
  SetInt("numberOfStarts", 9);
  scores().RemainingNumber(0, false, false, false);
  EXPECT_EQ(Int("whichPartGame"), 7);
  EXPECT_EQ(Int("p1sixth"), 4);
  EXPECT_EQ(Int("player1RemainingNumber"), 202);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HandRecordTest, WithoutHandsPerMatchTheFirstHandEndsIt) {
  store.DeleteKey("numberOfStarts");
  finish().FinishPlayer(nullptr, 0);
  EXPECT_EQ(Int("gameCount"), 1);
  EXPECT_TRUE(finish().newAGameBtn->activeSelf());
}

}  // namespace
}  // namespace okey::testing
