#include <gtest/gtest.h>

#include "human/lay_off_fixture.h"

namespace okey::testing {
namespace {

using platform::Vector3;

Vector3 At(const Stone& stone) { return stone.transform().position(); }

class TakeBackTest : public LayOffButtonTest {
 protected:
  // The take-back button's handler, then time for the move back.
  void TakeBack() {
    buttonControl().TakeBackBtnClick();
    Settle();
  }

  // Plain stones of the colour and numbers on the row from `slot`.
  StoneList Fillers(const char* colour, int from, int count, int copy = 1) {
    StoneList stones;
    for (int n = from; n < from + count; ++n) stones.Add(&Take(colour, n, copy));
    return stones;
  }
};

TEST_F(TakeBackTest, StonesComeBackNewestFirstToTheLeftmostFreeSlot) {
  Open(Codes({"R3", "R4", "R5"}));
  Open(Codes({"R5*", "Y5", "B5"}));
  Stone& six = S("R6");
  Stone& black = S("K5");
  Rack(StoneList{&S("K1"), &six, &black, &S("Y12")});
  Evaluate();
  ASSERT_EQ(Listed(), "R6@1 K5@2");
  Press();
  ASSERT_EQ(buttons().takeBackLst, (StoneList{&black, &six}));
  ASSERT_TRUE(TakeBackShown());
  ExpectTableAtRest();

  TakeBack();
  EXPECT_EQ(At(black), slots().wpTopList[1]->transform().position());
  EXPECT_EQ(table().openPerLst[2].Count(), 3);
  EXPECT_TRUE(TakeBackShown());
  ExpectTableAtRest();

  TakeBack();
  EXPECT_EQ(At(six), slots().wpTopList[2]->transform().position());
  EXPECT_EQ(table().openPerLst[1].Count(), 3);
  EXPECT_FALSE(TakeBackShown());
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  ExpectTableAtRest();
  // The stones are on the rack again and can be laid off again.
  EXPECT_EQ(Listed(), "R6@1 K5@2");
}

TEST_F(TakeBackTest, ALayOffThatWinsAnOkeyIsNeverOfferedForTakeBack) {
  Stone& okey = Okey(5, kRed);
  Open(StoneList{&S("R3"), &S("R4"), &okey});
  Rack(StoneList{&S("R5"), &S("K1")});
  Evaluate();
  Press();
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  EXPECT_FALSE(TakeBackShown());
  ExpectTableAtRest();
}

// With fewer than 15 stones the top row takes the stone back, else the
// bottom row: its leftmost free slot, also one between groups.
class TakeBackRowTest : public TakeBackTest, public ::testing::WithParamInterface<int> {};

TEST_P(TakeBackRowTest, TheTopRowTakesTheStoneBackUntilItHoldsFifteen) {
  const int onTop = GetParam();
  StoneList top = Fillers(kYellow, 1, 13);
  top.AddRange(Fillers(kBlack, 1, onTop - 13));
  StoneList left;
  for (int i = 0; i < 4; ++i) left.Add(top[i]);
  for (int i = 0; i < 4; ++i) top.RemoveAt(0);
  Rack(left, 0);
  Rack(top, 5);
  Rack(Fillers(kYellow, 1, 3, 2), 0, false);
  Open(Codes({"R10", "R11", "R12"}));
  Stone& nine = S("R9");
  Rack(StoneList{&nine}, 4, false);
  Evaluate();
  Press();
  TakeBack();
  const bool toTop = onTop < 15;
  EXPECT_EQ(table().player1istakaTop.Contains(&nine), toTop);
  EXPECT_EQ(At(nine), (toTop ? slots().wpTopList[4] : slots().wpBottomList[3])->transform().position());
  ExpectTableAtRest();
}

INSTANTIATE_TEST_SUITE_P(StonesOnTheTopRow, TakeBackRowTest, ::testing::Values(14, 15));

// Pressed while the stone still flies onto the table: its table slot is
// freed all the same and the stone ends on the rack, not on the table.
TEST_F(TakeBackTest, AStoneTakenBackInFlightLeavesNoSlotTaken) {
  Open(Codes({"R10", "R11", "R12"}));
  Stone& nine = S("R9");
  Rack(StoneList{&nine, &S("K1")});
  Evaluate();
  buttons().AddStoneToPerBtnClick();
  Step(6);
  buttonControl().TakeBackBtnClick();
  Settle();
  EXPECT_TRUE(OnTheRack(nine));
  EXPECT_EQ(slots().wpRow[1][8]->tag, kEmpty);
  ExpectTableAtRest();
}

// A stone laid off after an okey, which a later stone then won back, no
// longer lies at the end of its run: taking it would leave a gap.
TEST_F(TakeBackTest, AStoneThatNoLongerEndsItsRunStays) {
  Open(Codes({"R2", "R3", "R4"}));
  Stone& five = S("R5");
  Stone& okey = Okey(101, kUntagged);
  Rack(StoneList{&five, &okey, &S("R6"), &S("K1")});
  Evaluate();
  Press();
  ASSERT_EQ(buttons().takeBackLst, StoneList{&five});
  PickUp(okey, At(okey).x);
  layOff().AddOkStoneManually(okey, At(okey).x, 1, true);
  Settle();
  Evaluate();
  Press();
  ASSERT_EQ(buttons().takeBackLst, StoneList{&five});
  TakeBack();
  EXPECT_TRUE(table().openPerLst[1].Contains(&five));
  EXPECT_TRUE(TakeBackShown());
  ExpectTableAtRest();
}

TEST_F(TakeBackTest, TheButtonBobsWhileShownAndAHidingStopsTheBob) {
  Open(Codes({"R10", "R11", "R12"}));
  Rack(StoneList{&S("R9"), &S("K1")});
  platform::RectTransform& bob = *buttonControl().rectTransform;
  Evaluate();
  Press();
  buttonControl().TakeBackBtnShow();
  ASSERT_TRUE(TakeBackShown());
  runner.FastForward(0.25);
  const float shown = bob.anchoredPosition.y;
  EXPECT_NE(shown, -100.0f);
  TakeBack();
  ASSERT_FALSE(TakeBackShown());
  runner.FastForward(1.0);
  EXPECT_EQ(bob.anchoredPosition, (platform::Vector2{0.0f, -100.0f}));
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
