#include "human/human_turn_fixture.h"

namespace okey::testing {
namespace {

TEST_F(HumanTurnTest, TheStarterArrangesDiscardsThenDrawsPlacesAndDiscardsAgain) {
  ASSERT_EQ(match().order, 1);
  ASSERT_EQ(RackCount(), 22);
  ExpectConsistent("dealt");

  // A stone moved within the row to a free slot, then one from the lower
  // row onto the upper.
  Stone* moved = table().player1istakaTop[0];
  const int free = FreeSlot(RackRow::Top);
  touches.ToRack(*moved, RackRow::Top, free);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Top, free), moved);
  ExpectConsistent("moved within the row");
  Stone* climber = table().player1istakaBottom[0];
  const int free2 = FreeSlot(RackRow::Top);
  touches.ToRack(*climber, RackRow::Top, free2);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Top, free2), climber);
  EXPECT_FALSE(table().player1istakaBottom.Contains(climber));
  ExpectConsistent("moved to the other row");

  // The starter discards without drawing.
  Stone* first = table().player1istakaTop[1];
  touches.ToOwnDiscard(*first);
  Settle();
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(match().order, 2);
  EXPECT_FALSE(hand().firstPlay);
  EXPECT_EQ(table().player1Discarded.Count(), 1);
  EXPECT_EQ(first->transform().position(), hand().wpDiscardedP1->transform().position());
  EXPECT_EQ(RackCount(), 21);
  ExpectConsistent("first discard");

  SeatFourHandsOver();
  // Not drawn yet: the discard is refused with message 2.
  Stone* early = table().player1istakaTop[0];
  const int earlySlot = SlotOf(*early);
  touches.ToOwnDiscard(*early);
  Settle();
  EXPECT_EQ(Raised(), MessageText(2));
  EXPECT_EQ(SlotOf(*early), earlySlot);
  EXPECT_EQ(match().order, 1);
  ExpectConsistent("discard refused");

  // The draw: the pile's next stone placed on the lower row.
  Stone* drawn = PileTop();
  const int pile = table().stones.Count();
  const int bottomFree = FreeSlot(RackRow::Bottom);
  touches.ToRack(*drawn, RackRow::Bottom, bottomFree);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Bottom, bottomFree), drawn);
  EXPECT_EQ(table().stones.Count(), pile - 1);
  EXPECT_TRUE(hand().stonesOn->activeSelf());
  EXPECT_TRUE(hand().discardedP4On->activeSelf());
  EXPECT_EQ(RackCount(), 22);
  ExpectConsistent("drawn");

  // The cover keeps a second draw off.
  Stone* next = PileTop();
  const platform::Vector3 nextAt = next->transform().position();
  touches.ToRack(*next, RackRow::Bottom, FreeSlot(RackRow::Bottom));
  Settle();
  EXPECT_TRUE(table().stones.Contains(next));
  EXPECT_EQ(next->transform().position(), nextAt);
  ExpectConsistent("second draw blocked");

  touches.ToOwnDiscard(*drawn);
  Settle();
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(match().order, 2);
  EXPECT_EQ(table().player1Discarded.Count(), 2);
  EXPECT_FALSE(hand().cntStone);
  ExpectConsistent("second discard");
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing

