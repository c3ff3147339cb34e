#pragma once

#include <vector>

#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// Cuts one rack row into groups: unbroken stretches of "Full" slots between
// "Empty" ones. A group lists, for each whole x of its stretch from the left,
// the first stone of the row standing exactly there, so stones still off
// their slot are missed.
//
// A reading holds what the cut needs of the row and its slots (the slots'
// tags and x, the stones' x), read in one walk over each, and the place the
// cut has reached.
class RackGroupReading {
 public:
  // Reads the row and its slots afresh and starts again left of every slot.
  void Read(const StoneList& row, const SlotList& slots);
  // Reads them again where the cut stands, for a row or slots since changed.
  void ReadAgain(const StoneList& row, const SlotList& slots);
  // The next group, into `group` (cleared first); false, and `group` left
  // as it was, when no "Full" slot lies right of the last group.
  bool Next(StoneList& group);

 private:
  struct Placed {
    float x;
    Stone* stone;
  };
  // The slots' x, "Full" and "Empty" ones apart, in the slots' order.
  std::vector<float> full_;
  std::vector<float> empty_;
  // The row's stones on whole places, left to right: of stones on one
  // place only the first in the row's order.
  std::vector<Placed> placed_;
  int indexNext_ = 0;
};

// At most `maxGroups` groups are handed to `handle`, each through `group`,
// which is cleared before and after each. The row and the slots are read
// again before each group, as a handler may lay stones off the row; into
// `reading`, which a caller keeps to spare its allocations.
template <typename Handle>
void ForEachRackGroup(const StoneList& row, const SlotList& slots, int maxGroups, StoneList& group,
                      RackGroupReading& reading, Handle&& handle) {
  if (row.Empty()) return;
  reading.Read(row, slots);
  for (int pass = 0; pass < maxGroups; ++pass) {
    if (pass > 0) reading.ReadAgain(row, slots);
    if (!reading.Next(group)) return;
    handle(group);
    group.Clear();
  }
}

// As ForEachRackGroup, for a handler that leaves the row, the places of its
// stones and the slots as they are (one that names okeys or scores groups):
// they are read once, into `reading`, which a caller keeps to spare its
// allocations.
template <typename Handle>
void ForEachGroupOfUnchangedRow(const StoneList& row, const SlotList& slots, int maxGroups, StoneList& group,
                                RackGroupReading& reading, Handle&& handle) {
  if (row.Empty()) return;
  reading.Read(row, slots);
  for (int pass = 0; pass < maxGroups; ++pass) {
    if (!reading.Next(group)) return;
    handle(group);
    group.Clear();
  }
}

}  // namespace okey
