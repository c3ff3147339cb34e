#include "platform/headless/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/main_thread.h"

namespace platform {
namespace {
// Shortest frame: keeps a remainder of a fast-forward from stalling.
constexpr double kMinFrame = 1e-4;
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

HeadlessRunner::HeadlessRunner(Engine& engine, double frameSeconds, double maxFrame)
    : engine_(engine),
      frameSeconds_(frameSeconds),
      longest_(std::max(1.0, std::floor(maxFrame / frameSeconds + kTimeTolerance)) * frameSeconds) {}

void HeadlessRunner::Advance(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() + 1e-9 < end) {
    engine_.Frame(std::min(frameSeconds_, end - engine_.clock().unscaledTime()));
  }
}

double HeadlessRunner::NextFrameLength() {
  const Clock& clock = engine_.clock();
  const RoutineScheduler& routines = engine_.routines();
  // What an event's callbacks changed is seen on the frame after the event,
  // as in plain play, by a routine's condition or by a component that polls
  // in its Update.
  const bool afterEvent = std::exchange(landsOnEvent_, false);
  if (clock.timeScale() <= 0.0f) return longest_;
  // New components start on the next frame, not a long frame later.
  const Scene* scene = engine_.activeScene();
  // Results of background services are handled at a frame's start.
  const bool starts = (scene && scene->HasPendingStarts()) || MainThread::HasPending();
  if (afterEvent || starts) return frameSeconds_;
  const double wake = routines.NextWakeTime(clock.time());
  if (wake == -kForever) return frameSeconds_;
  // The earlier of the next wake-up and the next tween event; nothing to
  // come, or nothing before the end of time, is no event to land on.
  const std::optional<double> tweenEvent = engine_.tweens().NextEndTime();
  const double next = tweenEvent && *tweenEvent < wake ? *tweenEvent : wake;
  if (next == kForever) return longest_;
  const double scaledFrame = frameSeconds_ * clock.timeScale();
  const double frames = std::max(1.0, std::ceil((next - clock.time() - kTimeTolerance) / scaledFrame));
  const double length = frames * frameSeconds_;
  if (length > longest_) return longest_;
  landsOnEvent_ = true;
  return length;
}

void HeadlessRunner::FastForward(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() + 1e-9 < end) {
    engine_.Frame(std::min(NextFrameLength(), std::max(kMinFrame, end - engine_.clock().unscaledTime())));
  }
}

}  // namespace platform
