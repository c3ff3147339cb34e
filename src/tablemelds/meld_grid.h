#pragma once

#include "platform/core/game_object.h"
#include "table/way_points.h"

namespace okey {

// The shared grid of open melds: 24 run-and-set slots (meld numbers 1..24)
// and 24 pair slots (meld numbers 25..48). Each slot belongs to a side of
// the table; slots 13..24 are the sides' extensions, whose first use pushes
// that side outward.
namespace meld_grid {

inline constexpr int kSlots = 24;

bool IsLeftSlot(int slot);
bool IsRightSlot(int slot);
bool IsExtension(int slot);
// Index 0..11 of the slot within its side's order (kLeftSideRows or
// kRightSideRows); it picks the slot's plate and pair column.
int PlaceInSide(int slot);

platform::GameObject& RowPlate(WayPoints& wayPoints, int slot);
SlotList& PairColumn(WayPoints& wayPoints, int slot);
platform::GameObject& ColumnPlate(WayPoints& wayPoints, int slot);

}  // namespace meld_grid
}  // namespace okey
