#pragma once

namespace okey {

// Turns up the pile's front stone as the indicator and flies it to its spot.
class AddIndicatorStone {
 public:
  void AddIt();
};

}  // namespace okey
