#include <string>
#include <vector>

#include "hand/notification_manager.h"
#include "hand/scripted_match.h"
#include "human/drag_and_drop.h"
#include "match_fixture.h"
#include "services/admob_manager.h"
#include "table/player1.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

class MatchFlowTest : public MatchTest {
 protected:
  MatchFlowTest() { Begin(); }
};

struct GateCase {
  int gold;
  int bet;
  bool starts;
  int goldAfter;
  const char* shown;  // in both gold texts; nullptr where the press leaves them
};

TEST_F(MatchFlowTest, TheGoldGate) {
  const std::vector<GateCase> cases = {
      {50, 50, true, 0, "0"},          {1000, 250, true, 750, "750"}, {49, 50, false, 1000, "1000"},
      {30, 2500, false, 1000, "1000"}, {60, 100, false, 60, nullptr}, {1000, 2500, false, 1000, nullptr},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.gold) + " gold, bet " + std::to_string(c.bet));
    SetInt("goldCount", c.gold);
    SetInt("returnTheGold", 0);
    match().putAmount = 0;
    GoldManager::goldManager->goldTxt->text = "before";
    StartMatch(c.bet);
    EXPECT_EQ(Int("goldCount"), c.goldAfter);
    EXPECT_EQ(Int("returnTheGold"), c.starts ? c.bet : 0);
    EXPECT_EQ(match().putAmount, c.starts ? c.bet : 0);
    EXPECT_EQ(GoldManager::goldManager->goldTxt->text, c.shown ? c.shown : "before");
    if (c.shown) {
      EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, c.shown);
    }
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(MatchFlowTest, WithoutABetChosenMessage15AndNothingMoves) {
  StartMatch(50);
  runner.Step(1);
  const int gold = Int("goldCount");
  for (platform::ToggleGroup* bets : panels().betGroupOfMode) bets->SetAllTogglesOff(false);
  match().StartANewGame();
  EXPECT_EQ(Int("goldCount"), gold);
  EXPECT_EQ(NotificationManager::notificationManager->tx, "You did not choose the bet amount!");
}

TEST_F(MatchFlowTest, ANewMatchResetsTheScoresAndGivesTheHumanTheFirstTurn) {
  SetInt("player3RemainingNumber", 77);
  SetInt("p2fourtht", 9);
  SetInt("whichPartGame", 4);
  StartMatch(100);
  EXPECT_EQ(match().order, 1);
  EXPECT_EQ(match().distributor, 4);
  EXPECT_EQ(Int("player3RemainingNumber"), 0);
  EXPECT_EQ(Int("p2fourtht"), 0);
  EXPECT_EQ(match().whichGameCountTxt->text, "0/5");
  EXPECT_FALSE(match().gameState);
  ASSERT_TRUE(WaitForPlay());
  EXPECT_EQ(match().bowlsTxt->text, "100");
  EXPECT_EQ(match().StonesCountTxt->text, std::to_string(table().stones.Count()));
  // Once the count has run, each stone taken off the pile shows at once.
  for (int draw = 0; draw < 2; ++draw) {
    table().stones.RemoveAt(0);
    match().WriteStonesCountTxt();
    EXPECT_EQ(match().StonesCountTxt->text, std::to_string(table().stones.Count()));
  }
  EXPECT_TRUE(NothingFailed());
}

// Every hand start sets the turn before the human's reset reads it, deals
// before that reset records the indicator, lays the rack out at once only
// for a next hand and a redeal, clears the seats' hand state, asks for an
// advert only for a next hand and a redeal, and lets play begin only when
// the pile counter has counted up.
TEST_F(MatchFlowTest, EveryHandStartRunsItsStepsInOrder) {
  struct StartCase {
    const char* name;
    void (StartTheGame::*start)();
    bool layoutAtOnce;
    int adverts;
  };
  const std::vector<StartCase> cases = {{"new match", &StartTheGame::StartANewGame, false, 0},
                                        {"next hand", &StartTheGame::StartContinueGame, true, 1},
                                        {"redeal", &StartTheGame::ReDistributionAgain, true, 1}};
  for (int dealer = 1; dealer <= 4; ++dealer) {
    for (const StartCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " after dealer " + std::to_string(dealer));
      StartMatch(50, 6);
      ASSERT_TRUE(WaitForPlay());
      match().distributor = dealer;
      finish().FinishPlayer(nullptr, 0);
      seats().openHandP[2] = true;
      const int adverts = AdmobManager::admobManager->requests;
      (match().*c.start)();
      const DragAndDrop& human = *DragAndDrop::dragAndDrop;
      EXPECT_EQ(human.firstPlay, match().order == 1);
      ASSERT_NE(table().indicatorStone, nullptr);
      EXPECT_EQ(human.indicatorTag, table().indicatorStone->tag);
      EXPECT_EQ(human.indicatorName, StoneNumber(*table().indicatorStone));
      EXPECT_EQ(Player1::player1->layoutPending(), c.layoutAtOnce);
      EXPECT_FALSE(seats().openHandP[2]);
      EXPECT_EQ(AdmobManager::admobManager->requests, adverts + c.adverts);
      EXPECT_FALSE(match().gameState);
      EXPECT_FALSE(panels().openPnl);
      ASSERT_TRUE(WaitForPlay());
    }
  }
  EXPECT_TRUE(NothingFailed());
}

