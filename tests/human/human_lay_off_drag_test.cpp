/*
 * Plays the human's touches against melds already open on the table: a rack stone dragged onto a
 * run or a pair is laid off, refused, or swapped for an okey. The fixture gets past the starter's
 * discard, lets seat 4 hand over, and cuts the rack to two chosen stones. Tests that expect a
 * lay-off mark the human as opened before dragging. After a drop, flights must settle before slots
 * and lists are compared, since a slot's stone is found by its exact x. The remaining tests cover
 * the first evaluation, the cover on the left discard, a second finger and a drop out of turn.
 */
#include "human/human_turn_fixture.h"
#include "platform/core/input.h"
#include "tablemelds/add_manually.h"

namespace okey::testing {
namespace {

using platform::Vector3;

// The human's second turn, with seat 2's run red 6 7 8 open on row 1 and
// a small rack.
class LayOffDragTest : public HumanTurnTest {
 protected:
  // The rack is emptied before the meld is opened: its stones go to seat 2's rack, where OpenMeld
  // can then find a red 6, 7 or 8 the human was dealt.
  LayOffDragTest() {
    touches.ToOwnDiscard(*table().player1istakaTop[0]);
    Settle();
    SeatFourHandsOver();
    five = TakeFromOthers(kRed, 5);
    spare = TakeFromOthers(kBlue, 11);
    KeepOnRack({});
    PutOnRack(five, 3);
    PutOnRack(spare, 10);
    OpenMeld({{kRed, 6}, {kRed, 7}, {kRed, 8}});
    Settle();
    // Empties the toast text, so a later Raised() reports only what the test itself caused.
    Raised();
  }

  // Sets the opened state first and only then collects the useful stones. A stone that must be in
  // usefulLst has to be on the rack before this call, as the red 4 of the pair test is.
  void Opened() {
    HumanHasOpened();
    buttons().AddStoneToUseful();
    Settle();
  }

  StoneList& Row1() { return table().openPerLst[1]; }

