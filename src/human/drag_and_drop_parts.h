#pragma once

#include "table/way_points.h"

// Small readings of the table that the human's hand files share.
namespace okey::hand_parts {

// The first slot of the row at exactly `x`, or none.
platform::GameObject* SlotAt(const SlotList& slots, float x);

bool HumanOpened();
// Some seat has opened: the human's moves then ask for the lay-off list anew.
bool AnySeatOpened();

}  // namespace okey::hand_parts
