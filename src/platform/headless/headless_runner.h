#pragma once

#include "platform/core/engine.h"

namespace platform {

// Drives an engine without a window. Plain steps are frames of a fixed
// length. Fast-forward plays the same frames that plain steps would, but
// skips the frames in which nothing is due: it jumps whole frames to the
// first frame that reaches the next routine wake-up or tween event (never
// more than `maxFrame`), and takes single frames while a routine waits for
// the next frame and right after an event, so that routines' conditions and
// components polling in Update see the event's changes on the same frame
// as in plain play. So a whole match runs in milliseconds and its callbacks
// come in the order of 60 frames a second.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(Engine& engine, double frameSeconds = 1.0 / 60.0, double maxFrame = 0.25);

  // Inline: the touch driver steps one frame at a time, thousands a match,
  // and the call cost as much as the loop.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(frameSeconds_);
  }
  // Frames of the fixed length until `seconds` of unscaled time passed.
  void Advance(double seconds);
  void FastForward(double seconds);
  // Fast-forwards until `done` holds (checked after every frame) or
  // `limitSeconds` of unscaled time passed; true when `done` held. A
  // template, so that the check, asked after every frame, inlines.
  template <class Done>
  bool RunUntil(Done&& done, double limitSeconds) {
    const double end = engine_.clock().unscaledTime() + limitSeconds;
    while (!done()) {
      if (engine_.clock().unscaledTime() >= end) return false;
      engine_.Frame(NextFrameLength());
    }
    return true;
  }

 private:
  // The length of the next fast-forward frame; notes whether it lands on an
  // event.
  double NextFrameLength();

  Engine& engine_;
  double frameSeconds_;
  // The longest fast-forward frame: whole frames of the fixed length, at
  // most `maxFrame` but at least one.
  double longest_;
  bool landsOnEvent_ = false;
};

}  // namespace platform
