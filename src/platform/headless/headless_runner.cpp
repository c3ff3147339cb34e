/*
 * Steps the engine until its unscaled clock reaches an end time fixed at the start, in even frames
 * or in the lengths NextFrameLength picks. Both loops stop within 1e-9 s of that end, so rounding
 * in the summed frame times adds no extra frame.
 */
#include "platform/headless/headless_runner.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Shortest frame: keeps a remainder of a fast-forward from stalling.
constexpr double kMinFrame = 1e-4;
}  // namespace

// With the defaults, 0.25 / (1/60) gives 15 frames and a longest_ of 0.25 s; the tolerance keeps a
// quotient just under 15 from flooring to 14.
HeadlessRunner::HeadlessRunner(Engine& engine, double frameSeconds, double maxFrame)
    : engine_(engine),
      frameSeconds_(frameSeconds),
      longestFrames_(std::max(1.0, std::floor(maxFrame / frameSeconds + kTimeTolerance))),
      longest_(longestFrames_ * frameSeconds) {}

void HeadlessRunner::Advance(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() + 1e-9 < end) {
    engine_.Frame(std::min(frameSeconds_, end - engine_.clock().unscaledTime()));
  }
}

void HeadlessRunner::FastForward(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() + 1e-9 < end) {
    engine_.Frame(std::min(NextFrameLength(), std::max(kMinFrame, end - engine_.clock().unscaledTime())));
  }
}

}  // namespace platform
