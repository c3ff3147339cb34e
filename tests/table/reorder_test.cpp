#include <random>

#include "table/arrange_fixture.h"
#include "table/rack_check.h"

namespace okey::testing {
namespace {

class ReorderTest : public ArrangeTest {
 protected:
  ReOrderButton& buttons() { return *ReOrderButton::reOrderButton; }

  // Lays `codes` out as after a deal and lets everything settle.
  StoneList Dealt(const std::vector<std::string>& codes) {
    const StoneList hand = Stones(codes);
    LayOutHand(hand);
    Settle();
    return hand;
  }

  // The stones side by side on the upper row, in this order.
  StoneList OnTopRow(const std::vector<std::string>& codes) {
    const StoneList hand = Stones(codes);
    for (int i = 0; i < hand.Count(); ++i) {
      platform::GameObject& slot = *slots().wpTopList[i];
      slot.tag = kFull;
      hand[i]->transform().SetPosition(slot.transform().position());
      table().player1istakaTop.Add(hand[i]);
    }
    return hand;
  }

  std::string Top() { return RowPicture(table().player1istakaTop); }
  std::string Bottom() { return RowPicture(table().player1istakaBottom); }
};

TEST_F(ReorderTest, ByPairsOkeysFirstThenPairsThenSingles) {
  const StoneList hand = OnTopRow({"R5", "B9", "Ok", "R5", "K2"});
  buttons().ReorderTwin();
  Settle();
  EXPECT_EQ(Top(), "Ok . R5 R5 . . . . . . . . . . . . . . .");
  EXPECT_EQ(Bottom(), "B9 K2 . . . . . . . . . . . . . . . . .");
  EXPECT_TRUE(RackIsLaidOut(hand));
}

TEST_F(ReorderTest, ByPairsTheLastFifteenSinglesLieOnTheLowerRow) {
  const StoneList hand = Dealt({"R1", "R3", "R5", "R7", "R9", "R11", "R13", "Y2", "Y4", "Y6", "Y8", "Y10",
                                "Y12", "B1", "B3", "B5"});
  buttons().ReorderTwin();
  Settle();
  EXPECT_EQ(table().player1istakaTop.Count(), 1);
  EXPECT_EQ(table().player1istakaTop[0]->transform().position().x, -9.0f);
  EXPECT_EQ(table().player1istakaBottom.Count(), 15);
  EXPECT_TRUE(RackIsLaidOut(hand));
}

TEST_F(ReorderTest, ByPairsAnOkeyStandsForNothingUntilTheRackIsEvaluated) {
  const StoneList hand = Dealt({"Ok", "R5", "R6"});
  Stone* okey = hand[0];
  buttons().ReorderTwin();
  EXPECT_EQ(ValueChild(*okey).name, okey->name);
  EXPECT_EQ(ValueChild(*okey).tag, kUntagged);
}

// Pairs are placed stone by stone: with one okey the fifth pair starts on
// the upper row and ends on the lower one, and from the ninth pair on the
// lower row leaves no gaps. Both only change the look: the recount still
// finds every pair.
TEST_F(ReorderTest, ByPairsWithOneOkeyTheFifthPairIsSplitButStillCounted) {
  const StoneList hand = Dealt({"Ok", "R2", "R2", "R3", "R3", "Y5", "Y5", "B7", "B7", "K9", "K9", "K11"});
  buttons().ReorderTwin();
  Settle();
  auto xs = [](const StoneList& row) {
    std::vector<float> at;
    for (const Stone* stone : row) at.push_back(stone->transform().position().x);
    return at;
  };
  EXPECT_EQ(xs(table().player1istakaTop), (std::vector<float>{-9, -7, -6, -4, -3, -1, 0, 2, 3, 5}));
  EXPECT_EQ(xs(table().player1istakaBottom), (std::vector<float>{-9, -7}));
  const Stone* split = table().player1istakaTop[9];
  const Stone* partner = table().player1istakaBottom[0];
  EXPECT_EQ(Code(*split), Code(*partner));
  EXPECT_TRUE(RackIsLaidOut(hand));
  runner.FastForward(1.0);
  EXPECT_EQ(DragAndDrop::dragAndDrop->tiwinCnt, 5);
}

TEST_F(ReorderTest, EitherButtonIsIgnoredForHalfASecondAfterEither) {
  const StoneList hand = Dealt({"R5", "K2", "R6", "R5", "R7"});
  const std::string byRunsTop = Top();
  buttons().ReorderTwin();
  const std::string byPairsTop = "R5 R5 . . . . . . . . . . . . . . . . .";
  buttons().ReOrderSerial();
  runner.FastForward(0.45);
  EXPECT_EQ(Codes(table().player1istakaTop), "R5 R5");
  buttons().ReOrderSerial();
  Settle();
  EXPECT_EQ(Top(), byPairsTop);
  buttons().ReOrderSerial();
  Settle();
  EXPECT_EQ(Top(), byRunsTop);
  EXPECT_TRUE(RackIsLaidOut(hand));
}

TEST_F(ReorderTest, ByRunsWithAnEmptyRackChangesNothingYetLatchesAndRecounts) {
  DragAndDrop& hand = *DragAndDrop::dragAndDrop;
  hand.perCount = 99;
  buttons().ReOrderSerial();
  EXPECT_TRUE(buttons().p);
  for (const platform::GameObject* slot : slots().wpTopList) EXPECT_EQ(slot->tag, kEmpty);
  runner.FastForward(0.6);
  EXPECT_FALSE(buttons().p);
  EXPECT_EQ(hand.perCount, 99);
  runner.FastForward(0.2);
  EXPECT_EQ(hand.perCount, 0);
  EXPECT_TRUE(table().player1istaka.Empty());
}

TEST_F(ReorderTest, ByRunsFliesEveryStoneFromWhereItLies) {
  const StoneList hand = Dealt({"R5", "R6", "R7", "K2"});
  std::vector<platform::Vector3> before;
  for (const Stone* stone : hand) before.push_back(stone->transform().position());
  buttons().ReOrderSerial();
  runner.Step();
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(hand[static_cast<int>(i)]->transform().position(), before[i]);
  }
  Settle();
  EXPECT_TRUE(RackIsLaidOut(hand));
}

// A press of the other button as soon as the latch lets it starts new moves
// while the first button's slower moves still run; the newest move must be
// the one that decides where each stone rests.
TEST_F(ReorderTest, PressingTheOtherButtonMidFlightLeavesEveryStoneOnItsSlot) {
  std::mt19937 random(99);
  for (int deal = 0; deal < 60; ++deal) {
    ResetTable();
    const StoneList hand = RandomRack(random, 21 + deal % 2);
    LayOutHand(hand);
    Settle();
    if (deal % 2 == 0) {
      buttons().ReOrderSerial();
      runner.FastForward(0.5);
      buttons().ReorderTwin();
    } else {
      buttons().ReorderTwin();
      runner.FastForward(0.5);
      buttons().ReOrderSerial();
    }
    Settle();
    ASSERT_TRUE(RackIsLaidOut(hand)) << "deal " << deal;
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
