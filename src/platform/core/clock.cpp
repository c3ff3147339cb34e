#include "platform/core/clock.h"

#include "platform/core/engine.h"

namespace platform {

void Clock::Advance(double unscaledSeconds) {
  unscaledDeltaTime_ = unscaledSeconds;
  unscaledTime_ += unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
  ++frameCount_;
}

int Clock::TakeFixedSteps() {
  int steps = 0;
  while (fixedAccumulator_ >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  return steps;
}

float Time::time() { return static_cast<float>(Engine::Current().clock().time()); }
float Time::deltaTime() { return Engine::Current().clock().deltaTime(); }
float Time::timeScale() { return Engine::Current().clock().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().clock().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime(); }
std::int64_t Time::frameCount() { return Engine::Current().clock().frameCount(); }

}  // namespace platform
