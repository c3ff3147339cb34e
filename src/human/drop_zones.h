#pragma once

#include "platform/core/vector.h"

namespace okey {

// Where a dropped stone lands, in the order the zones are tried.
enum class DropZone {
  LeftMeld,
  LeftPair,
  RightPair,
  RightMeld,
  TopRow,
  BottomRow,
  OwnDiscard,
  LeftDiscard,
  Indicator,
  None,
};

// What the zones are measured from: the rack rows' end slots and the
// upper row's height, and the three spots.
struct DropSpots {
  float topPosLeftX = 0;
  float topPosRightX = 0;
  float topPosY = 0;
  float bottomPosLeftX = 0;
  float bottomPosRightX = 0;
  platform::Vector3 ownDiscard{};
  platform::Vector3 leftDiscard{};
  platform::Vector3 indicator{};
};

// Nearest whole number, halves to the even neighbour (2.5 gives 2).
float RoundHalfEven(float v);

// The first zone whose x test on `leaveX` (the stone's rounded x) and y test
// on the stone's own y both pass. A zone whose x fits but y does not hands
// the drop on to the zones after it.
DropZone FindDropZone(float leaveX, float y, const DropSpots& spots);

}  // namespace okey
