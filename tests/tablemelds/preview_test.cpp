/*
 * Exercises the preview shown while a stone is dragged over an opened meld, and the pair swap that
 * builds on it. The tests open melds, run the layOff() calls in the order a drag does, then
 * compare marker, arrow and row plates with the grid slots. For pairs the preview stores the okey
 * to be replaced in okGoChange, and a later AddStoneTwin acts on that stored choice. Melds laid
 * with Open fill the rows in order, starting at row 1.
 */
#include <gtest/gtest.h>

#include "tablemelds/meld_grid.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

using platform::Vector3;

class PreviewTest : public MeldsTest {
 protected:
  Vector3 At(const platform::GameObject& object) { return object.transform().position(); }
  const platform::GameObject& Slot(int row, int index) { return *slots().wpRow[row][index]; }
  platform::GameObject& bookmark() { return *layOff().bookmark; }
  platform::GameObject& arrow() { return *layOff().bookmarkAnim; }
  // The preview as the drag code runs it over row `row`.
  void DragOver(const Stone& stone, int row, bool firstOrlast = false) {
    // Marker and plates of the previous row have to go first, because lighting a row does not
    // darken another one.
    layOff().ShoweHideAll();
    layOff().ShoweHide(true, row);
    // An okey may fit at either end of a run, so it needs firstOrlast; a plain stone's own value
    // fixes its place.
    if (IsOkey(stone)) {
      layOff().ShoweHideBookMarkOk(stone, row, firstOrlast);
    } else {
      layOff().ShoweHideBookMark(stone, row);
    }
  }
  void ExpectMarkerOn(const platform::GameObject& slot) {
    EXPECT_TRUE(bookmark().activeSelf());
    EXPECT_TRUE(arrow().activeSelf());
    EXPECT_EQ(At(bookmark()), At(slot)) << "marker not on slot " << slot.name;
    EXPECT_TRUE(hand().bmark);
  }
  void ExpectNoMarker() {
    EXPECT_FALSE(bookmark().activeSelf());
    EXPECT_FALSE(arrow().activeSelf());
  }
};

