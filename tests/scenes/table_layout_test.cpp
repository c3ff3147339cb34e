/*
 * Checks by calculation that the table's layout works on five screen shapes: stones dropped over a
 * spot land in the right zone, and nothing in use overlaps or leaves the view. SetUp derives the
 * pulled-back camera view for the aspect ratio under test. The helpers read slot positions from
 * the scene, add the shifts arithmetically and leave the scene as it is. Tests then either carry a
 * position to the depth of a held stone and ask for its drop zone, or project it to a screen
 * rectangle and compare gaps. Most of them repeat this for each reachable pair of left and right
 * shifts.
 */
#include "scenes/table_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "support/table_fixture.h"
#include "table_view.h"

namespace okey {
namespace {

using platform::Vector3;
using testing::kLift;
using testing::kReachableShifts;
using testing::Rect;
using testing::ScreenRect;
using testing::Shifts;
using testing::View;
using testing::Zone;

struct Aspect {
  const char* name;
  double ratio;
  float pulledBackZ;  // where the camera ends after its pull-back
  bool phone;
};

// GoogleTest finds this overload by the type's namespace and uses it to show the parameter;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Aspect& aspect, std::ostream* out) { *out << aspect.name; }

// The narrower the screen, the further back the camera has to go to see the left edge: -12.6 at
// 4:3 against -9.9 from 16:9 on, where the end position no longer changes.
const Aspect kAspects[] = {{"4:3", 4.0 / 3.0, -12.6f, false},
                           {"16:10", 16.0 / 10.0, -10.6f, false},
                           {"16:9", 16.0 / 9.0, -9.9f, true},
                           {"19.5:9", 19.5 / 9.0, -9.9f, true},
                           {"21:9", 21.0 / 9.0, -9.9f, true}};

// The depth of a stone lifted from the rack, from the pile's front and from
// the top of seat 4's discard pile.
constexpr double kRackLiftZ = layout::kRackZ - kLift;
constexpr double kPileLiftZ = -0.2 - kLift;
constexpr double kLeftDiscardLiftZ = 0.0 - kLift;

class TableLayoutTest : public testing::TableTest, public ::testing::WithParamInterface<Aspect> {
 protected:
  void SetUp() override { view_ = testing::PulledBackView(GetParam().ratio); }

  const View& view() const { return view_; }

  // Rows up to 6 are on the left and 7 to 12 on the right; after that odd rows are left and even
  // ones right, so 13 is left and 14 right.
  bool IsLeft(int row) const { return row <= 6 || (row > 12 && row % 2 == 1); }
  const std::array<int, 12>& SideRows(bool left) const { return left ? kLeftSideRows : kRightSideRows; }

  // A side's rows holding melds when it has shifted s times: 6 + s of them.
  std::vector<int> RowsInUse(bool left, int s) const {
    // The side's list is in order of use, so a shift brings the next row into play: with s = 2 the
    // first 8 entries are taken. The list has 12, so s must not exceed 6.
    const auto& order = SideRows(left);
    return {order.begin(), order.begin() + 6 + s};
  }
  // The scene's slots are taken to be in their unshifted places; s steps of the side's shift are
  // added to copies of their positions. Calling this after the slots had really moved would count
  // the shift twice.
  std::vector<Vector3> RowSlots(int row, int s) {
    const Vector3 step = IsLeft(row) ? layout::kLeftRowShift : layout::kRightRowShift;
    std::vector<Vector3> out;
    for (platform::GameObject* slot : slots().wpRow[row])
      out.push_back(testing::Shifted(slot->transform().position(), step, s));
    return out;
  }
  std::vector<Vector3> PairSlots(bool left, int column, int s) {
    // Columns are counted from 1 by the callers, and a column's first two slots make the pair.
    const SlotList& slotList = left ? slots().wpCollumLeft[column] : slots().wpCollumRight[column];
    const Vector3 step = left ? layout::kLeftPairShift : layout::kRightPairShift;
    return {testing::Shifted(slotList[0]->transform().position(), step, s),
            testing::Shifted(slotList[1]->transform().position(), step, s)};
  }
  // The name must belong to an object in the scene, as the result of Find is used directly.
  Vector3 At(const char* name) { return scene().Find(name)->transform().position(); }