  Stone* five = nullptr;
  Stone* spare = nullptr;
};

TEST_F(LayOffDragTest, BeforeOpeningAFittingStoneComesBackAndNoPreviewRuns) {
  touches.Pick(*five);
  touches.Carry(*five, {-5.0f, 6.0f, 0});
  // Checked while the finger is still down, because a preview would show only during the drag.
  EXPECT_FALSE(hand().arrowLeft->activeSelf());
  EXPECT_EQ(hand().arrowLeft->transform().position().y, 2.5f);
  EXPECT_EQ(hand().lst1, 0);
  script.Release();
  Settle();
  EXPECT_EQ(Row1().Count(), 3);
  EXPECT_EQ(SlotOf(*five), 3);
  ExpectConsistent("refused before opening");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, AfterOpeningTheStoneGoesOntoTheRowThePointerShows) {
  Opened();
  touches.ToTableRow(*five, 1);
  Settle();
  EXPECT_EQ(Row1().Count(), 4);
  // Red 5 goes in front of 6 7 8, so it takes index 0 and the run reads 5 6 7 8.
  EXPECT_EQ(Row1()[0], five);
  EXPECT_EQ(OnSlot(RackRow::Top, 3), nullptr);
  EXPECT_EQ(hand().arrowLeft->transform().position().y, 2.5f);
  EXPECT_FALSE(AddManually::addManually->bookmark->activeSelf());
  ExpectConsistent("laid off");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, TheLastStoneOrAStoneNotOnTheRackIsNeverLaidOff) {
  Opened();
  // A pile stone that would fit comes back to the pile.
  Stone* nine = TakeFromOthers(kRed, 9);
  // OnPileTop leaves the stone at z 0. The handover that brings the pile's next stone forward has
  // already run, so the 0.2 lead is applied by hand: 0 - 0.2 = -0.2.
  OnPileTop(nine);
  const Vector3 pileAt = nine->transform().position() - Vector3{0, 0, 0.2f};
  nine->transform().SetPosition(pileAt);
  touches.ToTableRow(*nine, 1);
  Settle();
  EXPECT_EQ(PileTop(), nine);
  EXPECT_EQ(nine->transform().position(), pileAt);
  EXPECT_FALSE(hand().cntStone);
  // With one stone left the rack stone stays.
  KeepOnRack({five});
  // Red 5 fits the run as in the test above; only the rack count differs, so the refusal comes
  // from it being the last stone.
  touches.ToTableRow(*five, 1);
  Settle();
  EXPECT_EQ(Row1().Count(), 3);
  EXPECT_EQ(SlotOf(*five), 3);
  ExpectConsistent("nothing laid off");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, AnOkeyJoinsTheRunAtTheEndOfTheLastSwing) {
  Opened();
  struct EndCase {
    bool afterLast;
    const char* standsFor;
    int index;
  };
  // On 6 7 8 an okey after the last stone stands for 9 at index 3, and one before the first stands
  // for 5 at index 0.
  for (const EndCase c : {EndCase{true, "9", 3}, EndCase{false, "5", 0}}) {
    SCOPED_TRACE(c.standsFor);
    Stone* okey = nullptr;
    for (int seat = 2; seat <= 4 && !okey; ++seat) {
      for (Stone* stone : table().playerIstaka(seat)) {
        if (stone->tag == kOk) okey = stone;
      }
    }
    if (!okey) {
      // With no okey on the computer seats' racks, a yellow 2 is made one by its tag.
      okey = TakeFromOthers(kYellow, 2);
      okey->tag = kOk;
    } else {
      // The search does not record which seat held the okey, so all three racks are asked to drop
      // it.
      for (int seat = 2; seat <= 4; ++seat) table().playerIstaka(seat).Remove(okey);
    }
    PutOnRack(okey, 14);
    touches.ToTableRow(*okey, 1, c.afterLast);
    Settle();
    // Must stop the test on failure, since index 3 below exists only when the row has four stones.
    ASSERT_EQ(Row1().Count(), 4);
    EXPECT_EQ(Row1()[c.index], okey);
    EXPECT_EQ(okey->name, c.standsFor);
    ExpectConsistent(c.standsFor);
    // Back to the three of the run for the next case.
    Row1().Remove(okey);
    // Back in seat 2's rack the okey is listed once again, and the next pass finds it there by its
    // tag.
    table().player2istaka.Add(okey);
    okey->transform().SetPosition(scene().Find("player2Pos")->transform().position());
    buttons().takeBackLst.Clear();
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, OverThePairsAStoneWinsBackTheOkeyThatStandsForIt) {
  // Seat 3's open pair: red 4 and an okey standing for red 4.
  Stone* okey = TakeFromOthers(kYellow, 12);
  okey->tag = kOk;
  // The value child carries what the okey stands for, while the stone itself keeps the okey tag.
  ValueChild(*okey).name = "4";
  ValueChild(*okey).tag = kRed;
  StoneList pair{TakeFromOthers(kRed, 4), okey};
  ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(pair, false));
  seats().openHandP[3] = true;
  Stone* four = TakeFromOthers(kRed, 4);
  PutOnRack(four, 6);
  Opened();
  ASSERT_TRUE(buttons().usefulLst.Contains(four));
  touches.ToPairs(*four, true);
  Settle();
  EXPECT_TRUE(table().openTwinPerLst[1].Contains(four));
  EXPECT_FALSE(table().openTwinPerLst[1].Contains(okey));
  // The swap is one for one: the okey lands on slot 6, which the red 4 has just left.
  EXPECT_EQ(OnSlot(RackRow::Top, 6), okey);
  ExpectConsistent("swapped");
  // An okey is never laid on a pair.
  touches.ToPairs(*okey, true);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Top, 6), okey);
  ExpectConsistent("okey refused");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, TheHandsFirstEvaluationWaitsForTheDealtStonesThenOneAndAHalfSeconds) {
  Stone* six = TakeFromOthers(kRed, 6);
  Stone* seven = TakeFromOthers(kRed, 7);
  PutOnRack(six, 4);
  PutOnRack(seven, 5);
  hand().StartDragAndDrop();
  // A panel keeps the touches off, not the evaluation.
  panels().openPnl = true;
  runner.Step(1);
  EXPECT_TRUE(hand().perCountEmumStart);
  // 1.4 seconds is still short of the one and a half; the further 0.2 passes it.
  runner.Advance(1.4);
  EXPECT_EQ(hand().perCount, 0);
  runner.Advance(0.2);
  // Red 5 6 7 on slots 3 to 5 count 5 + 6 + 7 = 18; the blue 11 on slot 10 adds nothing.
  EXPECT_EQ(hand().perCount, 18);
  panels().openPnl = false;
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, AfterOpeningTheTakenCoverExplainsAndLiftsNothing) {
  Opened();
  hand().discardedP4On->SetActive(true);
  script.Tap(hand().discardedP4On->transform().position());
  EXPECT_EQ(Raised(), MessageText(18));
  EXPECT_FALSE(hand().dragging);
  // The same tap with the human not opened must stay silent. Raised() emptied the text above, so
  // the message cannot be left over from the first tap.
  seats().openHandP[1] = false;
  script.Tap(hand().discardedP4On->transform().position());
  EXPECT_EQ(Raised(), "");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, ASecondFingerHoldsTheDragUntilItLifts) {
  touches.Pick(*spare);
  const Vector3 held = spare->transform().position();
  script.Press({0.0f, 9.0f, 0.0f}, 1);
  touches.Carry(*spare, HandTouches::RackSlot(RackRow::Bottom, 6));
  // The first finger has moved to the lower row, yet the stone stays where it was when the second
  // finger came down.
  EXPECT_EQ(spare->transform().position(), held);
  EXPECT_TRUE(hand().dragging);
  script.Release(1);
  // Alone again, the finger's next move brings the stone under it.
  script.MoveToScreen(script.FingerAt());
  script.Release();
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Bottom, 6), spare);
  ExpectConsistent("dropped after the second finger");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffDragTest, TheIndicatorOutOfTurnSendsTheStoneHome) {
  // Only the turn is changed, so message 1 is the refusal for being out of turn, and the hand must
  // go on.
  match().order = 3;
  touches.ToIndicator(*spare);
  Settle();
  EXPECT_EQ(Raised(), MessageText(1));
  EXPECT_EQ(SlotOf(*spare), 10);
  EXPECT_TRUE(match().gameState);
  ExpectConsistent("out of turn");
}

}  // namespace
}  // namespace okey::testing
