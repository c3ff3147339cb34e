#include "platform/headless/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {
// Shortest frame: keeps a due-now event from stalling the run.
constexpr double kMinFrame = 1e-4;
}  // namespace

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.Frame(frameSeconds_);
}

void HeadlessRunner::Advance(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() + 1e-9 < end) {
    engine_.Frame(std::min(frameSeconds_, end - engine_.clock().unscaledTime()));
  }
}

double HeadlessRunner::NextFrameLength() const {
  const Clock& clock = engine_.clock();
  const std::optional<double> next = engine_.NextTimedEvent();
  if (!next || clock.timeScale() <= 0.0f) return maxFrame_;
  const double scale = clock.timeScale();
  double step = (*next - clock.time()) / scale;
  // Land on or just past the event, never a hair before it.
  while (clock.time() + step * scale < *next) step = std::nextafter(step, std::numeric_limits<double>::infinity());
  return std::clamp(step, kMinFrame, maxFrame_);
}

void HeadlessRunner::FastForward(double seconds) {
  const double end = engine_.clock().unscaledTime() + seconds;
  while (engine_.clock().unscaledTime() < end) {
    engine_.Frame(std::min(NextFrameLength(), std::max(kMinFrame, end - engine_.clock().unscaledTime())));
  }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  const double end = engine_.clock().unscaledTime() + limitSeconds;
  while (!done()) {
    if (engine_.clock().unscaledTime() >= end) return false;
    engine_.Frame(NextFrameLength());
  }
  return true;
}

}  // namespace platform
