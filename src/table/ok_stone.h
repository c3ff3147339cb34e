#pragma once

#include "platform/core/component.h"
#include "platform/core/input.h"
#include "table/stone.h"

namespace okey {

// Turns an okey on the rack over when the player taps okeys twice within
// half a second while a hand is played: to 180 degrees about the vertical
// axis, the next time back to 0, and so on for the whole scene.
class OkStone : public platform::Component {
 public:
  // After every frame's updates.
  void LateUpdate() override;

  Stone* touchGo = nullptr;
  platform::Touch touch;
  int tapCount = 0;
  float y = 0;
  int cnt = 0;
  float doubleTapTimer = 0;

 private:
  void CountTap();
  void TurnTapped();
};

}  // namespace okey