namespace okey::testing {
namespace {

class HumanSecondTurnTest : public HumanTurnTest {
 protected:
  // The starter's first discard, then seat 4 hands over `discard`.
  Stone* ToSecondTurn(Stone* discard = nullptr) {
    touches.ToOwnDiscard(*table().player1istakaTop[0]);
    Settle();
    Raised();
    return SeatFourHandsOver(discard);
  }
};

TEST_F(HumanSecondTurnTest, ATakenDiscardIsKeptUntilOpeningOrPutBackAndReopensBothSources) {
  Stone* offered = ToSecondTurn(TakeFromOthers(kBlue, 7));
  touches.ToRack(*offered, RackRow::Bottom, FreeSlot(RackRow::Bottom));
  Settle();
  EXPECT_TRUE(table().player1istakaBottom.Contains(offered));
  EXPECT_FALSE(table().player4Discarded.Contains(offered));
  EXPECT_EQ(hand().goDiscarded, offered);
  EXPECT_TRUE(hand().stonesOn->activeSelf());
  EXPECT_TRUE(hand().discardedP4On->activeSelf());
  ExpectConsistent("taken");

  // Before opening the taken stone cannot be kept: no discard...
  Stone* other = table().player1istakaTop[0];
  const int otherSlot = SlotOf(*other);
  touches.ToOwnDiscard(*other);
  Settle();
  EXPECT_EQ(Raised(), MessageText(6));
  EXPECT_EQ(SlotOf(*other), otherSlot);
  EXPECT_EQ(match().order, 1);
  // ... and only the taken stone goes back, named by the refusal.
  touches.ToLeftDiscard(*other);
  Settle();
  EXPECT_EQ(Raised(), MessageText(4, "Blue 7"));
  EXPECT_EQ(SlotOf(*other), otherSlot);
  ExpectConsistent("refused");

  touches.ToLeftDiscard(*offered);
  Settle();
  EXPECT_EQ(Raised(), "");
  EXPECT_EQ(table().player4Discarded[table().player4Discarded.Count() - 1], offered);
  EXPECT_EQ(offered->transform().position(), hand().wpDiscardedP4->transform().position());
  EXPECT_FALSE(hand().stonesOn->activeSelf());
  EXPECT_FALSE(hand().discardedP4On->activeSelf());
  EXPECT_EQ(hand().goDiscarded, nullptr);
  EXPECT_FALSE(hand().cntDiscarded);
  ExpectConsistent("put back");

  // The pile is open again: draw and discard end the turn.
  Stone* drawn = PileTop();
  touches.ToRack(*drawn, RackRow::Top, FreeSlot(RackRow::Top));
  Settle();
  touches.ToOwnDiscard(*drawn);
  Settle();
  EXPECT_EQ(match().order, 2);
  EXPECT_EQ(Raised(), "");
  ExpectConsistent("drawn and discarded");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanSecondTurnTest, TheLastStoneOnTheIndicatorWinsTheHandAfterALayOffByDrag) {
  ToSecondTurn();
  // The human opened earlier and keeps red 5 and whatever is drawn; seat 2
  // has red 6 7 8 open on the table.
  Stone* five = TakeFromOthers(kRed, 5);
  KeepOnRack({});
  PutOnRack(five, 3);
  OpenMeld({{kRed, 6}, {kRed, 7}, {kRed, 8}});
  HumanHasOpened();
  Stone* nine = TakeFromOthers(kBlue, 9);
  OnPileTop(nine);
  SeatFourHandsOver();
  Settle();
  ExpectConsistent("set up");

  touches.ToRack(*nine, RackRow::Top, 8);
  Settle();
  ASSERT_EQ(RackCount(), 2);
  // Not the last stone yet.
  touches.ToIndicator(*nine);
  Settle();
  EXPECT_EQ(Raised(), MessageText(3));
  EXPECT_EQ(SlotOf(*nine), 8);
  EXPECT_TRUE(match().gameState);

  ASSERT_TRUE(buttons().usefulLst.Contains(five));
  touches.ToTableRow(*five, 1);
  Settle();
  EXPECT_EQ(table().openPerLst[1].Count(), 4);
  EXPECT_TRUE(table().openPerLst[1].Contains(five));
  EXPECT_FALSE(table().player1istakaTop.Contains(five));
  EXPECT_TRUE(buttons().takeBackLst.Contains(five));
  ExpectConsistent("laid off");

  touches.ToIndicator(*nine);
  EXPECT_FALSE(match().gameState);
  EXPECT_EQ(scores().pScore[1], -101);
  EXPECT_TRUE(table().player1istakaTop.Contains(nine));
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