// Both counters are 1 s out-quad counts that show whole numbers: half-way
// they stand near three quarters. The pot of a next hand counts on from
// what it showed, the pile from 0, and play begins as the pile count ends.
TEST_F(MatchFlowTest, ThePotAndPileCountersCountUpInOneSecond) {
  const auto shown = [](const platform::Text* text) { return std::stoi(text->text); };
  StartMatch(1000, 6);
  const int pile = table().stones.Count();
  runner.Advance(0.5);
  EXPECT_GT(shown(match().bowlsTxt), 700);
  EXPECT_LT(shown(match().bowlsTxt), 800);
  EXPECT_GT(shown(match().StonesCountTxt), pile * 7 / 10);
  EXPECT_LT(shown(match().StonesCountTxt), pile * 8 / 10);
  EXPECT_FALSE(match().gameState);
  ASSERT_TRUE(WaitForPlay());
  EXPECT_EQ(match().bowlsTxt->text, "1000");
  EXPECT_EQ(match().StonesCountTxt->text, std::to_string(pile));

  finish().FinishPlayer(nullptr, 0);
  match().StartContinueGame();
  EXPECT_EQ(match().bowlsTxt->text, "0");
  runner.Advance(0.5);
  EXPECT_GT(shown(match().bowlsTxt), 1700);
  EXPECT_LT(shown(match().bowlsTxt), 1800);
  runner.Advance(0.6);
  EXPECT_EQ(match().bowlsTxt->text, "2000");
  EXPECT_TRUE(NothingFailed());
}

struct RotationCase {
  int dealerBefore;
  int dealerAfter;
  int order;
  bool extraStake;
};

const std::vector<RotationCase> kRotations = {{1, 2, 3, false}, {2, 3, 4, false}, {3, 4, 1, false},
                                              {4, 1, 2, true},  {0, 4, 1, false}, {7, 4, 1, false}};

TEST_F(MatchFlowTest, TheNextHandRotatesTheDealerAndTakesTheExtraBetFromSeat4ToTheHuman) {
  for (const RotationCase& c : kRotations) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealerBefore));
    StartMatch(50, 6);
    ASSERT_TRUE(WaitForPlay());
    const int gold = Int("goldCount");
    const int pot = match().putAmount;
    match().distributor = c.dealerBefore;
    finish().FinishPlayer(nullptr, 0);
    match().StartContinueGame();
    EXPECT_EQ(match().distributor, c.dealerAfter);
    EXPECT_EQ(match().order, c.order);
    EXPECT_EQ(match().putAmount, pot + 50);
    EXPECT_EQ(Int("goldCount"), gold - (c.extraStake ? 50 : 0));
    EXPECT_EQ(Int("returnTheGold"), 50 + (c.extraStake ? 50 : 0));
    EXPECT_EQ(match().transferred, c.extraStake ? 50 : 0);
    EXPECT_FALSE(match().gameState);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(match().order, match().distributor % 4 + 1);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(MatchFlowTest, TheExtraBetIsTakenEvenWhenItLeavesTheBalanceNegative) {
  SetInt("goldCount", 60);
  StartMatch(50);
  ASSERT_TRUE(WaitForPlay());
  finish().FinishPlayer(nullptr, 0);
  match().StartContinueGame();
  EXPECT_EQ(Int("goldCount"), -40);
  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, "-40");
}

TEST_F(MatchFlowTest, ARedealRotatesButMovesNoMoney) {
  for (const RotationCase& c : kRotations) {
    SCOPED_TRACE("dealer " + std::to_string(c.dealerBefore));
    StartMatch(50);
    ASSERT_TRUE(WaitForPlay());
    SetInt("whichPartGame", 2);
    SetInt("player2RemainingNumber", 33);
    const int gold = Int("goldCount");
    match().distributor = c.dealerBefore;
    match().ReDistributionAgain();
    EXPECT_EQ(match().distributor, c.dealerAfter);
    EXPECT_EQ(match().order, c.order);
    EXPECT_EQ(Int("goldCount"), gold);
    EXPECT_EQ(Int("returnTheGold"), 50);
    EXPECT_EQ(match().putAmount, 50);
    EXPECT_EQ(match().transferred, 0);
    EXPECT_EQ(Int("whichPartGame"), 2);
    EXPECT_EQ(Int("player2RemainingNumber"), 33);
    ASSERT_TRUE(WaitForPlay());
  }
  EXPECT_TRUE(NothingFailed());
}

