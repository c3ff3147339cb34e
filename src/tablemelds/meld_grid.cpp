/*
 * Turns a slot number into its side of the table and its place there, and from these into the
 * matching plate or pair column of the WayPoints passed in. The accessors share one path:
 * IsLeftSlot chooses the side's list, PlaceInSide the element.
 */
#include "tablemelds/meld_grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace okey::meld_grid {
namespace {

int IndexIn(const std::array<int, 12>& rows, int slot) {
  const auto found = std::find(rows.begin(), rows.end(), slot);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

bool IsLeftSlot(int slot) { return IndexIn(kLeftSideRows, slot) >= 0; }

bool IsRightSlot(int slot) { return IndexIn(kRightSideRows, slot) >= 0; }

bool IsExtension(int slot) { return slot >= 13 && slot <= kSlots; }

int PlaceInSide(int slot) {
  const int left = IndexIn(kLeftSideRows, slot);
  if (left >= 0) return left;
  const int right = IndexIn(kRightSideRows, slot);
  if (right >= 0) return right;
  // The accessors treat whatever is not left as right, so this throw stops a slot found in neither
  // order before a list is indexed.
  throw std::out_of_range("no meld slot " + std::to_string(slot));
}

platform::GameObject& RowPlate(WayPoints& wayPoints, int slot) {
  SlotList& plates = IsLeftSlot(slot) ? wayPoints.wpRow1BgLeftLst : wayPoints.wpRow1BgRightLst;
  return *plates[PlaceInSide(slot)];
}

SlotList& PairColumn(WayPoints& wayPoints, int slot) {
  // Pair columns count from 1: place 0 is column 1, place 11 column 12.
  const int column = PlaceInSide(slot) + 1;
  return IsLeftSlot(slot) ? wayPoints.wpCollumLeft[column] : wayPoints.wpCollumRight[column];
}

platform::GameObject& ColumnPlate(WayPoints& wayPoints, int slot) {
  SlotList& plates = IsLeftSlot(slot) ? wayPoints.wpCollumLeftBgLst : wayPoints.wpCollumRightBgLst;
  return *plates[PlaceInSide(slot)];
}

}  // namespace okey::meld_grid
