/*
 * Plays the same scripted scene through HeadlessRunner in plain frames, in fast-forward and with
 * RunUntil, and checks that the log stays the same while far fewer frames are played. Director and
 * Poller log events with their game frame, so equal logs mean equal order, timing and printed
 * values. Both draw from the shared Random, so events taken in another order can also change later
 * draws. The remaining tests use smaller setups to pin the frame length, the limit of RunUntil,
 * the exact frames fast-forward lands on and what happens while game time stands still.
 */
#include "platform/headless/headless_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"

namespace platform {
namespace {

// Game time in frames of 1/60 s, so that a log shows when things happened.
std::string Frame() { return " @" + std::to_string(std::lround(Time::time() * 60.0f)); }

// Default stream formatting keeps six significant digits, so positions that differ only in their
// last bits still give equal log lines.
std::string Describe(const char* what, const Vector3& p) {
  std::ostringstream out;
  out << what << ' ' << p.x << ',' << p.y << ',' << p.z << Frame();
  return out.str();
}

// A small stand-in for a hand: waits, chained moves, a condition wait, zero
// waits and random animation times, all logged with the values they leave.
class Director : public Component {
 public:
  explicit Director(std::vector<std::string>& log) : log_(log) {}

  void Start() override {
    stone_ = &gameObject().scene().CreateObject("stone").transform();
    other_ = &gameObject().scene().CreateObject("other").transform();
    StartCoroutine(Deal());
    StartCoroutine(Blink());
  }

 private:
  Routine Deal() {
    co_await Wait{0.5f};
    auto sequence = MakeSequence();
    sequence->Append(MoveTo(*stone_, {3, 0, 0}, 0.4f));
    sequence->AppendCallback([this] { log_.push_back(Describe("placed", stone_->position())); });
    sequence->Append(RotateTo(*stone_, {0, 180, 0}, 0.3f));
    sequence->Join(ScaleTo(*other_, {0, 0, 0}, 0.2f));
    // Keeps the sequence running after the rotation, so its completion is logged 0.25 s after the
    // last movement rather than with it.
    sequence->AppendInterval(0.25f);
    sequence->OnComplete([this] { log_.push_back(Describe("turned", stone_->eulerAngles())); });
    // The sequence handle stays in the coroutine's frame while it is suspended, which keeps the
    // raw pointer captured by the condition valid.
    co_await WaitUntil{[done = sequence.get()] { return done->IsComplete(); }};
    log_.push_back("sequence seen done" + Frame());
    co_await Wait{0.0f};
    for (int i = 0; i < 4; ++i) {
      const float duration = Random::Range(0.2f, 0.7f);
      const int column = Random::Range(0, 13);
      log_.push_back("draw " + std::to_string(column) + Frame());
      MoveTo(*other_, {static_cast<float>(column), 1.0f, 0.1f * static_cast<float>(i)}, duration)
          ->OnComplete([this] { log_.push_back(Describe("other", other_->position())); });
      // Outlasts the move by 0.05 s, or three frames, so the move's completion is logged before
      // the next one starts: a 0.2 s move ends after 12 frames, the wait after 15.
      co_await Wait{duration + 0.05f};
    }
    co_await NextFrame{};
    log_.push_back("dealt" + Frame());
  }

  // Runs beside Deal, so its one-second waits fall among the other routine's waits and tweens and
  // fast-forward has to pick the earliest of them.
  Routine Blink() {
    for (int i = 0; i < 3; ++i) {
      co_await Wait{1.0f};
      log_.push_back("blink " + std::to_string(i) + Frame());
    }
  }

  std::vector<std::string>& log_;
  Transform* stone_ = nullptr;
  Transform* other_ = nullptr;
};

// Polls on every frame, as game components watch shared state: what a
// tween's completion hands over is taken up on the next frame.
class Poller : public Component {
 public:
  explicit Poller(std::vector<std::string>& log) : log_(log) {}

  void Start() override {
    stone_ = &gameObject().scene().CreateObject("polled").transform();
    Hand();
  }
  void Update() override {
    // The fifth turn still starts a move, whose completion sets turn_ again; the count then keeps
    // that flag from starting a sixth turn.
    if (!turn_ || turns_ == 5) return;
    turn_ = false;
    ++turns_;
    log_.push_back("turn " + std::to_string(turns_) + Frame());
    Hand();
  }

 private:
  void Hand() {
    MoveXTo(*stone_, static_cast<float>(turns_), Random::Range(0.3f, 0.6f))->OnComplete([this] { turn_ = true; });
  }

  std::vector<std::string>& log_;
  Transform* stone_ = nullptr;
  bool turn_ = false;
  int turns_ = 0;
};

// Matches from the start of the line, so "turn 5" counts Poller's fifth turn but not Director's
// "turned" line.
long Count(const std::vector<std::string>& log, const std::string& prefix) {
  return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); });
}

struct Outcome {
  std::vector<std::string> log;
  std::int64_t frames = 0;
  std::size_t failures = 0;
};

enum class Drive { Steps, FastForward, RunUntil };

