/*
 * Checks the search for free rack slots, the two resets of slots and plates, and the depths given
 * to a discard pile. For the table's rows and pair columns, ShiftBothSidesSixTimes brings them out
 * of place, ResetWayRowPoints sets them back, and ExpectTableSlotsAtStart works the expected
 * places out from the layout constants. Tests of single changes first reset twice, so that the
 * next reset could pass over what it thinks untouched. The discard pile tests stand apart: they
 * look at z, and check that x and y are kept.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/camera.h"
#include "scenes/table_layout.h"
#include "support/table_fixture.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Vector3;

class WayPointsTest : public testing::TableTest {
 protected:
  // Steps from where the object is now, so repeated calls add up.
  void Move(GameObject& object, const Vector3& by) {
    object.transform().SetPosition(object.transform().position() + by);
  }

  // What six extension melds and six extension pairs a side do to the
  // slots and plates, plus a few slots left "Full" and plates shown.
  void ShiftBothSidesSixTimes() {
    WayPoints& w = slots();
    for (int shift = 0; shift < layout::kMaxShifts; ++shift) {
      for (int n = 1; n <= 24; ++n) {
        // Rows 1 to 6 and the odd rows from 13 on lie on the left, twelve in all; 7 to 12 and the
        // even rows from 14 on lie on the right. So 5 and 13 go left, 8 and 24 right.
        const bool left = n <= 6 || (n > 12 && n % 2 == 1);
        for (GameObject* slot : w.wpRow[n]) Move(*slot, left ? layout::kLeftRowShift : layout::kRightRowShift);
      }
      for (GameObject* plate : w.wpRow1BgLeftLst) Move(*plate, layout::kLeftRowShift);
      for (GameObject* plate : w.wpRow1BgRightLst) Move(*plate, layout::kRightRowShift);
      // Rows and pair columns are numbered from 1, while the plate lists start at 0.
      for (int k = 1; k <= 12; ++k) {
        for (GameObject* slot : w.wpCollumLeft[k]) Move(*slot, layout::kLeftPairShift);
        for (GameObject* slot : w.wpCollumRight[k]) Move(*slot, layout::kRightPairShift);
      }
      for (auto [plates, step] : {std::pair{&w.wpCollumLeftBgLst, layout::kLeftPairShift},
                                  std::pair{&w.wpCollumRightBgLst, layout::kRightPairShift}}) {
        for (GameObject* plate : *plates) {
          Move(*plate, step);
          // The plate widens by 0.015 a shift, 0.09 over six, while y and z are set to fixed
          // values. The reset therefore has a scale to undo as well as a place.
          plate->transform().SetLocalScale({plate->transform().localScale().x + 0.015f, 1, 0.15f});
          plate->SetActive(true);
        }
      }
    }
    // One taken slot for each kind of group: a left row, a right row, a left pair and a right
    // pair. Index 12 is the last slot of its row.
    w.wpRow[3][5]->tag = "Full";
    w.wpRow[24][12]->tag = "Full";
    w.wpCollumLeft[7][1]->tag = "Full";
    w.wpCollumRight[12][0]->tag = "Full";
  }

  // Expected places come from the layout constants and not from the starts kept in WayPoints, so a
  // start that was changed by mistake shows up too.
  void ExpectTableSlotsAtStart() {
    WayPoints& w = slots();
    for (int j = 0; j < 12; ++j) {
      for (auto [rows, x, plates] : {std::tuple{&kLeftSideRows, layout::kLeftRowX, &w.wpRow1BgLeftLst},
                                     std::tuple{&kRightSideRows, layout::kRightRowX, &w.wpRow1BgRightLst}}) {
        // j counts lines down the table and the side's array gives the row number on that line, as
        // row numbers do not run straight down one side.
        const int n = (*rows)[static_cast<std::size_t>(j)];
        const float y = layout::kFirstRowY - layout::kRowStepY * static_cast<float>(j);
        for (int i = 0; i < 13; ++i) {
          EXPECT_EQ(w.wpRow[n][i]->transform().position(), (Vector3{x + static_cast<float>(i), y, layout::kRowZ}))
              << "row " << n << " slot " << i;
          EXPECT_EQ(w.wpRow[n][i]->tag, "Empty");
        }
        // The 13 slots span x to x + 12, so the plate's middle is at x + 6. Its visibility and
        // scale are not checked, because the reset leaves those of row plates alone.
        EXPECT_EQ((*plates)[j]->transform().position(), (Vector3{x + 6, y, layout::kRowZ}));
      }
    }
    for (int k = 1; k <= 12; ++k) {
      // Column 1 lies on the first line, so column k is k - 1 steps down and its plate is at index
      // k - 1.
      const float y = layout::kFirstPairY - layout::kPairStepY * static_cast<float>(k - 1);
      for (auto [columns, x, plates] : {std::tuple{&w.wpCollumLeft, layout::kLeftPairX, &w.wpCollumLeftBgLst},
                                        std::tuple{&w.wpCollumRight, layout::kRightPairX, &w.wpCollumRightBgLst}}) {
        const SlotList& column = (*columns)[k];
        EXPECT_EQ(column[0]->transform().position(), (Vector3{x, y, layout::kPairZ}));
        EXPECT_EQ(column[1]->transform().position(), (Vector3{x + 1, y, layout::kPairZ}));
        EXPECT_EQ(column[0]->tag, "Empty");
        EXPECT_EQ(column[1]->tag, "Empty");
        GameObject& plate = *(*plates)[k - 1];
        // Halfway between the pair's two slots at x and x + 1.
        EXPECT_EQ(plate.transform().position(), (Vector3{x + 0.5f, y, layout::kPairZ}));
        EXPECT_EQ(plate.transform().localScale(), layout::kColumnPlateScale);
        EXPECT_FALSE(plate.activeSelf());
      }
    }
  }
};

TEST_F(WayPointsTest, FreeSlotMustLieStrictlyRightOfX) {
  WayPoints& w = slots();
  // With the rack full but for two known slots, an answer of true can come from just one place in
  // each row.
  for (GameObject* slot : w.wpTopList) slot->tag = "Full";
  for (GameObject* slot : w.wpBottomList) slot->tag = "Full";
  w.wpTopList[14]->tag = "Empty";     // x 5
  w.wpBottomList[18]->tag = "Empty";  // x 9, the last slot
  struct Case {
    float x;
    bool top;
    bool bottom;
  };
  // At 5.0 the free upper slot lies on x itself and does not count, while at 4.99 it does. The
  // lower row answers the same way at its last slot: 8.0 finds it, 9.0 does not.
  const Case cases[] = {{5.0f, false, true}, {4.99f, true, true},  {-9.0f, true, true}, {-100.0f, true, true},
                        {8.0f, false, true}, {9.0f, false, false}, {9.5f, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(w.isEmptyTop(c.x), c.top) << c.x;
    EXPECT_EQ(w.isEmptyBottom(c.x), c.bottom) << c.x;
  }
  w.wpTopList[14]->tag = "Full";
  EXPECT_FALSE(w.isEmptyTop(-100.0f));
  // The count starts afresh with a search; otherwise the free slots found by the earlier calls
  // would still be in it.
  EXPECT_EQ(w.cnt, 0);
  w.ResetWayPoints();
  EXPECT_TRUE(w.isEmptyTop(0.0f));
  // The upper row is free again, and the slots strictly right of 0 are those at 1 to 9, which
  // makes nine. The slot at 0 is left out.
  EXPECT_EQ(w.cnt, 9);
}

TEST_F(WayPointsTest, ResetWayPointsFreesTheRackWithoutMovingStones) {
  ResetTable();
  Stone* stone = table().red1[0];
  // The stone lies exactly on the first upper slot. That slot is still marked free by the reset,
  // so from then on the tags no longer tell where stones lie.
  stone->transform().SetPosition({-9, -0.5f, -0.3f});
  slots().wpTopList[0]->tag = "Full";
  slots().wpBottomList[7]->tag = "Full";
  slots().ResetWayPoints();
  for (GameObject* slot : slots().wpTopList) EXPECT_EQ(slot->tag, "Empty");
  for (GameObject* slot : slots().wpBottomList) EXPECT_EQ(slot->tag, "Empty");
  EXPECT_EQ(stone->transform().position(), (Vector3{-9, -0.5f, -0.3f}));
  EXPECT_EQ(slots().wpTopList[0]->transform().position(), (Vector3{-9, -0.5f, -0.3f}));
}

TEST_F(WayPointsTest, ResetWayRowPointsUndoesSixShiftsOfBothSides) {
  // Shows that the table starts in the expected state, so the same check after the shifts proves a
  // way back and not a first arrival.
  ExpectTableSlotsAtStart();
  ShiftBothSidesSixTimes();
  slots().ResetWayRowPoints();
  ExpectTableSlotsAtStart();
  EXPECT_TRUE(NothingFailed());
}

// For row plates the reset restores the place alone, unlike pair plates, whose scale and
// visibility it sets back as well.
TEST_F(WayPointsTest, ResetWayRowPointsLeavesRowPlatesVisibilityAndScale) {
  GameObject& plate = *slots().wpRow1BgRightLst[3];
  plate.SetActive(false);
  plate.transform().SetLocalScale({2, 2, 2});
  slots().ResetWayRowPoints();
  EXPECT_FALSE(plate.activeSelf());
  EXPECT_EQ(plate.transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(WayPointsTest, AMissingPlateStopsTheResetWithTheRowsAlreadyBack) {
  ShiftBothSidesSixTimes();
  // The last right plate goes, so the reset fails when it comes to it. By then the rows are free
  // and the left pair slots are in place, but the left plates are still shown: they are hidden in
  // a later step.
  slots().wpCollumRightBgLst.RemoveAt(11);
  slots().ResetWayRowPoints();
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(slots().wpRow[24][12]->tag, "Empty");
  EXPECT_EQ(slots().wpCollumLeft[12][0]->transform().position(),
            (Vector3{layout::kLeftPairX, layout::kFirstPairY - 11 * layout::kPairStepY, layout::kPairZ}));
  EXPECT_TRUE(slots().wpCollumLeftBgLst[0]->activeSelf());
}

// A reset passes over slots and plates that nothing touched since the last
// one: every kind of touch in between must still be undone by the next.
TEST_F(WayPointsTest, EachTouchSinceTheLastResetIsUndoneByTheNext) {
  struct Case {
    const char* touch;
    // Run between two resets, so it takes the slots as an argument and does its work only when
    // called.
    std::function<void(WayPoints&)> apply;
  };
  const Case cases[] = {
      {"a row slot moved", [](WayPoints& w) { w.wpRow[4][6]->transform().SetPosition({1, 2, 3}); }},
      {"a row slot freed of its tag", [](WayPoints& w) { w.wpRow[9][0]->tag = "Full"; }},
      {"a row slot given another slot's tag", [](WayPoints& w) {
         // The tag is copied from another slot's tag instead of from a literal, and the copy must
         // count as a change of the slot in row 11 as well.
         w.wpRow[10][3]->tag = "Full";
         w.wpRow[11][12]->tag = w.wpRow[10][3]->tag;
       }},
      {"a row slot's tag cleared", [](WayPoints& w) { w.wpRow[12][1]->tag.clear(); }},
      {"a row slot rescaled", [](WayPoints& w) { w.wpRow[13][2]->transform().SetLocalScale({2, 2, 2}); }},
      {"two slots of a row swapped in it", [](WayPoints& w) { std::swap(w.wpRow[15][0], w.wpRow[15][1]); }},
      {"a pair slot moved", [](WayPoints& w) { w.wpCollumLeft[3][1]->transform().SetPosition({0, 0, 0}); }},
      {"a pair slot taken", [](WayPoints& w) { w.wpCollumRight[8][0]->tag = "Full"; }},
      {"the two slots of a pair swapped", [](WayPoints& w) {
         // A swap changes the list and neither of the slots, so nothing on the objects themselves
         // tells the reset that they now stand in each other's place.
         std::swap(w.wpCollumRight[2][0], w.wpCollumRight[2][1]);
       }},
      {"a pair plate moved", [](WayPoints& w) { w.wpCollumLeftBgLst[5]->transform().SetPosition({0, 0, 0}); }},
      {"a pair plate grown", [](WayPoints& w) { w.wpCollumRightBgLst[0]->transform().SetLocalScale({1, 1, 1}); }},
      {"a pair plate shown", [](WayPoints& w) { w.wpCollumRightBgLst[6]->SetActive(true); }},
      {"two pair plates swapped", [](WayPoints& w) {
         std::swap(w.wpCollumLeftBgLst[0], w.wpCollumLeftBgLst[1]);
       }},
      {"a row plate moved", [](WayPoints& w) { w.wpRow1BgRightLst[11]->transform().SetPosition({0, 0, 0}); }},
      {"two row plates swapped", [](WayPoints& w) { std::swap(w.wpRow1BgLeftLst[2], w.wpRow1BgLeftLst[3]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touch);
    // The first reset clears what the round before left, and the second finds nothing touched. The
    // change then meets a reset that has reason to pass things over.
    slots().ResetWayRowPoints();
    slots().ResetWayRowPoints();
    c.apply(slots());
    slots().ResetWayRowPoints();
    ExpectTableSlotsAtStart();
  }
  EXPECT_TRUE(NothingFailed());
}

// A slot or plate under a parent moves with it, which its own transform
// does not count: the reset must set it each time.
TEST_F(WayPointsTest, ASlotUnderAParentIsPlacedAgainAfterTheParentMoved) {
  WayPoints& w = slots();
  const struct {
    const char* what;
    GameObject* object;
  } cases[] = {{"a row slot", w.wpRow[7][4]},
               {"a pair slot", w.wpCollumRight[5][1]},
               {"a pair plate", w.wpCollumLeftBgLst[9]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& holder = scene().CreateObject("holder");
    GameObject& slot = *c.object;
    // Read while the slot is still free of a parent, as the place it must come back to.
    const Vector3 start = slot.transform().position();
    slot.transform().SetParent(&holder.transform());
    w.ResetWayRowPoints();
    w.ResetWayRowPoints();
    // The slot is carried along by the holder, with no call on the slot itself that could be
    // noticed.
    holder.transform().SetPosition({5, 5, 5});
    EXPECT_NE(slot.transform().position(), start);
    w.ResetWayRowPoints();
    // Set through the parent, as near as its offset rounds.
    EXPECT_LT((slot.transform().position() - start).Length(), 1e-5f);
  }
  EXPECT_TRUE(NothingFailed());
}

// A slot given a collider after its row or the pair columns began to hear
// its changes keeps its hooks for the ray casts: its group is read object
// by object from then on, and casts still find the slot where it moved.
TEST_F(WayPointsTest, ASlotGivenAColliderIsStillSetBackAndCastsFindItWhereItMoved) {
  WayPoints& w = slots();
  const struct {
    const char* what;
    GameObject* slot;
  } cases[] = {{"a row slot", w.wpRow[8][3]}, {"a pair slot", w.wpCollumRight[4][0]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets the groups hook their slots first, as the case is about a collider that arrives
    // afterwards.
    w.ResetWayRowPoints();
    GameObject& slot = *c.slot;
    slot.collider = platform::BoxCollider{};
    // Runs along z through x 40 and y 40, well away from the slots' own places, so a hit there
    // means the slot was moved into its path.
    const platform::Ray ray{{40, 40, -50}, {0, 0, 1}};
    // The first round meets a group that has just been given a collider; the later ones check that
    // moves are still noticed once that has been dealt with.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      slot.transform().SetPosition({40, 40, 0});
      slot.tag = "Full";
      const std::optional<platform::RaycastHit> hit = platform::Physics::Raycast(ray);
      // Must stop here when nothing was hit, since the next line reads the result.
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->object, &slot);
      w.ResetWayRowPoints();
      ExpectTableSlotsAtStart();
      const std::optional<platform::RaycastHit> after = platform::Physics::Raycast(ray);
      // The ray may miss or meet something else, but not this slot: finding it here would mean
      // that the casts still knew its old place.
      EXPECT_TRUE(!after.has_value() || after->object != &slot);
    }
  }
  EXPECT_TRUE(NothingFailed());
}

// A slot listed in two groups (two rows, or a row and a pair column) tells
// its changes to the group that hooked it last, and the other group hooks
// it again: once it is left in one group alone, that group still sets it
// back.
TEST_F(WayPointsTest, ASlotListedInTwoGroupsIsSetBackByTheGroupItIsLeftIn) {
  WayPoints& w = slots();
  const struct {
    const char* what;
    // Points at the list's own cell, so that a case can put another slot in it and restore it
    // later. The lists must not grow or shrink meanwhile, or the pointers would be lost.
    GameObject** sharedAt;
    GameObject** spareAt;
  } cases[] = {{"two rows", &w.wpRow[5][0], &w.wpRow[6][0]},
               {"a row and a pair column", &w.wpRow[14][2], &w.wpCollumLeft[7][1]},
               {"a pair column and a row", &w.wpCollumRight[9][0], &w.wpRow[20][5]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* shared = *c.sharedAt;
    GameObject* spare = *c.spareAt;
    *c.spareAt = shared;
    // Both groups set the shared slot in turn here, so its place is not checked until it is back
    // in one group.
    for (int i = 0; i < 3; ++i) w.ResetWayRowPoints();
    *c.spareAt = spare;
    w.ResetWayRowPoints();
    ExpectTableSlotsAtStart();
    // The real test: this change has to reach the group the slot stayed in, even if the other one
    // was the last to hook it.
    shared->transform().SetPosition({1, 2, 3});
    shared->tag = "Full";
    w.ResetWayRowPoints();
    ExpectTableSlotsAtStart();
  }
  EXPECT_TRUE(NothingFailed());
}

// The rows' and columns' starts are what the reset works its places out
// from: after a start moved, its row or column follows it.
TEST_F(WayPointsTest, AMovedStartTakesItsRowColumnAndPlatesAlong) {
  WayPoints& w = slots();
  w.ResetWayRowPoints();
  // The row on the fifth line of the left side, which is why its plate below is the one at index
  // 4.
  const int row = kLeftSideRows[4];
  w.row[row].x += 2;
  w.collumRight[9].y -= 1;
  w.ResetWayRowPoints();
  for (int i = 0; i < 13; ++i) {
    // Compared with the moved start and not with the layout constants, which still describe the
    // old place.
    EXPECT_EQ(w.wpRow[row][i]->transform().position(),
              (Vector3{w.row[row].x + static_cast<float>(i), w.row[row].y, w.row[row].z}));
  }
  EXPECT_EQ(w.wpRow1BgLeftLst[4]->transform().position(), (Vector3{w.row[row].x + 6, w.row[row].y, w.row[row].z}));
  EXPECT_EQ(w.wpCollumRight[9][1]->transform().position(),
            (Vector3{w.collumRight[9].x + 1, w.collumRight[9].y, w.collumRight[9].z}));
  // Column 9 is counted from 1, so its plate is at index 8.
  EXPECT_EQ(w.wpCollumRightBgLst[8]->transform().position(),
            (Vector3{w.collumRight[9].x + 0.5f, w.collumRight[9].y, w.collumRight[9].z}));
  EXPECT_TRUE(NothingFailed());
}

class SetDiscarded1Test : public testing::TableTest {
 protected:
  // Puts the stones at z 7, a depth that none of the tests expects, so a stone that was passed
  // over stands out. Each has its own x, which shows whether it was shifted sideways. The stones
  // come from one default list, so count must not exceed its length.
  StoneList Pile(int count) {
    StoneList pile;
    for (int i = 0; i < count; ++i) {
      Stone* stone = table().defaultBlue1[i];
      stone->transform().SetPosition({static_cast<float>(i), 2.5f, 7.0f});
      pile.Add(stone);
    }
    return pile;
  }
  static std::vector<float> Depths(const StoneList& pile) {
    std::vector<float> z;
    for (const Stone* stone : pile) z.push_back(stone->transform().position().z);
    return z;
  }
};

TEST_F(SetDiscarded1Test, TopStoneInFrontThenTheOneUnderIt) {
  struct Case {
    int count;
    std::vector<float> depths;
  };
  // The stone added last is the top one and gets 0, the one before it 0.2, and those further down
  // share 0.3. One stone is simply the top, and an empty pile is left empty.
  const Case cases[] = {{0, {}}, {1, {0.0f}}, {2, {0.2f, 0.0f}}, {5, {0.3f, 0.3f, 0.3f, 0.2f, 0.0f}}};
  for (const Case& c : cases) {
    StoneList pile = Pile(c.count);
    SetDiscarded1::setDiscarded1->SetIt(pile);
    EXPECT_EQ(Depths(pile), c.depths) << c.count << " stones";
    for (int i = 0; i < pile.Count(); ++i) {
      EXPECT_EQ(pile[i]->transform().position().x, static_cast<float>(i));
      EXPECT_EQ(pile[i]->transform().position().y, 2.5f);
    }
  }
}

// A pile laid again at every discard, as play does, stands as one laid at
// once: the top and the one under it go back as the next stones come, and a
// top at -0 is brought to the table plane's 0.
TEST_F(SetDiscarded1Test, APileGrownStoneByStoneStandsAsOneLaidAtOnce) {
  StoneList all = Pile(5);
  StoneList pile;
  // The first stone goes from 0 to 0.2 and then to 0.3 as two more come, and stays there for the
  // rest.
  for (Stone* stone : all) {
    pile.Add(stone);
    SetDiscarded1::setDiscarded1->SetIt(pile);
  }
  EXPECT_EQ(Depths(pile), (std::vector<float>{0.3f, 0.3f, 0.3f, 0.2f, 0.0f}));
  all[4]->transform().SetPosition({4, 2.5f, -0.0f});
  SetDiscarded1::setDiscarded1->SetIt(pile);
  // The bits are compared because -0 and 0 are equal as floats, so an ordinary comparison would
  // pass even if the sign were left.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(pile[4]->transform().position().z), std::bit_cast<std::uint32_t>(0.0f));
  for (int i = 0; i < pile.Count(); ++i) EXPECT_EQ(pile[i]->transform().position().x, static_cast<float>(i));
}

TEST_F(SetDiscarded1Test, SetStoneBringsEveryStoneToTheTablePlane) {
  StoneList pile = Pile(4);
  // One stone starts in front of the table plane and the others behind it, so SetStone has to
  // bring them in from both sides.
  pile[2]->transform().SetPosition({2, 2.5f, -0.2f});
  SetDiscarded1::setDiscarded1->SetStone(pile);
  EXPECT_EQ(Depths(pile), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(pile[2]->transform().position().x, 2.0f);
}

}  // namespace
}  // namespace okey