// The new-game and redeal controls stop play for their wait; the count-up
// of the hand start must not start it again behind the loading or bet panel.
TEST_F(MatchFlowTest, ThePileCounterCannotRestartPlayStoppedByAControl) {
  auto* buttons = ButtonControl::buttonControl;
  for (auto press : {&ButtonControl::startNewGameBtnClick1, &ButtonControl::ReDistributionAgainBtnClick1}) {
    StartMatch(50);
    // Pressed 0.8 s into the 1 s count-up; the control waits 0.5 s.
    runner.Advance(0.8);
    ASSERT_FALSE(match().gameState);
    (buttons->*press)();
    runner.Advance(0.35);
    EXPECT_FALSE(match().gameState);
    runner.Advance(0.2);
  }
  // The redeal's own hand start counts up again and lets play begin.
  EXPECT_TRUE(WaitForPlay());
  ButtonControl::buttonControl->startNewGameBtnClick1();
  runner.Advance(3.0);
  EXPECT_FALSE(match().gameState);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(MatchFlowTest, TheNewGameControlGoesBackToTheBetPanelKeepingTheStake) {
  StartMatch(100);
  ASSERT_TRUE(WaitForPlay());
  ButtonControl::buttonControl->startNewGameBtnClick1();
  runner.Advance(1.0);
  EXPECT_TRUE(panels().openPnl);
  EXPECT_EQ(panels().betPnl->transform().localScale(), platform::Vector3::One());
  EXPECT_EQ(Int("returnTheGold"), 100);
}

// The human's finish swaps continue for new match only 0.3 s after the
// finish panel opens; continue meanwhile must not deal a seventh hand.
TEST_F(MatchFlowTest, ContinueDealsNoHandAfterTheLastOne) {
  StartMatch(50, 6);
  ASSERT_TRUE(WaitForPlay());
  SetInt("whichPartGame", 6);
  const int gold = Int("goldCount");
  const int pot = match().putAmount;
  const int dealer = match().distributor;
  match().StartContinueGame();
  EXPECT_EQ(match().distributor, dealer);
  EXPECT_EQ(match().putAmount, pot);
  EXPECT_EQ(Int("goldCount"), gold);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(MatchFlowTest, DoubleChoosesThePotAfterAnOkeyFinishAndTheAwardOtherwise) {
  for (const bool potWon : {true, false}) {
    panels().finish = potWon;
    match().DoubleBtnClick();
    EXPECT_EQ(AdmobManager::admobManager->btn, potWon ? 6 : 5);
    EXPECT_FALSE(panels().openPnl);
    EXPECT_EQ(panels().adsPnlTxt1->text, "Watch an ad to double your earnings");
  }
}

}  // namespace
}  // namespace okey::testing

namespace okey::testing {
namespace {

TEST_F(MatchFlowTest, TheDiscardReshuffleReturnsEveryDiscardToThePile) {
  StartMatch(50);
  ASSERT_TRUE(WaitForPlay());
  const int pile = table().stones.Count();
  std::vector<Stone*> discarded;
  for (int i = 0; i < 4; ++i) {
    Stone* stone = table().stones[0];
    table().stones.RemoveAt(0);
    // Face up, shrunk and lifted, as a discard may lie.
    stone->transform().SetEulerAngles(platform::Vector3::Zero());
    stone->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    stone->transform().SetPosition({3.0f, 4.0f, -0.5f});
    (i < 3 ? table().player2Discarded : table().player1Discarded).Add(stone);
    discarded.push_back(stone);
  }
  panels().OpenContinueOrNewGamePnl(3);
  match().ReDistribution();
  EXPECT_EQ(table().stones.Count(), pile);
  EXPECT_TRUE(table().player1Discarded.Empty());
  EXPECT_TRUE(table().player2Discarded.Empty());
  EXPECT_FALSE(panels().openPnl);
  EXPECT_EQ(match().order, 3);
  const platform::Vector3 at = match().wpStones->transform().position();
  for (Stone* stone : discarded) {
    EXPECT_TRUE(table().stones.Contains(stone));
    EXPECT_EQ(stone->transform().eulerAngles().y, 180.0f);
    EXPECT_EQ(stone->transform().localScale(), platform::Vector3::One());
    EXPECT_EQ(stone->transform().position(), (platform::Vector3{at.x, at.y, 0.0f}));
  }
  EXPECT_TRUE(WaitForPlay());
  EXPECT_EQ(match().StonesCountTxt->text, std::to_string(pile));
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