// The components keep a reference to the outcome's log, so the outcome is declared outside the
// block and outlives the engine.
Outcome Play(Drive drive, std::uint64_t seed) {
  Outcome outcome;
  RecordingErrorSink errors;
  {
    ScopedErrorSink installed(errors);
    Engine engine(seed);
    engine.RegisterScene(2, [&](Scene& scene) { 
      scene.CreateObject("director").AddComponent<Director>(outcome.log);
      scene.CreateObject("poller").AddComponent<Poller>(outcome.log);
    });
    engine.LoadScene(2);
    HeadlessRunner runner(engine);
    switch (drive) {
      case Drive::Steps:
        runner.Advance(8.0);
        break;
      case Drive::FastForward:
        runner.FastForward(8.0);
        break;
      case Drive::RunUntil:
        EXPECT_TRUE(runner.RunUntil([&] { return Count(outcome.log, "dealt") > 0; }, 60.0));
        // The deal can end after about 2.45 s, before the last blink at 3 s, so two more seconds
        // let the blinks and Poller's moves finish before the checks below.
        runner.FastForward(2.0);
        break;
    }
    outcome.frames = engine.clock().frameCount();
    EXPECT_EQ(engine.routines().RunningCount(), 0);
    EXPECT_EQ(engine.tweens().ActiveCount(), 0);
  }
  // Read after the block, so errors reported while the engine is being destroyed count too: the
  // sink is installed before the engine and removed after it.
  outcome.failures = errors.reports.size();
  return outcome;
}

TEST(HeadlessRunnerTest, FastForwardEndsInTheSameStateAsPlainFramesInFarFewerFrames) {
  const Outcome stepped = Play(Drive::Steps, 3);
  const Outcome fast = Play(Drive::FastForward, 3);
  const Outcome until = Play(Drive::RunUntil, 3);

  ASSERT_EQ(stepped.failures, 0u);
  // Two empty logs would compare equal and prove nothing.
  ASSERT_FALSE(stepped.log.empty());
  EXPECT_EQ(Count(stepped.log, "dealt"), 1);
  EXPECT_EQ(Count(stepped.log, "blink 2"), 1);
  EXPECT_EQ(Count(stepped.log, "turn 5"), 1);
  EXPECT_EQ(fast.log, stepped.log);
  EXPECT_EQ(until.log, stepped.log);
  EXPECT_EQ(fast.failures, 0u);
  EXPECT_EQ(stepped.frames, 480);
  // Eight seconds take 480 plain frames, so fast-forward must manage with fewer than 120.
  EXPECT_LT(fast.frames * 4, stepped.frames);
  EXPECT_LT(until.frames * 4, stepped.frames);
}

TEST(HeadlessRunnerTest, TheSameSeedPlaysTheSameRun) {
  EXPECT_EQ(Play(Drive::FastForward, 9).log, Play(Drive::FastForward, 9).log);
  EXPECT_NE(Play(Drive::FastForward, 9).log, Play(Drive::FastForward, 10).log);
}

TEST(HeadlessRunnerTest, StepAndAdvanceUseTheFrameLength) {
  Engine engine;
  HeadlessRunner runner(engine, 0.05);
  runner.Step(4);
  EXPECT_EQ(engine.clock().frameCount(), 4);
  EXPECT_NEAR(engine.clock().time(), 0.2, 1e-12);
  // 0.12 s is no whole number of 0.05 s frames: two full frames and a last one of 0.02 s bring the
  // count from 4 to 7 and the time to 0.32 s.
  runner.Advance(0.12);
  EXPECT_EQ(engine.clock().frameCount(), 7);
  EXPECT_NEAR(engine.clock().unscaledTime(), 0.32, 1e-12);
}

TEST(HeadlessRunnerTest, RunUntilGivesUpAtTheLimit) {
  Engine engine;
  HeadlessRunner runner(engine);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 3.0));
  EXPECT_GE(engine.clock().unscaledTime(), 3.0);
  // The last frame may overshoot the limit, but the longest fast-forward frame is 15/60 s, or 0.25
  // s, which stays inside this bound.
  EXPECT_LT(engine.clock().unscaledTime(), 3.3);
}

// Fast-forward lands on the first frame that reaches the earliest timed wait
// or tween event, plays one frame after it, plays single frames while a
// routine waits for the next frame or a component for its start, and takes
// its longest frames (15 here) while nothing ends before the end of time.
// Frames of 1/60 s, counted from the case's start.
class Owner : public Component {};
class Adder : public Component {
 public:
  void Start() override { gameObject().AddComponent<Owner>(); }
};

