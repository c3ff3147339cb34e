#include <gtest/gtest.h>

#include "tablemelds/meld_grid.h"
#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

using platform::Vector3;

class GridTest : public MeldsTest {
 protected:
  StoneList RedRun(int from, int to, int copy = 1) {
    StoneList run;
    for (int n = from; n <= to; ++n) run.Add(&Take(kRed, n, copy));
    return run;
  }
  StoneList SetOf(int number, std::initializer_list<const char*> colours, int copy = 1) {
    StoneList set;
    for (const char* colour : colours) set.Add(&Take(colour, number, copy));
    return set;
  }
  std::vector<std::string> FullSlots(int row) {
    std::vector<std::string> names;
    for (const platform::GameObject* slot : slots().wpRow[row]) {
      if (slot->tag == kFull) names.push_back(slot->name);
    }
    return names;
  }
  Vector3 At(const Stone& stone) { return stone.transform().position(); }
  // Each shift adds its step once, as the table moves.
  static Vector3 Shifted(Vector3 start, const Vector3& step, int times) {
    for (int i = 0; i < times; ++i) start = start + step;
    return start;
  }
  Vector3 SlotAt(int row, int index) { return slots().wpRow[row][index]->transform().position(); }
};

TEST_F(GridTest, SlotsBelongToTheirSideWithTheirPlateAndColumn) {
  struct Case {
    int slot;
    bool left;
    int plate;
    bool extension;
  };
  const Case cases[] = {{1, true, 0, false},   {6, true, 5, false},   {7, false, 0, false},  {12, false, 5, false},
                        {13, true, 6, true},   {14, false, 6, true},  {15, true, 7, true},   {20, false, 9, true},
                        {23, true, 11, true},  {24, false, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(meld_grid::IsLeftSlot(c.slot), c.left);
    EXPECT_EQ(meld_grid::IsRightSlot(c.slot), !c.left);
    EXPECT_EQ(meld_grid::IsExtension(c.slot), c.extension);
    const SlotList& plates = c.left ? slots().wpRow1BgLeftLst : slots().wpRow1BgRightLst;
    EXPECT_EQ(&meld_grid::RowPlate(slots(), c.slot), plates[c.plate]);
    auto& columns = c.left ? slots().wpCollumLeft : slots().wpCollumRight;
    EXPECT_EQ(&meld_grid::PairColumn(slots(), c.slot), &columns[c.plate + 1]);
    const SlotList& columnPlates = c.left ? slots().wpCollumLeftBgLst : slots().wpCollumRightBgLst;
    EXPECT_EQ(&meld_grid::ColumnPlate(slots(), c.slot), columnPlates[c.plate]);
  }
}

TEST_F(GridTest, MeldsTakeTheLowestFreeSlotAndMarkTheirRowAtOnce) {
  ASSERT_TRUE(grid().AddIt(RedRun(5, 7), true));
  ASSERT_TRUE(grid().AddIt(SetOf(9, {kRed, kYellow, kBlue}), true));
  ASSERT_TRUE(grid().AddIt(SetOf(4, {kRed, kYellow, kBlue, kBlack}, 2), true));
  ASSERT_TRUE(grid().AddIt(RedRun(11, 13), true));
  // Marked before any stone flies.
  EXPECT_EQ(FullSlots(1), (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(FullSlots(2), (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_EQ(FullSlots(3), (std::vector<std::string>{"10", "11", "12", "13"}));
  EXPECT_EQ(FullSlots(4), (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_EQ(table().openPerLst[3].Count(), 4);
  Settle();
  // A set shows its list order from the left, starting at slot 10 (three
  // stones) or 9 (four).
  EXPECT_EQ(At(*table().openPerLst[2][0]), SlotAt(2, 10));
  EXPECT_EQ(At(*table().openPerLst[2][2]), SlotAt(2, 12));
  EXPECT_EQ(At(*table().openPerLst[3][0]), SlotAt(3, 9));
  EXPECT_EQ(At(*table().openPerLst[1][0]), SlotAt(1, 4));
  ExpectTableAtRest();
}

TEST_F(GridTest, AnOkeyStandingForOneLiesOnTheFirstSlot) {
  Stone& okey = Okey(1, kRed);
  Open(Meld({&okey, &Take(kRed, 2), &Take(kRed, 3)}));
  EXPECT_EQ(At(okey), SlotAt(1, 0));
  ExpectTableAtRest();
}

// Melds laid in one frame are re-laid in one step, each of their stones
// flying from then on, on both sides and whichever of them moves its side
// out.
TEST_F(GridTest, StonesFlyOnlyAfterTheSideIsRelaid) {
  for (const int melds : {1, 3, 7, 14}) {
    SCOPED_TRACE(melds);
    ResetTable();
    std::vector<Vector3> before;
    for (int n = 1; n <= melds; ++n) {
      const StoneList set = SetOf((n - 1) % 13 + 1, {kRed, kYellow, kBlue}, n <= 13 ? 1 : 2);
      for (const Stone* stone : set) before.push_back(At(*stone));
      ASSERT_TRUE(grid().AddIt(set, true));
    }
    const auto moved = [&] {
      std::vector<bool> each;
      std::size_t i = 0;
      for (int n = 1; n <= melds; ++n) {
        for (const Stone* stone : table().openPerLst[n]) each.push_back(At(*stone) != before[i++]);
      }
      return each;
    };
    runner.Advance(0.15);
    EXPECT_EQ(moved(), std::vector<bool>(before.size(), false));
    runner.Advance(0.1);
    EXPECT_EQ(moved(), std::vector<bool>(before.size(), true));
    Settle();
    ExpectTableAtRest();
    for (int n = 1; n <= 24; ++n) table().openPerLst[n].Clear();
    StoneManagerReset::stoneManagerReset->ResetIt();
  }
}

TEST_F(GridTest, SideShiftsOnFirstUseOfItsExtensionSlots) {
  struct Case {
    int melds;  // laid in one frame: slots 1..melds
    int leftShifts;
    int rightShifts;
  };
  const Case cases[] = {{12, 0, 0}, {13, 1, 0}, {14, 1, 1}, {16, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.melds);
    ResetTable();
    hand().arrowLeft->transform().SetPosition({-19.0f, 2.5f, 12.0f});
    hand().arrowLeft->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    hand().arrowRight->transform().SetPosition({19.0f, 2.5f, 12.0f});
    const Vector3 leftRow = slots().wpRow[1][0]->transform().position();
    const Vector3 rightRow = slots().wpRow[7][0]->transform().position();
    const Vector3 leftPlate = slots().wpRow1BgLeftLst[0]->transform().position();
    const Vector3 leftColumn = slots().wpCollumLeft[1][0]->transform().position();
    for (int n = 1; n <= c.melds; ++n) {
      const int number = (n - 1) % 13 + 1;
      ASSERT_TRUE(grid().AddIt(SetOf(number, {kRed, kYellow, kBlue}, n <= 13 ? 1 : 2), true));
    }
    Settle();
    const int l = c.leftShifts;
    const int r = c.rightShifts;
    EXPECT_EQ(slots().wpRow[1][0]->transform().position(), Shifted(leftRow, {-3.0f, 1.5f, 4.0f}, l));
    EXPECT_EQ(slots().wpRow[7][0]->transform().position(), Shifted(rightRow, {3.0f, 1.5f, 4.0f}, r));
    EXPECT_EQ(slots().wpRow1BgLeftLst[0]->transform().position(), Shifted(leftPlate, {-3.0f, 1.5f, 4.0f}, l));
    EXPECT_EQ(hand().arrowLeft->transform().position(), Shifted({-19.0f, 2.5f, 12.0f}, {-3.2f, 0.0f, 4.0f}, l));
    EXPECT_EQ(hand().arrowLeft->transform().localScale(), Shifted({1.5f, 1.5f, 1.0f}, {0.3f, 0.3f, 0.3f}, l));
    EXPECT_EQ(hand().arrowRight->transform().position(), Shifted({19.0f, 2.5f, 12.0f}, {3.2f, 0.0f, 4.0f}, r));
    // Runs and sets never move the pair columns.
    EXPECT_EQ(slots().wpCollumLeft[1][0]->transform().position(), leftColumn);
    ExpectTableAtRest();
    // Give the stones back so that the next case can take them again.
    for (int n = 1; n <= 24; ++n) table().openPerLst[n].Clear();
    StoneManagerReset::stoneManagerReset->ResetIt();
  }
}

TEST_F(GridTest, PairsLieCrossedOnTheirColumnWithItsPlateShown) {
  Stone& first = Take(kBlue, 7);
  Stone& second = Take(kBlue, 7, 2);
  ASSERT_TRUE(grid().AddIt(Meld({&first, &second}), false));
  const SlotList& column = slots().wpCollumLeft[1];
  EXPECT_EQ(column[0]->tag, kFull);
  EXPECT_EQ(column[1]->tag, kFull);
  EXPECT_TRUE(slots().wpCollumLeftBgLst[0]->activeSelf());
  Settle();
  EXPECT_EQ(At(first), column[1]->transform().position());
  EXPECT_EQ(At(second), (column[1]->transform().position() - Vector3{1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(table().openTwinPerLst[1].Count(), 2);
  ExpectTableAtRest();
}

TEST_F(GridTest, PairSlotThirteenShiftsOnlyTheLeftPairColumns) {
  for (int k = 1; k <= 13; ++k) {
    ASSERT_TRUE(grid().AddIt(Meld({&Take(kRed, k), &Take(kRed, k, 2)}), false));
  }
  const Vector3 row = slots().wpRow[1][0]->transform().position();
  const Vector3 column = slots().wpCollumLeft[1][0]->transform().position();
  const Vector3 rightColumn = slots().wpCollumRight[1][0]->transform().position();
  const Vector3 plate = slots().wpCollumLeftBgLst[0]->transform().position();
  const Vector3 plateScale = slots().wpCollumLeftBgLst[0]->transform().localScale();
  const Vector3 arrow = hand().arrowLeft->transform().position();
  Settle();
  EXPECT_EQ(slots().wpCollumLeft[1][0]->transform().position(), (column + Vector3{-0.8f, 1.5f, 4.0f}));
  EXPECT_EQ(slots().wpCollumRight[1][0]->transform().position(), rightColumn);
  EXPECT_EQ(slots().wpCollumLeftBgLst[0]->transform().position(), (plate + Vector3{-0.8f, 1.5f, 4.0f}));
  EXPECT_EQ(slots().wpCollumLeftBgLst[0]->transform().localScale(), (Vector3{plateScale.x + 0.015f, 1.0f, 0.15f}));
  EXPECT_EQ(slots().wpRow[1][0]->transform().position(), row);
  EXPECT_EQ(hand().arrowLeft->transform().position(), arrow);
  // The stones fly to the shifted places.
  EXPECT_EQ(At(*table().openTwinPerLst[13][0]), slots().wpCollumLeft[7][1]->transform().position());
  ExpectTableAtRest();
}

// A full grid lays nothing and says so, so that a caller can keep the
// stones it would otherwise have taken off its rack into no list.
TEST_F(GridTest, AFullGridRefusesTheMeldAndSaysSo) {
  for (int n = 1; n <= 24; ++n) {
    const int number = (n - 1) % 12 + 1;
    ASSERT_TRUE(grid().AddIt(SetOf(number, {kRed, kYellow, kBlue}, n <= 12 ? 1 : 2), true));
  }
  Settle();
  EXPECT_FALSE(grid().HasFreeSlot(true));
  EXPECT_TRUE(grid().HasFreeSlot(false));
  StoneList extra = {&Take(kBlack, 1), &Take(kBlack, 2), &Take(kBlack, 3)};
  EXPECT_FALSE(grid().AddIt(extra, true));
  Settle();
  for (Stone* stone : extra) {
    for (const StoneList& meld : table().openPerLst) EXPECT_FALSE(meld.Contains(stone));
  }
  table().player2istaka.AddRange(extra);
  ExpectTableAtRest();
}

// A stone taken back while still flying leaves its slot "Full"; the next
// re-lay of that side must neither read past the meld nor lay its stones on
// the wrong slots.
TEST_F(GridTest, ARelayMendsARowWithAStaleFullSlot) {
  Open(RedRun(3, 5));
  slots().wpRow[1][1]->tag = kFull;  // the slot named "2"
  Open(SetOf(8, {kRed, kYellow, kBlue}));
  EXPECT_EQ(FullSlots(1), (std::vector<std::string>{"3", "4", "5"}));
  ExpectTableAtRest();
}

TEST_F(GridTest, AMeldLaidWhileAnEarlierRelayIsPendingFliesWithIt) {
  ASSERT_TRUE(grid().AddIt(RedRun(5, 7), true));
  runner.Advance(0.1);
  ASSERT_TRUE(grid().AddIt(RedRun(1, 3, 2), true));
  runner.Advance(0.15);
  // The first re-lay already carries the second meld.
  EXPECT_NE(At(*table().openPerLst[2][0]), table().wpStones->transform().position());
  Settle();
  ExpectTableAtRest();
}


// A stone off every slot of a row is found on the slot it was last sent to,
// whichever slot that is by now; a stone of another scene with the same id
// keeps its own, whichever of the two was sent first.
TEST_F(GridTest, AStoneOffTheSlotsIsFoundOnTheSlotItWasLastSentTo) {
  const SlotList& row = slots().wpRow[1];
  const SlotList& otherRow = slots().wpRow[2];
  const Vector3 offTheSlots{100.5f, 50.0f, 0.0f};
  for (const bool lastingFirst : {false, true}) {
    SCOPED_TRACE(lastingFirst);
    Stone& stone = Take(kRed, lastingFirst ? 5 : 4);
    Stone* lasting = &engine.lastingScene().CreateObject("lasting");
    while (lasting->id() < stone.id()) lasting = &engine.lastingScene().CreateObject("lasting");
    ASSERT_EQ(lasting->id(), stone.id());
    Stone& first = lastingFirst ? *lasting : stone;
    Stone& second = lastingFirst ? stone : *lasting;

    for (Stone* each : {&first, &second}) each->transform().SetPosition(offTheSlots);
    grid().FlyToSlot(first, *row[3], 1.0f);
    EXPECT_EQ(grid().SlotOf(first, row), row[3]);
    EXPECT_EQ(grid().SlotOf(second, row), nullptr);
    grid().FlyToSlot(second, *row[7], 1.0f);
    grid().FlyToSlot(first, *row[5], 1.0f);
    for (Stone* each : {&first, &second}) each->transform().SetPosition(offTheSlots);
    EXPECT_EQ(grid().SlotOf(first, row), row[5]);
    EXPECT_EQ(grid().SlotOf(second, row), row[7]);
    grid().FlyToSlot(second, *row[8], 1.0f);
    second.transform().SetPosition(offTheSlots);
    EXPECT_EQ(grid().SlotOf(second, row), row[8]);
    EXPECT_EQ(grid().SlotOf(first, row), row[5]);
    // A row without the slot it was sent to finds it by its place alone.
    EXPECT_EQ(grid().SlotOf(first, otherRow), nullptr);
    KillStoneMove(first);
    KillStoneMove(second);
  }
}

}  // namespace
}  // namespace okey::testing
