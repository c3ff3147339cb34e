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

  // Fixed steps due since the last call, consumed.
  int TakeFixedSteps() {
    int steps = 0;
    while (fixedAccumulator_ >= fixedDeltaTime_) {
      fixedAccumulator_ -= fixedDeltaTime_;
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
