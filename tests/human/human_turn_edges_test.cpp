/*
 * Drives the human's drags into awkward moments: cut short by a panel or the end of play, caught
 * in mid-flight, dropped on a full row, or used to finish the hand. Tests start on the starter's
 * first turn, where no draw is needed, or move on to the second, where a stone must be drawn or
 * taken first. Refusals are checked for leaving the stone, its slot or source and the turn's flags
 * as they were, so the same move can be tried again. The last two tests follow the gold through a
 * plain finish and an okey finish.
 */
#include <cmath>

#include "hand/gold_manager.h"
#include "human/human_turn_fixture.h"
#include "platform/core/input.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

using platform::Vector3;

// Adds helpers for holding a drag open and for reaching the second turn. The match is already
// dealt and the computer seats are switched off, so the turn moves on only by the test's own
// steps.
class HumanEdgeTest : public HumanTurnTest {
 protected:
  // The starter's first discard, then seat 4 hands over.
  void ToSecondTurn() {
    touches.ToOwnDiscard(*table().player1istakaTop[0]);
    Settle();
    Raised();
    SeatFourHandsOver();
  }

  // Press on the stone and slide it a little, leaving it held.
  void StartDrag(Stone& stone) {
    // The finger stays down on return, so the caller must release it. A failed assertion here
    // leaves only this helper, not the calling test.
    touches.Pick(stone);
    touches.Carry(stone, stone.transform().position() + Vector3{0.3f, 1.0f, 0});
    ASSERT_TRUE(hand().dragging);
  }

  // A press and release on the empty felt above the rack.
  void TapNothing() { script.Tap({0.0f, 9.5f, 0.0f}); }

  // An okey finish takes a different course, through the win panel, so a test of the plain finish
  // needs a stone without the okey tag. The lower row is used only when the upper row has no such
  // stone.
  Stone* PlainOnRack() {
    for (Stone* stone : table().player1istakaTop) {
      if (stone->tag != kOk) return stone;
    }
    return table().player1istakaBottom[0];
  }

};

TEST_F(HumanEdgeTest, ADragCutShortByTheEndOfPlayOrAPanelSendsItsStoneHome) {
  for (const bool byPanel : {false, true}) {
    SCOPED_TRACE(byPanel ? "a panel opens" : "play ends");
    Stone& stone = *table().player1istakaTop[0];
    const int slot = SlotOf(stone);
    StartDrag(stone);
    // The interruption comes while the finger is down, so the release happens with play stopped or
    // the panel open. It is undone after settling, which lets the tap below act normally and the
    // second pass start a new drag.
    if (byPanel) panels().openPnl = true; else match().gameState = false;
    script.Release();
    Settle();
    if (byPanel) panels().openPnl = false; else match().gameState = true;
    EXPECT_FALSE(hand().dragging);
    EXPECT_EQ(SlotOf(stone), slot);
    EXPECT_EQ(stone.transform().localScale(), Vector3::One());
    // If the drag had survived, this tap would drop the stone on the felt and the consistency
    // check would find it off its slots.
    TapNothing();
    Settle();
    ExpectConsistent("after the cut drag");
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, TheNextHandsResetEndsADragSoATapOnNothingDropsNothing) {
  StartDrag(*table().player1istakaTop[0]);
  // The reset runs with the finger still down, so both the late release and the complete tap after
  // it arrive with no drag to end.
  hand().StartDragAndDrop();
  EXPECT_FALSE(hand().dragging);
  script.Release();
  TapNothing();
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, APickDuringAStonesFlightTakesTheSlotItWasHeadingFor) {
  // Out of turn the discard is refused and the stone flies home across its
  // row; caught on the way over a neighbour, it must free its own slot.
  ToSecondTurn();
  // Makes the discard below fail with message 1, which is what sends the stone on its flight home.
  match().order = 2;
  Stone* flier = nullptr;
  int home = -1;
  // The neighbour three slots on must be taken, so that the flier is caught above another stone.
  // Stopping before 12 keeps slot + 3 at 14 or less, inside the 19 slots.
  for (int slot = 0; slot < 12 && !flier; ++slot) {
    if (OnSlot(RackRow::Top, slot) && OnSlot(RackRow::Top, slot + 3)) {
      flier = OnSlot(RackRow::Top, slot);
      home = slot;
    }
  }
  ASSERT_NE(flier, nullptr);
  const float neighbourX = HandTouches::RackSlot(RackRow::Top, home + 3).x;
  touches.ToOwnDiscard(*flier);
  EXPECT_EQ(Raised(), MessageText(1));
  // There is no settling after the refusal, because the stone must still be moving. Rounding its x
  // catches it within about half a unit of the neighbour, as a frame need not land on the exact
  // value.
  ASSERT_TRUE(runner.RunUntil([&] { return std::nearbyint(flier->transform().position().x) == neighbourX; }, 1.0));
  const int free = FreeSlot(RackRow::Top);
  touches.ToRack(*flier, RackRow::Top, free);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Top, free), flier);
  EXPECT_EQ(OnSlot(RackRow::Top, home), nullptr);
  ExpectConsistent("caught in flight");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, WithOneStoneLeftAStoneNotYetDrawnOrTakenDoesNotFinish) {
  ToSecondTurn();
  // With a single rack stone the count alone would allow a finish, so the refusal has to come from
  // where the dragged stone lies.
  KeepOnRack({table().player1istakaTop[0]});
  for (const bool fromPile : {true, false}) {
    SCOPED_TRACE(fromPile ? "the pile's next stone" : "seat 4's discard");
    // A reference, so the later check reads the live list. The pile's next stone is at the front,
    // the latest discard at the back.
    StoneList& source = fromPile ? table().stones : table().player4Discarded;
    Stone* stone = fromPile ? source[0] : source[source.Count() - 1];
    const Vector3 at = stone->transform().position();
    touches.ToIndicator(*stone);
    Settle();
    EXPECT_EQ(Raised(), MessageText(2));
    EXPECT_TRUE(match().gameState);
    EXPECT_TRUE(source.Contains(stone));
    EXPECT_EQ(stone->transform().position(), at);
    // The two flags and goDiscarded stay clear: a refused drop must not count as having drawn or
    // taken a stone. The second pass relies on this unchanged state.
    EXPECT_FALSE(hand().cntStone);
    EXPECT_FALSE(hand().cntDiscarded);
    EXPECT_EQ(hand().goDiscarded, nullptr);
  }
  ExpectConsistent("nothing finished");
  EXPECT_TRUE(NothingFailed());
}

