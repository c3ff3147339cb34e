#include "human/drop_zones.h"

#include <gtest/gtest.h>

namespace okey::testing {
namespace {

// The table's own spots and rack ends.
const DropSpots kSpots{-9.0f, 9.0f, -0.5f, -9.0f, 9.0f, {11.0f, -1.0f, 0.0f}, {-11.0f, -1.0f, 0.0f}, {0.0f, 6.0f, 0.0f}};

struct ZoneCase {
  float x;
  float y;
  DropZone zone;
};

class DropZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DropZoneTest, TheFirstZoneWhoseTestsPassTakesTheDrop) {
  const ZoneCase c = GetParam();
  EXPECT_EQ(FindDropZone(RoundHalfEven(c.x), c.y, kSpots), c.zone) << "x " << c.x << " y " << c.y;
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DropZoneTest,
    ::testing::Values(
        // Halves round to the even neighbour: -2.5 and -1.5 are both -2.
        ZoneCase{-2.5f, 5.0f, DropZone::LeftPair}, ZoneCase{-1.5f, 5.0f, DropZone::LeftPair},
        ZoneCase{2.5f, 5.0f, DropZone::RightPair}, ZoneCase{3.5f, 5.0f, DropZone::RightMeld},
        ZoneCase{-3.4f, 5.0f, DropZone::LeftMeld}, ZoneCase{-7.4f, 10.9f, DropZone::LeftMeld},
        ZoneCase{6.6f, 1.1f, DropZone::RightMeld},
        // -7.5 and 7.5 round out of the meld zones; the whole x -1, 0, 1, 3
        // belong to no table zone.
        ZoneCase{-7.5f, 5.0f, DropZone::None}, ZoneCase{7.5f, 5.0f, DropZone::None},
        ZoneCase{-1.0f, 5.0f, DropZone::Indicator}, ZoneCase{1.0f, 5.0f, DropZone::Indicator},
        ZoneCase{3.0f, 5.0f, DropZone::None},
        // The table band is open at 1 and 11: the drop goes on to the rack.
        ZoneCase{-5.0f, 1.0f, DropZone::None}, ZoneCase{-5.0f, 11.0f, DropZone::None},
        ZoneCase{-5.0f, 0.4f, DropZone::TopRow}, ZoneCase{4.0f, 0.4f, DropZone::TopRow},
        // The rack rows: the upper one up to 0.2 below its slots, the lower
        // one everything under that.
        ZoneCase{-9.0f, -0.69f, DropZone::TopRow}, ZoneCase{9.4f, 0.49f, DropZone::TopRow},
        ZoneCase{9.0f, -0.71f, DropZone::BottomRow}, ZoneCase{0.0f, -40.0f, DropZone::BottomRow},
        // Exactly on the line between the rows is neither.
        ZoneCase{0.0f, -0.5f - 0.2f, DropZone::None},
        ZoneCase{9.6f, -0.5f, DropZone::OwnDiscard}, ZoneCase{-9.6f, -1.5f, DropZone::LeftDiscard},
        // The spots: 2 either side, 1 below and above; the indicator 2 below.
        ZoneCase{12.4f, -1.9f, DropZone::OwnDiscard}, ZoneCase{12.6f, -1.0f, DropZone::None},
        ZoneCase{11.0f, 0.0f, DropZone::None}, ZoneCase{-12.4f, -0.1f, DropZone::LeftDiscard},
        ZoneCase{0.4f, 4.1f, DropZone::Indicator}, ZoneCase{0.0f, 7.0f, DropZone::None},
        ZoneCase{0.0f, 3.0f, DropZone::None}, ZoneCase{0.0f, 0.9f, DropZone::None}));

}  // namespace
}  // namespace okey::testing
