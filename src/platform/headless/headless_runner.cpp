#include "platform/headless/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

double HeadlessRunner::LengthToEvent(double wake) {
  const Clock& clock = engine_.clock();
  // The earlier of the next wake-up and the next tween event; nothing to
  // come, or nothing before the end of time, is no event to land on.
  const TweenManager& tweens = engine_.tweens();
  const std::optional<double> tweenEvent = tweens.Idle() ? std::nullopt : tweens.NextEndTime();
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
