#pragma once

#include "hand/lock_out.h"
#include "platform/core/component.h"
#include "table/numbered.h"

namespace okey {

// What each seat has done so far in the hand; reset at every hand start.
class StartPlayer : public platform::Component {
 public:
  static inline StartPlayer* startPlayer = nullptr;

  void Awake() override { startPlayer = this; }
  void OnDestroy() override {
    if (startPlayer == this) startPlayer = nullptr;
  }

  // Seat N has opened its hand, and with how many points.
  Numbered<bool, 1, 4> openHandP{};
  Numbered<int, 1, 4> openHandCntP{};
  // Computer seat N has taken its first turn of the hand.
  Numbered<bool, 2, 4> firstPlayP{};
  // Seconds between a computer seat's steps.
  float coroutineTime = 1.0f;
  // Turns (discards) of computer seat N in this hand.
  Numbered<int, 2, 4> orderCntP{};
  // Stones computer seat N laid off in this hand.
  Numbered<int, 2, 4> layOffCntP{};
  // Lock-out of the human's 3D buttons: they act from 10 on.
  LockOut t;

  void StartIt();
  void SetGameSpeed();
};

}  // namespace okey
