#pragma once

#include <functional>

#include "platform/core/engine.h"

namespace platform {

// Drives an engine without a window. Plain steps are frames of a fixed
// length; fast-forward takes frames that end exactly on the next routine
// wake-up or tween event (never longer than `maxFrame`), so a whole match
// runs in milliseconds and plays as it would at 60 frames a second.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(Engine& engine, double frameSeconds = 1.0 / 60.0, double maxFrame = 0.25)
      : engine_(engine), frameSeconds_(frameSeconds), maxFrame_(maxFrame) {}

  void Step(int frames = 1);
  // Frames of the fixed length until `seconds` of unscaled time passed.
  void Advance(double seconds);
  void FastForward(double seconds);
  // Fast-forwards until `done` holds (checked after every frame) or
  // `limitSeconds` of unscaled time passed; true when `done` held.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds);

 private:
  double NextFrameLength() const;

  Engine& engine_;
  double frameSeconds_;
  double maxFrame_;
};

}  // namespace platform
