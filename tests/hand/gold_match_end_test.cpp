#include <string>
#include <vector>

#include "hand/scripted_match.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

// Two hands for a bet of 100 from 1000 gold: the bet leaves 900, and the
// second hand (the deal passing from seat 4 to the human) takes 100 more,
// leaving 800 with a pot of 200 and dealer stakes `transferred` of 100
// when the last hand ends. The award is 400.
struct MatchEndCase {
  const char* name;
  std::vector<std::string> hands;
  int gold;
  bool humanWins;
};

class MatchEndTable : public MatchTest, public ::testing::WithParamInterface<MatchEndCase> {};

TEST_P(MatchEndTable, PaysWhatTheMatchPromises) {
  const MatchEndCase& c = GetParam();
  Begin();
  store.SetString("P2Name", store.GetString("Name"));
  MatchScript script{.bet = 100, .gameMode = 1, .hands = {}};
  for (const std::string& hand : c.hands) script.hands.push_back(ParseScriptedHand(hand));
  ASSERT_TRUE(PlayScriptedMatch(engine, script));

  EXPECT_EQ(Int("goldCount"), c.gold);
  EXPECT_EQ(Int("returnTheGold"), 0);
  EXPECT_EQ(Int("gameCount"), 1);
  EXPECT_EQ(finish().awardWon, c.humanWins ? 400 : 0);
  runner.Advance(3.0);
  EXPECT_EQ(panels().winPnl->transform().localScale(), c.humanWins ? platform::Vector3::One() : platform::Vector3{});
  if (c.humanWins) {
    EXPECT_EQ(panels().winPnlGoldCountTxt->text, "400");
  }
  EXPECT_EQ(finish().confettiPs->isPlaying(), c.humanWins);
  EXPECT_FALSE(finish().continueBtn->activeSelf());
  EXPECT_TRUE(finish().newAGameBtn->activeSelf());
  EXPECT_FALSE(match().gameState);
  EXPECT_TRUE(scores().winning.Empty());
  // The balance is shown at once, award included.
  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, std::to_string(c.gold));
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Every seat unopened: 202 each, nobody ahead.
const char* kLevelHand = "pile";

INSTANTIATE_TEST_SUITE_P(
    EveryWayAMatchEnds, MatchEndTable,
    ::testing::Values(MatchEndCase{"PileEmptyHumanAhead", {kLevelHand, "pile|1:3+"}, 800 + 400 + 100, true},
                      MatchEndCase{"PileEmptySeatAhead", {kLevelHand, "pile|2:3+"}, 800 + 100, false},
                      MatchEndCase{"HumanFinishes", {kLevelHand, "human"}, 800 + 400 + 100, true},
                      MatchEndCase{"HumanFinishesFirstTurn", {kLevelHand, "human-first"}, 800 + 400 + 100, true},
                      // The okey finish takes the pot of 200; with the pot empty the dealer
                      // stake stays in it.
                      MatchEndCase{"HumanFinishesWithTheOkey", {kLevelHand, "human-ok"}, 800 + 200 + 400, true},
                      // The dealer stake comes back whichever seat ends the last hand.
                      MatchEndCase{"SeatFinishes", {kLevelHand, "seat3"}, 800 + 100, false},
                      MatchEndCase{"SeatFinishesWithTheOkey", {kLevelHand, "seat4-ok"}, 800 + 100, false},
                      // The first hand's okey finish won the pot of 100 back.
                      MatchEndCase{
                          "SeatFinishesHumanStillAhead", {"human-first-ok", "seat3|1:9+"}, 800 + 100 + 400 + 100, true},
                      // Level with seat 2 at the top: the human's lower seat wins the tie.
                      MatchEndCase{"HumanTiedAtTheTop", {kLevelHand, "pile|1:5+|2:5+"}, 800 + 400 + 100, true},
                      // Seat 2 carries the human's name and tops the standings: no award.
                      MatchEndCase{"NamesakeSeatAhead", {kLevelHand, "seat2"}, 800 + 100, false}),
    [](const ::testing::TestParamInfo<MatchEndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace okey::testing

namespace okey::testing {
namespace {

// A match end without standings is a failure for the error reporter; it
// leaves the stake in place, so the next start still gives it back.
TEST_F(MatchTest, AMatchEndWithoutStandingsKeepsTheStakeForTheRefund) {
  Begin();
  StartMatch(100);
  ASSERT_TRUE(WaitForPlay());
  const int gold = Int("goldCount");
  scores().winning.Clear();
  finish().FinishIt();
  EXPECT_FALSE(NothingFailed());
  EXPECT_EQ(Int("returnTheGold"), 100);
  EXPECT_EQ(Int("goldCount"), gold);
  EXPECT_EQ(Int("gameCount"), 0);
}

}  // namespace
}  // namespace okey::testing
