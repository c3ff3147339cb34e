#pragma once

#include "platform/core/touch_script.h"
#include "platform/core/vector.h"
#include "table/stone.h"

namespace okey {

enum class RackRow { Top, Bottom };

// The human's moves named by what they aim at (a rack slot, a discard spot,
// the indicator, a table row, the pair columns), played as one finger's
// touches through the camera: press on the stone, slide it there, let go.
// Tests and the headless runner's human seat play the hand with these, so
// every scripted move goes through the same touch handling as the mouse.
// A move ends with the release; the 0.2 s flights after it are the
// caller's to wait for.
class HandTouches {
 public:
  explicit HandTouches(platform::TouchScript& script) : script_(script) {}

  // Press on the stone: whatever the ray meets first there takes the touch
  // (a take-cover over the pile blocks it, as it blocks a finger).
  void Pick(const Stone& stone);
  // Slide the held stone until its x and y are `target`'s.
  void Carry(const Stone& stone, const platform::Vector3& target);
  void Drop();

  // Whole moves: pick, carry, drop.
  void DropAt(const Stone& stone, const platform::Vector3& target);
  void ToRack(const Stone& stone, RackRow row, int slot);
  void ToOwnDiscard(const Stone& stone);
  void ToLeftDiscard(const Stone& stone);
  void ToIndicator(const Stone& stone);
  // Lay the stone off onto open meld `row` (1 to 24): the finger goes where
  // the row pointer picks that row, the stone over that side's meld zone.
  // An okey swings last toward the run end it should join.
  void ToTableRow(const Stone& stone, int row, bool afterLast = true);
  // Over the left or the right pair columns.
  void ToPairs(const Stone& stone, bool left);

  // Where a rack slot lies (slot 0 to 18, left to right).
  static platform::Vector3 RackSlot(RackRow row, int slot);

  platform::TouchScript& script() { return script_; }

 private:
  platform::TouchScript& script_;
};

}  // namespace okey
