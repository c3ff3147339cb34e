#pragma once

#include "platform/core/game_object.h"
#include "table/stone.h"
#include "table/way_points.h"

// Reading a table row: slot k is named k + 1, tagged "Full" while a stone of
// its meld lies on it; a run's stone n lies on the slot named n and a set
// fills the row from slot 12 leftward.
namespace okey {

int CountFull(const SlotList& row);
platform::GameObject* SlotNamed(const SlotList& row, int number);
// The first slot whose x lies strictly within 0.1 of `x`.
platform::GameObject* SlotNear(const SlotList& row, float x);
// The leftmost "Full" slot; none for a row without one.
platform::GameObject* LeftmostFull(const SlotList& row);
// The slot just left of the leftmost "Full" one; none when that is slot 0
// or the row holds no "Full" slot.
platform::GameObject* LeftOfLeftmostFull(const SlotList& row);
// The first "Empty" slot right of the leftmost "Full" one.
platform::GameObject* EmptyRightOfLeftmostFull(const SlotList& row);
// Tags "Full" the slots the meld's stones take: a run's stone n the slot
// named n, a set's stones slots 12, 11, 10, 9 in list order.
void MarkMeldSlots(const StoneList& meld, SlotList& row);

// The rack slot a human's stone left, found as the pick-up found it: by the
// pick-up x rounded to the whole slot x.
platform::GameObject* VacatedRackSlot(const SlotList& rackRow, float touchPosX);

}  // namespace okey
