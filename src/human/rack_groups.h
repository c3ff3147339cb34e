#pragma once

#include <functional>

#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// Cuts one rack row into groups: unbroken stretches of "Full" slots between
// "Empty" ones. A group lists, for each whole x of its stretch from the left,
// the first stone of `row` standing exactly there, so stones still off their
// slot are missed. At most `maxGroups` groups are handed to `handle`, each
// through `group`, which is cleared before and after each.
void ForEachRackGroup(const StoneList& row, const SlotList& slots, int maxGroups, StoneList& group,
                      const std::function<void(StoneList&)>& handle);

}  // namespace okey