// One row layout for the shift test. The dragged stone is added to the row's list first, so a
// search by x that stops at the first match meets it before the stone already on the target.
struct ShiftCase {
  const char* name;
  int dragged;  // slot of the stone dropped exactly on the target
  int target;
  std::vector<int> others;  // the rest of the row, after the dragged stone in the row's list
  int expectedFree;         // the slot the shift moves a stone onto
};

TEST_F(HumanEdgeTest, AShiftMovesTheStonesOfTheTargetSlotNotTheDroppedOne) {
  // To the right, 5 and 6 are taken and 7 is free, so the stones move 5 to 6 and 6 to 7. To the
  // left, 15 to 18 are full up to the row's end, so the stone on 15 moves to 14.
  const ShiftCase cases[] = {
      {"to the right", 2, 5, {5, 6}, 7},
      {"to the left", 2, 15, {15, 16, 17, 18}, 14},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeepOnRack({});
    // Emptying the rack first returns the previous pass's stones to seat 2, so the same black
    // numbers can be taken again.
    Stone* dragged = TakeFromOthers(kYellow, 1 + static_cast<int>(c.others.size()));
    PutOnRack(dragged, c.dragged);
    StoneList others;
    for (std::size_t i = 0; i < c.others.size(); ++i) {
      Stone* stone = TakeFromOthers(kBlack, 1 + static_cast<int>(i));
      PutOnRack(stone, c.others[i]);
      others.Add(stone);
    }
    touches.Pick(*dragged);
    // Let go exactly on the target slot's whole x.
    const Vector3 target = HandTouches::RackSlot(RackRow::Top, c.target);
    // Placed directly instead of carried, so that its x equals the slot's exactly and two stones
    // share it at the release. The held z is kept.
    dragged->transform().SetPosition({target.x, target.y, dragged->transform().position().z});
    script.Release();
    Settle();
    EXPECT_EQ(OnSlot(RackRow::Top, c.target), dragged);
    EXPECT_NE(OnSlot(RackRow::Top, c.expectedFree), nullptr);
    EXPECT_EQ(OnSlot(RackRow::Top, c.dragged), nullptr);
    ExpectConsistent(c.name);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, ARowWhoseTagsLeaveNoRoomTakesNothingAndChangesNothing) {
  ToSecondTurn();
  // Every upper slot says "Full" though the row holds fewer than 19.
  for (platform::GameObject* slot : slots().wpTopList) slot->tag = kFull;
  const int topCount = table().player1istakaTop.Count();
  Stone* lower = table().player1istakaBottom[0];
  const int lowerSlot = SlotOf(*lower);
  touches.ToRack(*lower, RackRow::Top, 9);
  Settle();
  EXPECT_TRUE(table().player1istakaBottom.Contains(lower));
  EXPECT_FALSE(table().player1istakaTop.Contains(lower));
  EXPECT_EQ(table().player1istakaTop.Count(), topCount);
  EXPECT_EQ(SlotOf(*lower), lowerSlot);
  // The stone never left its slot, so the tag must still read "Full"; otherwise another stone
  // could be laid on top of it.
  EXPECT_EQ(slots().wpBottomList[lowerSlot]->tag, kFull);

  Stone* top = PileTop();
  const Vector3 at = top->transform().position();
  touches.ToRack(*top, RackRow::Top, 9);
  Settle();
  EXPECT_EQ(PileTop(), top);
  EXPECT_EQ(top->transform().position(), at);
  // The cover stays off and no draw is counted, so the turn's draw is still open. The whole-table
  // check is left out because the forced tags would fail it on the upper row's empty slots.
  EXPECT_FALSE(hand().stonesOn->activeSelf());
  EXPECT_FALSE(hand().cntStone);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, ARefusedPileStoneKeepsItsLeadAndCanBeDrawnAfter) {
  ToSecondTurn();
  Stone* top = PileTop();
  const Vector3 at = top->transform().position();
  // The handover brings the pile's next stone forward to z -0.2. The refusal must restore that
  // too, not just x and y, for the stone to be picked up again.
  ASSERT_EQ(at.z, -0.2f);
  touches.ToOwnDiscard(*top);
  Settle();
  EXPECT_EQ(Raised(), MessageText(2));
  EXPECT_EQ(top->transform().position(), at);
  const int free = FreeSlot(RackRow::Top);
  touches.ToRack(*top, RackRow::Top, free);
  Settle();
  EXPECT_EQ(OnSlot(RackRow::Top, free), top);
  ExpectConsistent("drawn after the refusal");
}

TEST_F(HumanEdgeTest, AFinishOfTheLastHandPaysTheExtraStakesBackOnce) {
  match().putAmount = 100;
  match().transferred = 50;
  SetInt("numberOfStarts", 1);
  SetInt("whichPartGame", 1);
  Stone* last = PlainOnRack();
  KeepOnRack({last});
  // Read before the finish, so the sum below is the award plus the 50 transferred. A second
  // payment would show as 50 too much, and the zeroed field leaves nothing to pay again.
  const int gold = Int("goldCount");
  touches.ToIndicator(*last);
  EXPECT_FALSE(match().gameState);
  runner.FastForward(1.0);
  EXPECT_EQ(Int("goldCount"), gold + finish().awardWon + 50);
  EXPECT_EQ(match().transferred, 0);
  EXPECT_EQ(Int("gameCount"), 1);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(HumanEdgeTest, AnOkeyFinishWinsThePotAtOnceAndEndsTheHandWhenTheWinPanelCloses) {
  match().putAmount = 100;
  Stone* okey = nullptr;
  for (Stone* stone : table().player1istakaTop) {
    if (stone->tag == kOk) okey = stone;
  }
  // When the upper row holds no okey, its first stone is turned into one by its tag.
  if (!okey) {
    okey = table().player1istakaTop[0];
    okey->tag = kOk;
  }
  KeepOnRack({okey});
  const int gold = Int("goldCount");
  touches.ToIndicator(*okey);
  // Checked with no time advanced: the whole pot of 100 is paid on the drop itself.
  EXPECT_EQ(Int("goldCount"), gold + 100);
  EXPECT_EQ(match().bowlsTxt->text, "0");
  EXPECT_TRUE(panels().finish);
  EXPECT_TRUE(panels().openPnl);
  // Unlike a plain finish, the hand is still running here; closing the win panel is what ends it
  // and clears the pot.
  EXPECT_TRUE(match().gameState);
  panels().CloseWinPnl();
  EXPECT_FALSE(match().gameState);
  EXPECT_EQ(match().putAmount, 0);
  runner.FastForward(1.0);
  EXPECT_TRUE(hand().firePs1->isPlaying());
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
