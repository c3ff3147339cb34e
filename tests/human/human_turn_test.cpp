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
