#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The fixed steps as taken one subtraction at a time, the way every earlier
// run of the game took them: what the clock must still give to the bit.
struct SteppedOneByOne {
  double accumulated = 0;
  int Take(double delta, float step) {
    accumulated += delta;
    int steps = 0;
    while (accumulated >= step) {
      accumulated -= step;
      ++steps;
    }
    return steps;
  }
};

TEST(FixedStepsTest, TakenAtOnceAsOneSubtractionAtATimeToTheBit) {
  // Frames that land just below, on and just above a whole number of steps,
  // where a rounded quotient would count one step too many, besides plain
  // and fast-forward frame lengths.
  const float steps[] = {0.02f, 1.0f / 60.0f, 0.1f, 3.0f, 1e-3f, 1e-40f};
  for (const float step : steps) {
    std::vector<double> deltas = {0.0, static_cast<double>(step)};
    // Plain frame lengths only where they hold few steps, as the loop of
    // the reference takes them one by one.
    if (step >= 1e-3f) deltas.insert(deltas.end(), {1.0 / 60.0, 0.25});
    for (const int whole : {1, 2, 3, 7, 12, 1000}) {
      const double exact = static_cast<double>(step) * whole;
      deltas.push_back(exact);
      deltas.push_back(std::nextafter(exact, 0.0));
      deltas.push_back(std::nextafter(exact, 1.0));
    }
    for (const double first : deltas) {
      for (const double second : deltas) {
        Clock clock;
        clock.SetFixedDeltaTime(step);
        SteppedOneByOne reference;
        for (const double delta : {first, second, first}) {
          clock.Advance(delta);
          ASSERT_EQ(clock.TakeFixedSteps(), reference.Take(delta, step))
              << "step " << step << " after " << first << ", " << second;
          ASSERT_EQ(clock.fixedRemainder(), reference.accumulated) << "step " << step;
        }
      }
    }
  }
}

TEST(FixedStepsTest, LongRunsOfFramesKeepTheSameRemainder) {
  // Frames of a plain run and of fast-forward, at the time scales the game
  // sets, and a backlog too long to be taken at once.
  std::mt19937_64 draw(7);
  std::uniform_int_distribution<int> frames(1, 15);
  for (const float scale : {1.0f, 0.5f, 2.0f, 1.7f}) {
    Clock clock;
    clock.SetTimeScale(scale);
    SteppedOneByOne reference;
    for (int i = 0; i < 20000; ++i) {
      const double delta = frames(draw) / 60.0;
      clock.Advance(delta);
      ASSERT_EQ(clock.TakeFixedSteps(), reference.Take(delta * scale, clock.fixedDeltaTime())) << "frame " << i;
      ASSERT_EQ(clock.fixedRemainder(), reference.accumulated) << "frame " << i;
    }
    const double backlog = 0.02 * 3e6 + 1.0 / 60.0;
    clock.Advance(backlog);
    EXPECT_EQ(clock.TakeFixedSteps(), reference.Take(backlog * scale, clock.fixedDeltaTime()));
    EXPECT_EQ(clock.fixedRemainder(), reference.accumulated);
  }
}

TEST(FixedStepsTest, AStepOrScaleSetBetweenFramesHoldsFromTheNextFrame) {
  // The clock keeps what it reads of the step and the scale beside them; a
  // new one must be what the next frame adds and takes steps of.
  const float steps[] = {0.02f, 0.1f, 1.0f / 60.0f, 3.0f, 1e-3f};
  const float scales[] = {1.0f, 0.0f, 0.5f, 2.0f, 1.7f};
  std::mt19937_64 draw(11);
  std::uniform_int_distribution<int> frames(1, 15);
  std::uniform_int_distribution<std::size_t> pick(0, 4);
  Clock clock;
  SteppedOneByOne reference;
  for (int i = 0; i < 5000; ++i) {
    if (i % 7 == 0) clock.SetFixedDeltaTime(steps[pick(draw)]);
    if (i % 11 == 0) clock.SetTimeScale(scales[pick(draw)]);
    const double delta = frames(draw) / 60.0;
    clock.Advance(delta);
    ASSERT_EQ(clock.deltaTime(), static_cast<float>(delta * clock.timeScale())) << "frame " << i;
    ASSERT_EQ(clock.TakeFixedSteps(), reference.Take(delta * clock.timeScale(), clock.fixedDeltaTime()))
        << "frame " << i;
    ASSERT_EQ(clock.fixedRemainder(), reference.accumulated) << "frame " << i;
  }
}

}  // namespace
}  // namespace platform::testing
