#include "platform/core/value_runs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/tween.h"

namespace platform::testing {
namespace {

constexpr float kRunSeconds = 0.5f;

struct FloatAccess {
  float* value;
  float Get() const { return *value; }
  void Set(float v) const { *value = v; }
};

// One frame of a drawn play: a value written from elsewhere first, the
// restarts made before it, whether one of them runs to the value as it
// stands, whether a tween ending within it restarts the value from its
// completion, whether every tween is killed first, and how long it lasts.
struct PlayStep {
  std::optional<float> written;
  std::vector<float> restarts;
  bool restartWhereItStands = false;
  std::optional<float> restartInPassAfter;
  bool killAll = false;
  enum class Length { Frame, ToNextEvent, Long } length = Length::Frame;
  double longSeconds = 0;
};

std::vector<PlayStep> DrawPlay(std::uint32_t seed, int frames) {
  std::mt19937 draw(seed);
  const auto chance = [&](int percent) { return static_cast<int>(draw() % 100) < percent; };
  // Minus zero now and then: a run to it, or from it to where it stands,
  // shows zero before its end, as the lerp adds the zero span.
  const auto end = [&] { return chance(5) ? -0.0f : static_cast<float>(draw() % 2000) / 8.0f - 50.0f; };
  std::vector<PlayStep> play(static_cast<std::size_t>(frames));
  for (PlayStep& step : play) {
    if (chance(10)) step.written = end();
    if (chance(30)) step.restarts.push_back(end());
    if (chance(8)) step.restarts.push_back(end());
    step.restartWhereItStands = chance(10);
    if (chance(10)) step.restartInPassAfter = static_cast<float>(draw() % 40) / 100.0f;
    step.killAll = chance(2);
    const int length = static_cast<int>(draw() % 10);
    step.length = length < 6 ? PlayStep::Length::Frame : length < 9 ? PlayStep::Length::ToNextEvent : PlayStep::Length::Long;
    step.longSeconds = 0.2 + static_cast<double>(draw() % 80) / 100.0;
  }
  return play;
}

// What a frame ends with: the value's bits, the next tween event and
// whether no tween runs.
struct Shown {
  std::uint32_t bits;
  std::optional<double> next;
  bool idle;
  bool operator==(const Shown&) const = default;
};

// Plays `play` on an engine of its own, restarting the value either through
// its runs or, as the runs must behave, with a tween of its own each time,
// whose steps set the value again over a write from elsewhere.
std::vector<Shown> Play(const std::vector<PlayStep>& play, bool throughRuns) {
  Engine engine{3};
  float value = 0;
  ValueRuns<FloatAccess> runs{{&value}, kRunSeconds};
  const auto restart = [&](float end) {
    if (throughRuns) {
      runs.RunTo(end);
    } else {
      ValueTo([&] { return value; }, [&](float v) { value = v; }, end, kRunSeconds)->SetEase(Ease::OutQuad);
    }
  };
  std::vector<Shown> shown;
  float endInPass = 7.0f;
  for (const PlayStep& step : play) {
    if (step.written) {
      value = *step.written;
      if (throughRuns) runs.WrittenElsewhere();
    }
    if (step.killAll) KillAllTweens();
    for (float end : step.restarts) restart(end);
    if (step.restartWhereItStands) restart(value);
    if (step.restartInPassAfter) {
      const float end = endInPass += 3.0f;
      ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, *step.restartInPassAfter)->OnComplete([&, end] {
        restart(end);
      });
    }
    double length = 1.0 / 60.0;
    const std::optional<double> next = engine.tweens().NextEndTime();
    if (step.length == PlayStep::Length::ToNextEvent && next) {
      length = std::max(1e-4, *next - engine.clock().time());
    } else if (step.length == PlayStep::Length::Long) {
      length = step.longSeconds;
    }
    engine.Frame(length);
    shown.push_back({std::bit_cast<std::uint32_t>(value), engine.tweens().NextEndTime(),
                     engine.tweens().ActiveCount() == 0});
  }
  return shown;
}

// Restarted between frames, twice in one, to where the value stands, from a
// completion within the pass, after a kill, written from elsewhere, over
// frames landing on events and frames longer than a run: every frame ends
// with the value, the next event and the rest that a tween for every run
// gives.
TEST(ValueRunsTest, RunsShowAndTimeEveryFrameAsATweenForEachRunDoes) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    const std::vector<PlayStep> play = DrawPlay(seed, 400);
    const std::vector<Shown> tweens = Play(play, false);
    const std::vector<Shown> runs = Play(play, true);
    ASSERT_EQ(runs.size(), tweens.size());
    int restartedWhileRunning = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      ASSERT_EQ(runs[i], tweens[i]) << "frame " << i << ": " << std::bit_cast<float>(runs[i].bits) << " against "
                                    << std::bit_cast<float>(tweens[i].bits);
      if (i > 0 && !tweens[i - 1].idle && !play[i].restarts.empty()) ++restartedWhileRunning;
    }
    EXPECT_GT(restartedWhileRunning, 20);
  }
}

