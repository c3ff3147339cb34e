#pragma once

#include <cstdint>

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
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
  }

  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
  std::int64_t frameCount() const { return frameCount_; }
  // Game time not yet taken as fixed steps.
  double fixedRemainder() const { return fixedAccumulator_; }

  // Fixed steps due since the last call, consumed.
  //
  // Worked out in one division rather than a subtraction a step: a long
  // fast-forward frame holds a dozen steps, and the loop's end, a different
  // count each frame, was mispredicted nearly every frame. The remainder is
  // the loop's to the bit. The step, a float, has 24 significant bits, so
  // its whole multiples up to 2^20 are exact and lie on a grid no finer
  // than the accumulator's last bit while the accumulator holds fewer than
  // 2^20 steps: then each subtraction of the loop, and the one subtraction
  // of all its steps here, is exact. And a quotient of doubles never rounds
  // up to a whole number the true quotient is below, so its whole part is
  // the loop's count. Out of that range (a step of no length or no number,
  // a backlog of a million steps) the loop runs.
  int TakeFixedSteps() {
    const double step = fixedDeltaTime_;
    if (!(fixedAccumulator_ >= step)) return 0;
    if (step > 0 && fixedAccumulator_ < step * kStepsAtOnce) {
      const auto steps = static_cast<std::int64_t>(fixedAccumulator_ / step);
      fixedAccumulator_ -= static_cast<double>(steps) * step;
      return static_cast<int>(steps);
    }
    int steps = 0;
    while (fixedAccumulator_ >= step) {
      fixedAccumulator_ -= step;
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