TEST(HeadlessRunnerTest, FastForwardLandsOnTheEarliestOfTheRoutinesAndTweens) {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(Component&, Transform&)> start;
    std::vector<long> frames;
  };
  const auto waits = [](std::vector<float> seconds) {
    return [seconds](Component& owner, Transform&) {
      for (float wait : seconds) {
        // The wait is passed as a parameter because the coroutine's frame copies parameters, while
        // a capture would live in the temporary lambda, gone once the statement ends.
        owner.StartCoroutine([](float s) -> Routine { co_await Wait{s}; }(wait));
      }
    };
  };
  // The expected numbers are the frames reached after each step, up to the first at or past 60.
  // For a 0.5 s wait, a longest frame reaches 15, the next lands on the wait at 30, a single frame
  // follows to 31, then longest frames reach 46 and 61.
  const Case cases[] = {
      {"nothing waits", [](Component&, Transform&) {}, {15, 30, 45, 60}},
      {"a timed wait", waits({0.5f}), {15, 30, 31, 46, 61}},
      {"the earlier of two waits, started first", waits({0.25f, 0.75f}), {15, 16, 31, 45, 46, 61}},
      {"the earlier of two waits, started last", waits({0.75f, 0.25f}), {15, 16, 31, 45, 46, 61}},
      {"a wait to the end of time", waits({kForever}), {15, 30, 45, 60}},
      {"a wait to the end of time beside a timed one", waits({kForever, 0.5f}), {15, 30, 31, 46, 61}},
      // Resumed by the next frame's tick, as in plain frames.
      {"a wait of no number beside a timed one", waits({0.5f, kNoNumber}), {1, 16, 30, 31, 46, 61}},
      {"a condition that never holds",
       [](Component& owner, Transform&) {
         // An unmet condition does not shorten frames; it is simply polled on those that are
         // played.
         owner.StartCoroutine([]() -> Routine { co_await WaitUntil([] { return false; }); }());
       },
       {15, 30, 45, 60}},
      {"next-frame waits",
       [](Component& owner, Transform&) {
         // Each of the three waits costs one single frame, 1 to 3, after which the longest frames
         // resume at 18.
         owner.StartCoroutine([]() -> Routine {
           for (int i = 0; i < 3; ++i) co_await NextFrame{};
         }());
       },
       {1, 2, 3, 18, 33, 48, 63}},
      {"a component added, which adds another as it starts",
       [](Component& owner, Transform&) { owner.gameObject().AddComponent<Adder>(); },
       {1, 2, 17, 32, 47, 62}},
      {"a tween that ends before the wait", [&](Component& owner, Transform& stone) {
         waits({0.5f})(owner, stone);
         MoveTo(stone, {1, 0, 0}, 0.3f);
       },
       {15, 18, 19, 30, 31, 46, 61}},
      {"a tween that ends after the wait", [&](Component& owner, Transform& stone) {
         waits({0.25f})(owner, stone);
         MoveTo(stone, {1, 0, 0}, 0.55f);
       },
       {15, 16, 31, 33, 34, 49, 64}},
      {"an endless tween beside a wait to the end of time", [&](Component& owner, Transform& stone) {
         waits({kForever})(owner, stone);
         // The turn of a loop is no event to land on: no step stops at 18, where the first 0.3 s
         // loop ends.
         MoveTo(stone, {1, 0, 0}, 0.3f)->SetLoops(-1);
       },
       {15, 30, 45, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    Component* owner = nullptr;
    engine.RegisterScene(0, [&](Scene& scene) { owner = &scene.CreateObject("owner").AddComponent<Owner>(); });
    engine.LoadScene(0);
    HeadlessRunner runner(engine);
    // Plays the owner's own start before measuring, as a pending start would otherwise add a
    // single frame to every case.
    runner.Step();
    Transform& stone = engine.activeScene()->CreateObject("stone").transform();
    const double from = engine.clock().time();
    c.start(*owner, stone);
    std::vector<long> frames;
    // The condition doubles as the recorder: it is asked once before the first frame and again
    // after each one.
    runner.RunUntil(
        [&] {
          frames.push_back(std::lround((engine.clock().time() - from) * 60.0));
          // The tolerance absorbs rounding in the summed frame times; without it, 60 frames could
          // fall just short of one second and add another entry.
          return engine.clock().time() - from >= 1.0 - 1e-9;
        },
        2.0);
    // The first entry is the check before any frame.
    frames.erase(frames.begin());
    EXPECT_EQ(frames, c.frames);
  }
}

TEST(HeadlessRunnerTest, FastForwardWithTimeFrozenStillEndsAndMovesNothing) {
  Engine engine;
  engine.RegisterScene(0, [](Scene& scene) { scene.CreateObject("stone"); });
  engine.LoadScene(0);
  Transform& stone = engine.activeScene()->Find("stone")->transform();
  MoveTo(stone, {1, 1, 1}, 0.5f);
  // Only game time stops. Unscaled time goes on, which lets the five-second fast-forward end
  // although the tween gets no nearer to its end.
  engine.clock().SetTimeScale(0.0f);
  HeadlessRunner runner(engine);
  runner.FastForward(5.0);
  EXPECT_EQ(stone.position(), Vector3::Zero());
  engine.clock().SetTimeScale(1.0f);
  // The tween survived the freeze with its full 0.5 s left, so one second is enough to finish it
  // exactly on its target.
  runner.FastForward(1.0);
  EXPECT_EQ(stone.position(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace platform