  Rect StoneRect(const Vector3& p) const { return ScreenRect(view_, p, layout::kStoneWidth, layout::kStoneHeight); }
  Rect RowRect(int row, int s) {
    const auto slotsOfRow = RowSlots(row, s);
    // Starting from the first slot avoids stretching the union to some default rectangle; the row
    // must therefore have at least one slot.
    Rect r = StoneRect(slotsOfRow[0]);
    for (const Vector3& p : slotsOfRow) r = r.Union(StoneRect(p));
    return r;
  }
  Rect PairRect(bool left, int column, int s) {
    const auto pair = PairSlots(left, column, s);
    return StoneRect(pair[0]).Union(StoneRect(pair[1]));
  }
  std::map<std::string, Rect> RowRects(Shifts st) {
    std::map<std::string, Rect> out;
    for (bool left : {true, false}) {
      for (int row : RowsInUse(left, left ? st.left : st.right))
        out["row " + std::to_string(row)] = RowRect(row, left ? st.left : st.right);
    }
    return out;
  }
  std::map<std::string, Rect> PairRects(Shifts st) {
    std::map<std::string, Rect> out;
    for (bool left : {true, false}) {
      const int s = left ? st.left : st.right;
      for (int k = 1; k <= 6 + s; ++k) out[(left ? "pair L" : "pair R") + std::to_string(k)] = PairRect(left, k, s);
    }
    return out;
  }
  // What sits on the table plane and the rack, never moved by a shift.
  std::map<std::string, Rect> FixedRects() {
    std::map<std::string, Rect> out;
    // Both rack rows are merged into one rectangle, so the gaps between their slots count as rack
    // too.
    Rect rack = StoneRect(slots().wpTopList[0]->transform().position());
    for (SlotList* row : {&slots().wpTopList, &slots().wpBottomList}) {
      for (platform::GameObject* slot : *row) rack = rack.Union(StoneRect(slot->transform().position()));
    }
    out["rack"] = rack;
    for (const char* spot :
         {"wpDiscardedP1", "wpDiscardedP2", "wpDiscardedP3", "wpDiscardedP4", "WpindicatorStone", "wpStones"}) {
      // The spots are measured a fifth larger than a stone in each direction, which makes the
      // overlap checks demand some room around them.
      out[spot] = ScreenRect(view_, At(spot), layout::kStoneWidth * 1.2, layout::kStoneHeight * 1.2);
    }
    return out;
  }

