#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// Game times closer than this count as equal, so that a wait of 0.5 s at 60
// frames a second ends on frame 30 however the frame lengths were summed,
// and fast-forward lands on the same frames as plain play.
constexpr double kTimeTolerance = 1e-6;

// The engine's one clock. Game time is scaled by timeScale (0 freezes tweens
// and routine waits); it is kept in double so long runs stay exact enough.
//
// Advance and TakeFixedSteps are inline: the frame loop calls both every
// frame, and the calls cost as much as their bodies.
class Clock {
 public:
  void Advance(double unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    deltaTime_ = unscaledSeconds * scale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
  }

  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) {
    timeScale_ = scale < 0 ? 0 : scale;
    scale_ = timeScale_;
  }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) {
    fixedDeltaTime_ = step;
    step_ = step;
    twoSteps_ = 2 * step_;
    stepsAtOnceBelow_ = step_ > 0 ? step_ * kStepsAtOnce : -std::numeric_limits<double>::infinity();
  }
  std::int64_t frameCount() const { return frameCount_; }
  // Game time not yet taken as fixed steps.
  double fixedRemainder() const { return fixedAccumulator_; }

  // Fixed steps due since the last call, consumed.
  //
  // Worked out at once rather than by a subtraction a step: a long
  // fast-forward frame holds a dozen steps, and the loop's end, a different
  // count each frame, was mispredicted nearly every frame. The remainder is
  // the loop's to the bit. One step, the most a plain frame holds, is one
  // subtraction, exact as the accumulator is within twice the step. More
  // take one division: the step, a float, has 24 significant bits, so its
  // whole multiples up to 2^20 are exact and lie on a grid no finer than
  // the accumulator's last bit while the accumulator holds fewer than 2^20
  // steps; then each subtraction of the loop, and the one subtraction of
  // all its steps here, is exact. And a quotient of doubles never rounds up
  // to a whole number the true quotient is below, so its whole part is the
  // loop's count. Out of that range (a step of no length or no number, a
  // backlog of a million steps) the loop runs.
  int TakeFixedSteps() {
    if (!(fixedAccumulator_ >= step_)) return 0;
    if (fixedAccumulator_ < twoSteps_) {
      fixedAccumulator_ -= step_;
      return 1;
    }
    if (fixedAccumulator_ < stepsAtOnceBelow_) {
      const auto steps = static_cast<std::int64_t>(fixedAccumulator_ / step_);
      fixedAccumulator_ -= static_cast<double>(steps) * step_;
      return static_cast<int>(steps);
    }
    int steps = 0;
    while (fixedAccumulator_ >= step_) {
      fixedAccumulator_ -= step_;
      ++steps;
    }
    return steps;
  }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double fixedAccumulator_ = 0;
  // Below this many steps in one frame they are worked out at once.
  static constexpr double kStepsAtOnce = 1 << 20;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  // The scale and the step as the frame reads them, set with them: in
  // double, twice the step, and the accumulator below which its steps are
  // worked out at once (none when the step has no length or number).
  double scale_ = timeScale_;
  double step_ = fixedDeltaTime_;
  double twoSteps_ = 2 * step_;
  double stepsAtOnceBelow_ = step_ * kStepsAtOnce;
  std::int64_t frameCount_ = 0;
};

// The game's read access to the running engine's clock.
struct Time {
  static float time();
  static float deltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static std::int64_t frameCount();
};

}  // namespace platform