// A run to where the value stands, once the runs before it ended, sets
// nothing new until its end: whatever comes meanwhile, a write from
// elsewhere, a new run, one from a completion within the pass or a kill,
// every frame after it still ends as with a tween for every run, the run's
// end timing a frame.
TEST(ValueRunsTest, ARunStandingStillTakesUpEveryChangeMeanwhile) {
  struct Case {
    const char* meanwhile;
    void (*change)(PlayStep&);
  };
  const std::vector<Case> cases = {
      {"a write", [](PlayStep& step) { step.written = 3.0f; }},
      {"a write of the value it holds", [](PlayStep& step) { step.written = 20.0f; }},
      {"a run", [](PlayStep& step) { step.restarts = {7.0f}; }},
      {"a run where it stands", [](PlayStep& step) { step.restartWhereItStands = true; }},
      {"a write and a run to where it stood", [](PlayStep& step) {
         step.written = 3.0f;
         step.restarts = {20.0f};
       }},
      {"a run from a completion", [](PlayStep& step) { step.restartInPassAfter = 0.05f; }},
      {"a kill", [](PlayStep& step) { step.killAll = true; }},
      {"a kill and a run", [](PlayStep& step) {
         step.killAll = true;
         step.restarts = {7.0f};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    std::vector<PlayStep> play(17);
    play[0].restarts = {20.0f};
    play[0].length = PlayStep::Length::Long;
    play[0].longSeconds = 0.8;
    play[1].restarts = {20.0f};
    c.change(play[6]);
    play[12].length = play[13].length = PlayStep::Length::ToNextEvent;
    play[14].written = 5.0f;
    EXPECT_EQ(Play(play, true), Play(play, false));
  }
}

TEST(ValueRunsTest, ARunLastsAboveZeroSecondsAndNotEndlessly) {
  float value = 0;
  for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(), 2e6f}) {
    EXPECT_THROW((ValueRuns<FloatAccess>{{&value}, seconds}), std::invalid_argument) << seconds;
  }
  EXPECT_NO_THROW((ValueRuns<FloatAccess>{{&value}, 1e-3f}));
}

// Gone with its owner, the runs set nothing more and time nothing more,
// whether their run moves the value or stays where it stands.
TEST(ValueRunsTest, RunsEndWithTheirOwner) {
  for (const float end : {10.0f, 0.0f}) {
    SCOPED_TRACE(end);
    Engine engine{3};
    float value = 0;
    {
      ValueRuns<FloatAccess> runs{{&value}, kRunSeconds};
      runs.RunTo(end);
      engine.Frame(0.1);
      engine.Frame(0.1);
    }
    const float left = value;
    value = -1.0f;
    engine.Frame(0.4);
    EXPECT_EQ(value, -1.0f);
    EXPECT_GE(left, end / 2);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
    EXPECT_EQ(engine.tweens().NextEndTime(), std::nullopt);
  }
}

// Runs left standing where the value stood when their engine ended run on
// the next engine, whose clock starts again, as a tween of their own would.
TEST(ValueRunsTest, RunsStillWhenTheirEngineEndsRunOnTheNext) {
  float value = 4.0f;
  ValueRuns<FloatAccess> runs{{&value}, kRunSeconds};
  std::optional<Engine> engine;
  engine.emplace(3);
  engine->Frame(0.7);
  runs.RunTo(4.0f);
  engine->Frame(0.1);
  engine->Frame(0.1);
  engine.emplace(3);
  runs.RunTo(8.0f);
  engine->Frame(0.25);
  EXPECT_EQ(value, Lerp(4.0f, 8.0f, EaseOutQuad(0.5f)));
  value = 1.0f;
  runs.WrittenElsewhere();
  engine->Frame(0.25);
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(engine->tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace platform::testing
