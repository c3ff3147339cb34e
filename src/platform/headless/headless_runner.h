#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/main_thread.h"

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
  // event. The checks that end most calls are inline, as fast-forward asks
  // before every frame and the call cost as much as they do; the tweens are
  // read out of line.
  double NextFrameLength() {
    const Clock& clock = engine_.clock();
    // What an event's callbacks changed is seen on the frame after the
    // event, as in plain play, by a routine's condition or by a component
    // that polls in its Update.
    const bool afterEvent = std::exchange(landsOnEvent_, false);
    if (clock.timeScale() <= 0.0f) return longest_;
    if (afterEvent) return frameSeconds_;
    // New components start on the next frame, not a long frame later. Most
    // frames none was added since the frame before.
    if (!engine_.NothingChangedSinceFrame()) {
      const Scene* scene = engine_.activeScene();
      if (scene && scene->HasPendingStarts()) return frameSeconds_;
    }
    // Results of background services are handled at a frame's start.
    if (MainThread::HasPending()) return frameSeconds_;
    const double wake = engine_.routines().NextWakeTime(clock.time());
    if (wake == -std::numeric_limits<double>::infinity()) return frameSeconds_;
    return LengthToEvent(wake);
  }
  // The frames up to the earlier of `wake` and the next tween event. Inline
  // with the rest of the look-ahead, which asks for it before most frames.
  double LengthToEvent(double wake) {
    const Clock& clock = engine_.clock();
    // The earlier of the next wake-up and the next tween event; nothing to
    // come, or nothing before the end of time, is no event to land on.
    const TweenManager& tweens = engine_.tweens();
    const std::optional<double> tweenEvent = tweens.Idle() ? std::nullopt : tweens.NextEndTime();
    const double next = tweenEvent && *tweenEvent < wake ? *tweenEvent : wake;
    if (next == std::numeric_limits<double>::infinity()) return longest_;
    const double scaledFrame = frameSeconds_ * clock.timeScale();
    const double toEvent = (next - clock.time() - kTimeTolerance) / scaledFrame;
    // More frames to the event than the longest frame holds: its whole
    // frames would come to more, told before the ceiling is taken.
    if (toEvent > longestFrames_) return longest_;
    const double length = WholeFramesOf(toEvent) * frameSeconds_;
    if (length > longest_) return longest_;
    landsOnEvent_ = true;
    return length;
  }

  // The ceiling of `frames`, at least one. Worked out by hand below 2^52,
  // above which every double is whole: the library's ceiling is a call
  // here, asked before most look-aheads that land on an event.
  static double WholeFramesOf(double frames) {
    if (!(frames > 1.0)) return 1.0;
    if (!(frames < 0x1p52)) return frames;
    const double whole = static_cast<double>(static_cast<std::int64_t>(frames));
    return whole < frames ? whole + 1.0 : whole;
  }

  Engine& engine_;
  double frameSeconds_;
  // The longest fast-forward frame: whole frames of the fixed length, at
  // most `maxFrame` but at least one; their count, and their length.
  double longestFrames_;
  double longest_;
  bool landsOnEvent_ = false;
};

}  // namespace platform