 private:
  // A starting value that SetUp replaces before a test body runs.
  View view_{layout::kCameraStart, layout::kCameraFieldOfView, 1.0};
};

TEST_P(TableLayoutTest, CameraPullsBackUntilTheLeftEdgeIsInView) {
  EXPECT_TRUE(view().InView(layout::kLeftEdgeMarker));
  EXPECT_NEAR(view().cz, GetParam().pulledBackZ, 0.01);
  const platform::GameObject* camera = scene().Find("Main Camera");
  ASSERT_NE(camera, nullptr);
  // The pull-back is worked out in the view alone; the scene's camera object must still stand at
  // its starting place.
  EXPECT_EQ(camera->transform().position(), layout::kCameraStart);
}

TEST_P(TableLayoutTest, AStoneHeldOverARackSlotLandsOnThatSlot) {
  for (auto [row, want] :
       {std::pair{&slots().wpTopList, Zone::RackTop}, std::pair{&slots().wpBottomList, Zone::RackBottom}}) {
    for (platform::GameObject* slot : *row) {
      const Vector3 p = slot->transform().position();
      for (double heldZ : {kRackLiftZ, kPileLiftZ, kLeftDiscardLiftZ}) {
        // A held stone floats nearer to the camera than the slot it appears to cover. Reproject
        // finds the point at the held depth that looks the same on screen, and the drop is judged
        // by that point's x and y. Rounding its x must give back exactly the slot's x, for stones
        // lifted from the rack, the pile or the left discard.
        const Vector3 q = view().Reproject(p, heldZ);
        EXPECT_EQ(testing::DropZone(q.x, q.y), want) << "slot x " << p.x << " held at z " << heldZ;
        EXPECT_EQ(testing::Round(q.x), p.x) << "slot x " << p.x << " held at z " << heldZ;
      }
    }
  }
}

TEST_P(TableLayoutTest, SpotsTakeTheirDropsAnywhereOverTheirStone) {
  struct Case {
    const char* spot;
    Zone want;
    double heldZ;
    bool wholeStone;
  };
  const Case cases[] = {{"wpDiscardedP1", Zone::OwnDiscard, kRackLiftZ, true},
                        {"wpDiscardedP4", Zone::LeftDiscard, kRackLiftZ, true},
                        {"wpDiscardedP4", Zone::LeftDiscard, kLeftDiscardLiftZ, true},
                        {"WpindicatorStone", Zone::Indicator, kRackLiftZ, true},
                        // A pile stone let go on the pile meets no zone and comes back.
                        {"wpStones", Zone::None, kPileLiftZ, false}};
  for (const Case& c : cases) {
    const Vector3 centre = At(c.spot);
    // With wholeStone the nine offsets are the stone's centre, edge middles and corners. Without
    // it dx and dy are 0 and the nine tries fall on the centre.
    const double dx = c.wholeStone ? layout::kStoneWidth / 2 : 0;
    const double dy = c.wholeStone ? layout::kStoneHeight / 2 : 0;
    for (double ox : {-dx, 0.0, dx}) {
      for (double oy : {-dy, 0.0, dy}) {
        const Vector3 p{static_cast<float>(centre.x + ox), static_cast<float>(centre.y + oy), centre.z};
        const Vector3 q = view().Reproject(p, c.heldZ);
        EXPECT_EQ(testing::DropZone(q.x, q.y), c.want) << c.spot << " offset " << ox << "," << oy;
      }
    }
  }
}

TEST_P(TableLayoutTest, RowBandsOfASideNeverMeet) {
  for (bool left : {true, false}) {
    const auto& rows = SideRows(left);
    for (std::size_t a = 0; a < rows.size(); ++a) {
      for (std::size_t b = a + 1; b < rows.size(); ++b) {
        // Shift 0 is enough, since a shift moves the rows of a side by the same step and keeps
        // their distances. A band reaches kRowBand above and below its row, so rows twice that
        // apart cannot share a pointer position.
        const double apart = std::abs(RowSlots(rows[a], 0)[0].y - RowSlots(rows[b], 0)[0].y);
        EXPECT_GE(apart, 2 * testing::kRowBand) << "rows " << rows[a] << " and " << rows[b];
      }
    }
  }
}

// The finger level with a row (pointer on it): each slot's x seen from the
// rack's depth is where the drop lands. A slot may miss its zone (the stone
// only comes back) but never reach another one.
TEST_P(TableLayoutTest, RowSlotsProjectIntoTheirSideOrNowhere) {
  const bool phone = GetParam().phone;
  for (const Shifts& st : kReachableShifts) {
    for (bool left : {true, false}) {
      const int s = left ? st.left : st.right;
      const Zone want = left ? Zone::MeldLeft : Zone::MeldRight;
      for (int row : RowsInUse(left, s)) {
        const auto rowSlots = RowSlots(row, s);
        const double finger = testing::FingerForPointer(view(), rowSlots[0].y, st.right);
        int inZone = 0;
        for (std::size_t i = 0; i < rowSlots.size(); ++i) {
          // AtDepth wants the distance from the camera, not a world z, so the camera's z is
          // subtracted: with the camera at -9.9 the distance is kRackLiftZ + 9.9.
          const Vector3 q = view().AtDepth(view().Project(rowSlots[i]).x, finger, kRackLiftZ - view().cz);
          if (testing::ReachesZone(want, q.x, q.y)) {
            ++inZone;
          } else {
            EXPECT_EQ(testing::DropZone(q.x, q.y), Zone::None)
                << "shifts L" << st.left << "R" << st.right << " row " << row << " slot " << i;
          }
        }
        // Most of a row reaches its zone: 9 of 13 on phones, 7 on the
        // wider tablets' pulled-back view.
        EXPECT_GE(inZone, phone ? 9 : 7) << "shifts L" << st.left << "R" << st.right << " row " << row;
      }
    }
  }
}

// Over the whole band of a row, the stone is inside the table zones' y, the
// finger on screen, and the row search answers that row.
TEST_P(TableLayoutTest, EveryRowBandSelectsItsRow) {
  for (const Shifts& st : kReachableShifts) {
    for (bool left : {true, false}) {
      const int s = left ? st.left : st.right;
      const std::vector<int> used = RowsInUse(left, s);
      for (int row : used) {
        const double y0 = RowSlots(row, s)[0].y;
        // Samples run from -0.9 to 0.9 of the band. The ends are left out because the search below
        // compares strictly, and a pointer exactly on the edge belongs to no row.
        for (int tenth = -9; tenth <= 9; ++tenth) {
          const double pointerY = y0 + tenth / 10.0 * testing::kRowBand;
          const double finger = testing::FingerForPointer(view(), pointerY, st.right);
          const Vector3 q = view().AtDepth(0.0, finger, kRackLiftZ - view().cz);
          const std::string where = "shifts L" + std::to_string(st.left) + "R" + std::to_string(st.right) + " row " +
                                    std::to_string(row) + " band " + std::to_string(tenth);
          EXPECT_TRUE(1 < q.y && q.y < 11) << where;
          EXPECT_LT(std::abs(finger), 1.0) << where;
          int found = 0;
          // The first row in order of use whose band holds the pointer wins, so an earlier row
          // with an overlapping band would be found instead and fail the check.
          for (int candidate : used) {
            const double yc = RowSlots(candidate, s)[0].y;
            if (yc - testing::kRowBand < pointerY && pointerY < yc + testing::kRowBand) {
              found = candidate;
              break;
            }
          }
          EXPECT_EQ(found, row) << where;
        }
      }
    }
  }
}

// A stone may be dropped over either slot of a pair, so both must reach the zone of their side, in
// the shifted columns too: with s = 2 these are columns 1 to 8.
TEST_P(TableLayoutTest, BothPairSlotsProjectIntoTheirPairZone) {
  for (const Shifts& st : kReachableShifts) {
    for (bool left : {true, false}) {
      const int s = left ? st.left : st.right;
      for (int k = 1; k <= 6 + s; ++k) {
        for (const Vector3& p : PairSlots(left, k, s)) {
          const Vector3 q = view().Reproject(p, kRackLiftZ);
          EXPECT_TRUE(testing::ReachesZone(left ? Zone::PairLeft : Zone::PairRight, q.x, q.y))
              << "shifts L" << st.left << "R" << st.right << (left ? " left" : " right") << " column " << k << " at "
              << q.x << "," << q.y;
        }
      }
    }
  }
}

TEST_P(TableLayoutTest, NothingInUseOverlapsOrLeavesTheView) {
  const auto fixed = FixedRects();
  for (const auto& [name, r] : fixed) EXPECT_TRUE(r.Inside()) << name;
  for (auto a = fixed.begin(); a != fixed.end(); ++a) {
    // Starting at the entry after a compares each two rectangles once and none with itself. The
    // gap must be above 0, so even touching edges fail.
    for (auto b = std::next(a); b != fixed.end(); ++b)
      EXPECT_GT(a->second.Gap(b->second), 0) << a->first << " / " << b->first;
  }
  for (const Shifts& st : kReachableShifts) {
    const std::string state = "shifts L" + std::to_string(st.left) + "R" + std::to_string(st.right) + " ";
    // Rows and pairs are checked as separate groups here, each against itself and the fixed spots;
    // rows against pairs follow below, for each combination of their shifts.
    for (const auto& group : {RowRects(st), PairRects(st)}) {
      for (auto a = group.begin(); a != group.end(); ++a) {
        EXPECT_TRUE(a->second.Inside()) << state << a->first;
        for (const auto& [name, r] : fixed) EXPECT_GT(a->second.Gap(r), 0) << state << a->first << " / " << name;
        for (auto b = std::next(a); b != group.end(); ++b)
          EXPECT_GT(a->second.Gap(b->second), 0) << state << a->first << " / " << b->first;
      }
    }
    // Rows and pairs shift independently of each other.
    for (const Shifts& pairState : kReachableShifts) {
      for (const auto& [rowName, rowRect] : RowRects(st)) {
        for (const auto& [pairName, pairRect] : PairRects(pairState))
          EXPECT_GT(rowRect.Gap(pairRect), 0) << state << rowName << " / " << pairName;
      }
    }
  }
}

TEST_P(TableLayoutTest, TakeCoversHideTheirStoneAndNothingElse) {
  const auto fixed = FixedRects();
  struct Case {
    const char* cover;
    const char* guarded;
    float stoneZ;
  };
  for (const Case& c : {Case{"stonesOn", "wpStones", -0.2f}, Case{"discardedP4On", "wpDiscardedP4", 0.0f}}) {
    const Vector3 coverAt = At(c.cover);
    const Rect cover = ScreenRect(view(), coverAt, layout::kCoverWidth, layout::kCoverHeight);
    const Vector3 g = At(c.guarded);
    // The stone's front face, half its thickness nearer than its centre.
    const Rect stone = ScreenRect(view(), {g.x, g.y, c.stoneZ - 0.1f}, layout::kStoneWidth, layout::kStoneHeight);
    // Smaller z is nearer to the camera, so the cover has to lie in front of the stone's face:
    // below -0.3 for the pile and below -0.1 for the discard. The next check wants the cover to
    // extend past the stone on all four sides as seen on screen.
    EXPECT_LT(coverAt.z, c.stoneZ - 0.1f) << c.cover;
    EXPECT_TRUE(cover.x0 < stone.x0 && stone.x1 < cover.x1 && cover.y0 < stone.y0 && stone.y1 < cover.y1) << c.cover;
    EXPECT_GT(cover.Gap(fixed.at("rack")), 0) << c.cover;
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, TableLayoutTest, ::testing::ValuesIn(kAspects),
                         [](const ::testing::TestParamInfo<Aspect>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "19.5:9" becomes "aspect_19_5_9". The results must also
                           // differ from each other.
                           for (char& c : name) c = (c == ':' || c == '.') ? '_' : c;
                           return "aspect_" + name;
                         });

}  // namespace
}  // namespace okey