TEST_F(PreviewTest, PlainStoneMarkerLiesWhereTheDropWouldLayIt) {
  Open(Meld({&Take(kRed, 4), &Take(kRed, 5), &Take(kRed, 6)}));
  Open(Meld({&Take(kRed, 9), &Take(kYellow, 9), &Take(kBlue, 9)}));
  Open(Meld({&Take(kRed, 2), &Okey(2, kYellow), &Take(kBlue, 2)}));
  // In a run a value lies one slot lower than its number: 4, 5 and 6 fill slots 3 to 5, so red 7
  // belongs in slot 6.
  DragOver(Take(kRed, 7), 1);
  ExpectMarkerOn(Slot(1, 6));
  EXPECT_TRUE(meld_grid::RowPlate(slots(), 1).activeSelf());
  // The arrow bounces between 1.5 and 0.5 above the slot.
  EXPECT_EQ(At(arrow()), (At(Slot(1, 6)) + Vector3{0.0f, 1.5f, -0.1f}));
  // Height 1.0 is the middle of the bounce: after 0.4 s the arrow is in the lower half, and after
  // 0.8 s it is back in the upper one.
  runner.Advance(0.4);
  EXPECT_LT(At(arrow()).y, At(Slot(1, 6)).y + 1.0f);
  runner.Advance(0.4);
  EXPECT_GT(At(arrow()).y, At(Slot(1, 6)).y + 1.0f);

  DragOver(Take(kBlack, 9), 2);
  ExpectMarkerOn(Slot(2, 9));
  EXPECT_FALSE(meld_grid::RowPlate(slots(), 1).activeSelf());
  DragOver(Take(kYellow, 2, 2), 3);
  ExpectMarkerOn(Slot(3, 11));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(PreviewTest, RefusedStoneLightsTheRowButShowsNoMarker) {
  Open(Meld({&Take(kRed, 4), &Take(kRed, 5), &Take(kRed, 6)}));
  DragOver(Take(kBlue, 7), 1);
  EXPECT_TRUE(meld_grid::RowPlate(slots(), 1).activeSelf());
  ExpectNoMarker();
  // Red 7 would extend the run in row 1, but the row passed in decides, and row 0 holds no meld.
  DragOver(Take(kRed, 7), 0);
  ExpectNoMarker();
  EXPECT_FALSE(hand().bmark);
  // An empty row does not light up.
  DragOver(Take(kRed, 8), 2);
  EXPECT_FALSE(meld_grid::RowPlate(slots(), 2).activeSelf());
  EXPECT_TRUE(NothingFailed());
}

// The pass over the plates at every touch looks at them only once one may
// be lit: the plates the scene built lit go at the first pass, and each
// one the preview lights, on either side, goes at the next.
TEST_F(PreviewTest, EveryLitRowPlateGoesAtTheNextPass) {
  Open(Meld({&Take(kRed, 4), &Take(kRed, 5), &Take(kRed, 6)}));
  // A right-hand row holding a meld.
  constexpr int kRightRow = 7;
  ASSERT_TRUE(meld_grid::IsLeftSlot(1) && meld_grid::IsRightSlot(kRightRow));
  // The stones go straight into the list of row 7, because Open would fill row 2 next. The row
  // needs a meld, since an empty one stays dark.
  for (Stone* stone : {&Take(kBlue, 9), &Take(kYellow, 9), &Take(kBlack, 9)}) table().openPerLst[kRightRow].Add(stone);
  const auto lit = [this] {
    int count = 0;
    for (const SlotList* plates : {&slots().wpRow1BgLeftLst, &slots().wpRow1BgRightLst}) {
      for (const platform::GameObject* plate : *plates) count += plate->activeSelf() ? 1 : 0;
    }
    return count;
  };
  for (const SlotList* plates : {&slots().wpRow1BgLeftLst, &slots().wpRow1BgRightLst}) {
    for (platform::GameObject* plate : *plates) plate->SetActive(true);
  }
  layOff().ShoweHideAll();
  EXPECT_EQ(lit(), 0);
  // The first round lights one right-hand plate and the second adds a left-hand one, giving counts
  // of 1 and 2. The repeated ShoweHideAll shows that a pass with nothing lit changes nothing.
  for (int rows = 0; rows < 2; ++rows) {
    layOff().ShoweHide(true, kRightRow);
    if (rows == 1) layOff().ShoweHide(true, 1);
    EXPECT_EQ(lit(), rows + 1);
    layOff().ShoweHideAll();
    EXPECT_EQ(lit(), 0) << "after lighting " << rows + 1 << " plates";
    layOff().ShoweHideAll();
    EXPECT_EQ(lit(), 0);
  }
  // A row that stays dark leaves an earlier lit one to the next pass.
  layOff().ShoweHide(true, 1);
  layOff().ShoweHide(true, 2);
  EXPECT_EQ(lit(), 1);
  layOff().ShoweHideAll();
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(NothingFailed());
}

// Row 1 holds red 3-4-5 in slots 2 to 4, so firstOrlast true gives slot 5, the place of a 6, and
// false gives slot 1, the place of a 2. Row 2 begins with 1 and has no room before it, so both
// choices end in slot 3. Row 3 already has all four colours and row 4 has no meld, so neither
// shows a marker.
TEST_F(PreviewTest, OkeyMarkerTable) {
  Open(Meld({&Take(kRed, 3), &Take(kRed, 4), &Take(kRed, 5)}));
  Open(Meld({&Take(kRed, 1, 2), &Take(kRed, 2, 2), &Take(kRed, 3, 2)}));
  Open(Meld({&Take(kRed, 9), &Take(kYellow, 9), &Take(kBlue, 9), &Take(kBlack, 9)}));
  Stone& okey = Okey(7, kBlue);
  struct Case {
    int row;
    bool firstOrlast;
    int slot;  // -1: no marker
  };
  const Case cases[] = {{1, true, 5}, {1, false, 1}, {2, false, 3}, {2, true, 3}, {3, false, -1}, {4, false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row * 10 + c.firstOrlast);
    DragOver(okey, c.row, c.firstOrlast);
    if (c.slot < 0) {
      ExpectNoMarker();
      EXPECT_FALSE(hand().bmark);
    } else {
      ExpectMarkerOn(Slot(c.row, c.slot));
    }
  }
  table().player1istakaTop.Add(&okey);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(PreviewTest, PairPreviewPointsAtTheOkeyThatStandsForTheStone) {
  // Passing false opens the stones as pairs, which land in openTwinPerLst. Both okeys below are
  // set up as red 5, and the test expects the one in row 2 to be chosen over row 3.
  Open(Meld({&Take(kBlue, 1), &Take(kBlue, 1, 2)}), false);
  Open(Meld({&Take(kRed, 9), &Okey(5, kRed, 1)}), false);
  Open(Meld({&Take(kYellow, 3), &Okey(5, kRed, 2)}), false);
  Stone& red = Take(kRed, 5);
  Stone& yellow = Take(kYellow, 4);
  layOff().ShoweHideAll();
  layOff().ShoweHideBookMarkTwin(red);
  ASSERT_NE(layOff().okGoChange, nullptr);
  EXPECT_TRUE(table().openTwinPerLst[2].Contains(layOff().okGoChange));
  EXPECT_TRUE(arrow().activeSelf());
  EXPECT_FALSE(bookmark().activeSelf());
  EXPECT_EQ(At(arrow()), (At(*layOff().okGoChange) + Vector3{0.0f, 1.5f, -0.1f}));
  // No okey stands for yellow 4. The call itself must clear the earlier choice, as no ShoweHideAll
  // comes in between.
  layOff().ShoweHideBookMarkTwin(yellow);
  EXPECT_EQ(layOff().okGoChange, nullptr);
  table().player1istakaTop.AddRange({&red, &yellow});
  EXPECT_TRUE(NothingFailed());
}

class PairSwapTest : public PreviewTest {
 protected:
  void SetUp() override {
    okey = &Okey(5, kRed);
    Open(Meld({&Take(kRed, 5, 2), okey}), false);
    Open(Meld({&Take(kRed, 1), &Take(kRed, 1, 2)}), false);
    Open(Meld({&Take(kRed, 2), &Take(kRed, 2, 2)}), false);
    red = &Take(kRed, 5);
    OnRack(*red, -2.0f);
    OnRack(Take(kBlue, 1), 0.0f);
  }
  // Runs the steps of a drop but no preview, so AddStoneTwin works with whatever choice the last
  // ShoweHideBookMarkTwin left. pickedAtX is the rack position the stone was lifted from.
  void Drop(Stone& stone, float pickedAtX) {
    PickUp(stone, pickedAtX);
    layOff().DoTiwinLoopKill();
    layOff().ShoweHideAll();
    layOff().AddStoneTwin(stone, pickedAtX);
  }
  Stone* okey = nullptr;
  Stone* red = nullptr;
};

TEST_F(PairSwapTest, TheStoneTakesTheOkeysPlaceAndTheOkeyItsRackSlot) {
  const Vector3 okeyPlace = At(*okey);
  layOff().ShoweHideBookMarkTwin(*red);
  Drop(*red, -2.0f);
  // The lists have changed as soon as the drop returns; the positions are compared only after
  // Settle, when the stones have stopped moving.
  EXPECT_TRUE(table().player1istakaTop.Contains(okey));
  EXPECT_FALSE(table().player1istakaTop.Contains(red));
  EXPECT_TRUE(table().openTwinPerLst[1].Contains(red));
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  Settle();
  EXPECT_EQ(At(*red), okeyPlace);
  EXPECT_EQ(At(*okey), RackSlotAt(-2.0f).transform().position());
  ExpectTableAtRest();
}

TEST_F(PairSwapTest, OutOfTurnOrWithoutAChoiceTheStoneFliesBack) {
  layOff().ShoweHideBookMarkTwin(*red);
  // The choice was made while it was still the player's turn, so only the changed order can make
  // this drop fail.
  StartTheGame::startTheGame->order = 3;
  Drop(*red, -2.0f);
  EXPECT_FALSE(NotificationManager::notificationManager->tx.empty());
  Settle();
  StartTheGame::startTheGame->order = 1;
  Stone& seven = Take(kRed, 7);
  OnRack(seven, 6.0f);
  // No okey stands for red 7, so this preview replaces the choice made for red 5 with none.
  layOff().ShoweHideBookMarkTwin(seven);
  Drop(*red, -2.0f);
  Settle();
  EXPECT_TRUE(table().openTwinPerLst[1].Contains(okey));
  EXPECT_TRUE(table().player1istakaTop.Contains(red));
  ExpectTableAtRest();
}

// The choice of an earlier preview must not swap a stone it was not made
// for, nor an okey already swapped out.
TEST_F(PairSwapTest, AStaleChoiceSwapsNothing) {
  layOff().ShoweHideBookMarkTwin(*red);
  Stone& other = Take(kYellow, 8);
  OnRack(other, 4.0f);
  Drop(other, 4.0f);
  Settle();
  EXPECT_TRUE(table().openTwinPerLst[1].Contains(okey));
  EXPECT_TRUE(table().player1istakaTop.Contains(&other));

  // The choice made for red 5 outlives the refused drop of yellow 8, so this drop swaps without a
  // new preview.
  Drop(*red, -2.0f);
  Settle();
  ASSERT_TRUE(table().openTwinPerLst[1].Contains(red));
  // A drop with no new preview after the swap: the okey, back on the rack,
  // is not taken again.
  Drop(*okey, -2.0f);
  Settle();
  EXPECT_TRUE(table().player1istakaTop.Contains(okey));
  ExpectTableAtRest();
}

}  // namespace
}  // namespace okey::testing
