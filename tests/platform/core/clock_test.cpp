#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/core/tween.h"

namespace platform::testing {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, TimeScaleScalesGameTimeButNotUnscaledTime) {
  Step(30);
  engine.clock().SetTimeScale(0.5f);
  Step(30);
  EXPECT_NEAR(engine.clock().time(), 0.75, 1e-9);
  EXPECT_NEAR(engine.clock().unscaledTime(), 1.0, 1e-9);
  EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame * 0.5));
  EXPECT_EQ(Time::frameCount(), 60);
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ClockTest, TimeScaleZeroFreezesTweensAndRoutineWaits) {
  GameObject& stone = Create("stone");
  Script& owner = AddScript("owner");
  bool woke = false;
  auto wake = [&]() -> Routine {
    co_await Wait{0.5f};
    woke = true;
  };
  Step();
  owner.StartCoroutine(wake());
  MoveTo(stone.transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
  Step(15);
  const Vector3 frozenAt = stone.transform().position();

  Time::SetTimeScale(0.0f);
  Step(120);
  EXPECT_FALSE(woke);
  EXPECT_EQ(stone.transform().position(), frozenAt);

  Time::SetTimeScale(1.0f);
  Step(60);
  EXPECT_TRUE(woke);
  EXPECT_EQ(stone.transform().position(), (Vector3{10, 0, 0}));
}

TEST_F(ClockTest, FixedUpdateRunsOncePerFixedStepOfGameTime) {
  int fixedSteps = 0;
  AddScript("physics").onFixedUpdate = [&] { ++fixedSteps; };
  Step(60);
  EXPECT_EQ(fixedSteps, 50);

  engine.clock().SetFixedDeltaTime(0.1f);
  fixedSteps = 0;
  engine.Frame(0.35);
  EXPECT_EQ(fixedSteps, 3);

  Time::SetTimeScale(0.0f);
  fixedSteps = 0;
  Step(60);
  EXPECT_EQ(fixedSteps, 0);
}

TEST_F(ClockTest, SeveralFixedStepsOfOneFrameEachVisitEveryComponentBeforeUpdate) {
  std::string order;
  Script& wheel = AddScript("wheel");
  wheel.onFixedUpdate = [&] { order += 'w'; };
  wheel.onUpdate = [&] { order += 'U'; };
  AddScript("brake").onFixedUpdate = [&] { order += 'b'; };
  Step();
  order.clear();
  engine.clock().SetFixedDeltaTime(0.1f);
  engine.Frame(0.35);
  EXPECT_EQ(order, "wbwbwbU");
}

}  // namespace
}  // namespace platform::testing
