/*
 * Exercises coroutines that a script starts and the engine's scheduler resumes frame by frame.
 * Starting one runs its body at once up to the first wait; later frames resume those that are due,
 * in the order they started. The tests follow that path through waits, stops, failures, nested
 * starts and nested frames, and check when a routine's frame and locals are destroyed. Most record
 * frame numbers or log lines and compare them exactly, so the order of the starts and the count of
 * Step calls are part of each expectation.
 */
#include "platform/core/routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

// Gives each test a script to own its routines and a record of the frames they ran in. The
// constructor runs one frame after adding the script, so a test body begins on frame 1 and its
// first Step is frame 2.
class RoutineTest : public EngineTest {
 protected:
  RoutineTest() : owner(AddScript("owner")) { Step(); }

  // The frame number at which each step of a routine ran.
  std::vector<std::int64_t> frames;
  void Mark() { frames.push_back(Time::frameCount()); }
  // A member, not a lambda: a coroutine lambda's captures die with the
  // temporary closure while the routine still waits.
  Routine MarkAroundAZeroWait() {
    Mark();
    co_await Wait{0.0f};
    Mark();
  }

  Script& owner;
};

// The order of the log proves that the first part runs inside StartCoroutine: "before" is there
// ahead of "returned". The named closure outlives the waits, which matters because the coroutine
// reaches its captures through it.
TEST_F(RoutineTest, StartingRunsSynchronouslyUpToTheFirstWait) {
  std::vector<std::string> log;
  auto routine = [&]() -> Routine {
    log.push_back("before");
    co_await NextFrame{};
    log.push_back("after");
  };
  RoutineHandle handle = owner.StartCoroutine(routine());
  log.push_back("returned");
  EXPECT_EQ(log, (std::vector<std::string>{"before", "returned"}));
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_EQ(log.back(), "after");
  EXPECT_FALSE(handle.IsRunning());
}

// A wait is counted from the frame that reaches it, not from the start of the routine. The zero
// wait ends on frame 2, half a second more ends on 32, and NextFrame on 33.
TEST_F(RoutineTest, WaitCountsGameSecondsAndZeroResumesNextFrame) {
  auto routine = [&]() -> Routine {
    Mark();
    co_await Wait{0.0f};
    Mark();
    co_await Wait{0.5f};
    Mark();
    co_await NextFrame{};
    Mark();
  };
  owner.StartCoroutine(routine());
  Step(60);
  // Started on frame 1; 0.5 s at 60 frames a second is 30 frames.
  EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 32, 33}));
}

TEST_F(RoutineTest, ARoutineStartedInUpdateWithAZeroWaitResumesNextFrame) {
  owner.onUpdate = [&] {
    // Steps cover frames 2 to 6, and only frame 3 starts a routine. If a zero wait counted as due
    // at once, a tick later in that same frame could resume it and the marks would be 3, 3.
    if (Time::frameCount() != 3) return;
    owner.StartCoroutine(MarkAroundAZeroWait());
  };
  Step(5);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 4}));
}

// The condition is already true at the start, yet it is not called until the next frame, and from
// then on once a frame. The second routine is checked on frames 3, 4 and 5 while false, making
// four checks in all, and passes on frame 6.
TEST_F(RoutineTest, WaitUntilIsFirstCheckedOnTheNextFrame) {
  int checks = 0;
  bool ready = true;
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&] {
      ++checks;
      return ready;
    }};
    Mark();
  };
  owner.StartCoroutine(routine());
  EXPECT_EQ(checks, 0);
  Step();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2}));

  ready = false;
  owner.StartCoroutine(routine());
  Step(3);
  EXPECT_EQ(checks, 4);
  ready = true;
  Step();
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 6}));
}

TEST_F(RoutineTest, AConditionTooBigForSmallStorageSurvivesTheWait) {
  // Enough captures that the condition lives on the heap: a double
  // destruction of the awaiter would free it twice.
  int a = 0, b = 0, c = 0, d = 0;
  bool resumed = false;
  auto routine = [&]() -> Routine {
    co_await WaitUntil{[&a, &b, &c, &d] { return a + b + c + d == 4; }};
    resumed = true;
  };
  owner.StartCoroutine(routine());
  // Two frames with a sum of 0 make the stored condition run and fail before it succeeds, so it
  // has to stay usable across repeated checks. Setting all four to 1 then gives the 4 it waits
  // for.
  Step(2);
  a = b = c = d = 1;
  Step();
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, StopCoroutineEndsOneRoutineAndStopAllEndsTheOwnersOnly) {
  int ticksA = 0;
  int ticksB = 0;
  int ticksOther = 0;
  // The counter comes in as a reference parameter, which the coroutine frame keeps, so one closure
  // without captures serves all three routines. The loop has no end of its own; only a stop ends
  // it.
  auto ticker = [](int& ticks) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++ticks;
    }
  };
  Script& other = AddScript("other");
  RoutineHandle a = owner.StartCoroutine(ticker(ticksA));
  RoutineHandle b = owner.StartCoroutine(ticker(ticksB));
  other.StartCoroutine(ticker(ticksOther));
  Step(2);

  // After two frames each counter is 2. Stopping the first leaves it there while the others reach
  // 4; stopping the owner's routines then holds the second at 4 while the other script's goes on
  // to 6.
  owner.StopCoroutine(a);
  EXPECT_FALSE(a.IsRunning());
  Step(2);
  EXPECT_EQ(ticksA, 2);
  EXPECT_EQ(ticksB, 4);

  owner.StopAllCoroutines();
  Step(2);
  EXPECT_EQ(ticksB, 4);
  EXPECT_FALSE(b.IsRunning());
  EXPECT_EQ(ticksOther, 6);
}

TEST_F(RoutineTest, ARoutineStoppedByAnotherInTheSameFrameEndsAtOnceAndTheRestStillRun) {
  // Set when a routine's frame is destroyed, with the locals in it.
  struct Flag {
    bool& set;
    ~Flag() { set = true; }
  };
  int ticksA = 0;
  int ticksB = 0;
  int ticksC = 0;
  bool bDestroyed = false;
  bool bDestroyedWhenStopped = false;
  // Declared ahead of the stopper, which captures it by reference and is started before it is
  // assigned. The stopper first reads it in its second resumed step, long after the assignment.
  RoutineHandle b;
  auto stopper = [&]() -> Routine {
    for (;;) {
      co_await NextFrame{};
      if (++ticksA == 2) {
        owner.StopCoroutine(b);
        // Copied right after the stop returns, so it tells a frame destroyed inside StopCoroutine
        // from one destroyed only at the end of the tick.
        bDestroyedWhenStopped = bDestroyed;
      }
    }
  };
  auto victim = [&]() -> Routine {
    Flag flag{bDestroyed};
    for (;;) {
      co_await NextFrame{};
      ++ticksB;
    }
  };
  auto ticker = [](int& ticks) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++ticks;
    }
  };
  // The stopper is started first and so resumes first. In the second frame it stops the victim
  // before the victim's turn, which leaves that count at 1, while the ticker behind them must not
  // lose a turn.
  owner.StartCoroutine(stopper());
  b = owner.StartCoroutine(victim());
  owner.StartCoroutine(ticker(ticksC));
  Step(4);
  EXPECT_EQ(ticksA, 4);
  EXPECT_EQ(ticksB, 1);
  EXPECT_EQ(ticksC, 4);
  EXPECT_TRUE(bDestroyedWhenStopped);
  EXPECT_EQ(engine.routines().RunningCount(), 2);
}

// A coroutine's frame cannot be destroyed while its body is executing, so a stop from inside takes
// effect at the next wait. The rest of the current step still runs, but nothing after the
// following co_await does.
TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  RoutineHandle self;
  std::vector<std::string> log;
  auto routine = [&]() -> Routine {
    co_await NextFrame{};
    owner.StopCoroutine(self);
    log.push_back("rest of the step");
    co_await NextFrame{};
    log.push_back("never");
  };
  // The routine reads this handle only after its first wait, by which time StartCoroutine has
  // returned and the assignment is done.
  self = owner.StartCoroutine(routine());
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"rest of the step"}));
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(engine.routines().RunningCount(), 0);
}

// The same rule for a stop that reaches the running routine through its owner: the second step
// finishes, and the three frames left add nothing to the count.
TEST_F(RoutineTest, ARoutineThatStopsAllOfItsOwnersRoutinesEndsToo) {
  int steps = 0;
  auto routine = [&]() -> Routine {
    for (;;) {
      co_await NextFrame{};
      if (++steps == 2) owner.StopAllCoroutines();
    }
  };
  RoutineHandle handle = owner.StartCoroutine(routine());
  Step(5);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AFailureInsideARoutineIsReportedAndEndsIt) {
  bool after = false;
  auto routine = [&]() -> Routine {
    co_await NextFrame{};
    throw std::invalid_argument("bad stone");
    after = true;
  };
  RoutineHandle handle = owner.StartCoroutine(routine());
  Step(3);
  EXPECT_FALSE(after);
  EXPECT_FALSE(handle.IsRunning());
  // An ASSERT, because the next line indexes the first report. The frames after the failure must
  // not report it again.
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_NE(errors.reports[0].find("bad stone"), std::string::npos);

  // A failure before the first wait is reported the same way.
  RoutineHandle early = owner.StartCoroutine([]() -> Routine {
    throw std::out_of_range("at once");
    // Never reached, but needed: without a co_ keyword the lambda would be an ordinary function,
    // and the exception would leave the call itself before StartCoroutine received a routine.
    co_return;
  }());
  EXPECT_FALSE(early.IsRunning());
  EXPECT_EQ(errors.reports.size(), 2u);
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInTheOrderTheyStartedWhateverTheyWaitFor) {
  // Frame 1 ends at 0.5 s: the timed waits of 0.25 s and 0.5 s are due, the
  // one of 0.75 s is not, and the due one stopped by an earlier routine in
  // that frame does not resume.
  std::vector<std::string> log;
  bool ready = false;
  RoutineHandle stopped;
  auto timed = [&](float seconds, const char* name) -> Routine {
    co_await Wait{seconds};
    log.push_back(name);
  };
  auto stopper = [&]() -> Routine {
    co_await NextFrame{};
    log.push_back("next frame");
    owner.StopCoroutine(stopped);
  };
  auto until = [&]() -> Routine {
    co_await WaitUntil{[&ready] { return ready; }};
    log.push_back("until");
  };
  // Start order decides, not due time: "quarter" falls due before "half" but is logged last
  // because it started last. The stopper stands ahead of the routine it stops, so that one never
  // gets its turn although it is due in this frame.
  owner.StartCoroutine(timed(0.5f, "half"));
  owner.StartCoroutine(until());
  owner.StartCoroutine(timed(0.75f, "three quarters"));
  owner.StartCoroutine(stopper());
  stopped = owner.StartCoroutine(timed(0.25f, "stopped"));
  owner.StartCoroutine(timed(0.25f, "quarter"));
  ready = true;
  engine.Frame(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"half", "until", "next frame", "quarter"}));
  // Only the wait of 0.75 s is left; the next frame of 0.25 s brings the time since the start to
  // exactly that.
  EXPECT_EQ(engine.routines().RunningCount(), 1);
  engine.Frame(0.25);
  EXPECT_EQ(log.back(), "three quarters");
  EXPECT_EQ(engine.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AStoppedRoutinesLocalsMayStartAndStopRoutinesAsTheyGo) {
  // The locals of a routine stopped between frames die with its frame, at
  // once; what their destruction stops ends, what it starts runs.
  struct OnDestroy {
    // Runs while the coroutine frame is being destroyed, so whatever it calls enters the scheduler
    // in the middle of another stop.
    std::function<void()> run;
    ~OnDestroy() { run(); }
  };
  std::vector<std::string> log;
  RoutineHandle victim;
  RoutineHandle started;
  auto ticker = [&](const char* name) -> Routine {
    for (;;) {
      co_await NextFrame{};
      log.push_back(name);
    }
  };
  auto holder = [&]() -> Routine {
    OnDestroy onDestroy{[&] {
      owner.StopCoroutine(victim);
      started = owner.StartCoroutine(ticker("started"));
    }};
    for (;;) co_await NextFrame{};
  };
  RoutineHandle held = owner.StartCoroutine(holder());
  victim = owner.StartCoroutine(ticker("victim"));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"victim"}));
  // This one call nests three operations: it destroys the holder, whose local stops the victim and
  // starts a new routine. All of it must be visible on return, and the scheduler's records must
  // hold up while they change underneath the outer stop.
  owner.StopCoroutine(held);
  EXPECT_FALSE(held.IsRunning());
  EXPECT_FALSE(victim.IsRunning());
  EXPECT_TRUE(started.IsRunning());
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"victim", "started", "started"}));
  EXPECT_EQ(engine.routines().RunningCount(), 1);
}

// A routine's frame, and the arguments it keeps, go when it is reaped: at
// the first start or stop after its end, or after the tick that ended it.
TEST_F(RoutineTest, EndedRoutinesGoInTheirOrderAtTheFirstReapAfterTheirEnd) {
  std::vector<std::string> log;
  // Kept by a routine as an argument, it notes when the routine's frame goes.
  struct Farewell {
    std::vector<std::string>* log;
    const char* name;
    Farewell(std::vector<std::string>& to, const char* of) : log(&to), name(of) {}
    // Passing the argument into the coroutine moves it into the frame. Clearing the source keeps
    // the moved-from objects silent; otherwise each would log a farewell during the start, long
    // before the frame goes.
    Farewell(Farewell&& other) noexcept : log(std::exchange(other.log, nullptr)), name(other.name) {}
    ~Farewell() {
      if (log) log->push_back(std::string("~") + name);
    }
  };
  const auto say = [&](const char* name, const char* what) { log.push_back(std::string(name) + " " + what); };
  auto ticker = [&](Farewell f) -> Routine {
    for (;;) {
      co_await NextFrame{};
      log.push_back(f.name);
    }
  };
  auto twoSteps = [&](Farewell f) -> Routine {
    say(f.name, "first");
    co_await NextFrame{};
    say(f.name, "second");
  };
  auto ends = [&](Farewell f) -> Routine {
    co_await NextFrame{};
    say(f.name, "ends");
  };
  // The new routine is started while this one is still in its last step. It has not ended yet, so
  // that start cannot reap it, and its farewell comes only after the tick.
  auto endsStarting = [&](Farewell f, const char* started) -> Routine {
    co_await NextFrame{};
    say(f.name, "ends");
    owner.StartCoroutine(twoSteps(Farewell(log, started)));
  };
  auto startsThenGoesOn = [&](const char* name, const char* started) -> Routine {
    co_await NextFrame{};
    say(name, "starts");
    owner.StartCoroutine(twoSteps(Farewell(log, started)));
    say(name, "goes on");
    for (;;) co_await NextFrame{};
  };
  RoutineHandle victim;
  auto stopsTheVictim = [&](const char* name) -> Routine {
    co_await NextFrame{};
    owner.StopCoroutine(victim);
    say(name, "stopped it");
    for (;;) co_await NextFrame{};
  };
  auto runsAFrame = [&](const char* name) -> Routine {
    co_await NextFrame{};
    say(name, "runs a frame");
    engine.Frame(kFrame);
    say(name, "goes on");
    for (;;) co_await NextFrame{};
  };
  using Log = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void()> start;
    Log firstFrame;
    Log secondFrame;
  };
  const Case cases[] = {
      {"one ends between two that go on",
       [&] {
         owner.StartCoroutine(ticker(Farewell(log, "t1")));
         owner.StartCoroutine(ends(Farewell(log, "A")));
         owner.StartCoroutine(ticker(Farewell(log, "t2")));
       },
       {"t1", "A ends", "t2", "~A"},
       {"t1", "t2"}},
      {"the last one starts another as it ends",
       [&] {
         // "B first" appears within the frame that starts B, because a start runs up to the first
         // wait. B's second step waits for the next frame although B joined at the end of the list
         // while the tick was still under way.
         owner.StartCoroutine(ticker(Farewell(log, "t")));
         owner.StartCoroutine(endsStarting(Farewell(log, "A"), "B"));
       },
       {"t", "A ends", "B first", "~A"},
       {"t", "B second", "~B"}},
      {"the first one starts another as it ends",
       [&] {
         // The same start made from the front of the list: B now lies ahead of the tick, behind
         // "t", and still must not be resumed in this frame.
         owner.StartCoroutine(endsStarting(Farewell(log, "A"), "B"));
         owner.StartCoroutine(ticker(Farewell(log, "t")));
       },
       {"A ends", "B first", "t", "~A"},
       {"t", "B second", "~B"}},
      {"two end in one frame",
       [&] {
         owner.StartCoroutine(ends(Farewell(log, "A")));
         owner.StartCoroutine(ends(Farewell(log, "B")));
       },
       {"A ends", "B ends", "~A", "~B"},
       {}},
      {"a later one starts a routine after the end",
       [&] {
         // A has ended when S starts C, so that start reaps it. The farewell falls between "C
         // first" and "S goes on": the new routine runs its first step, then the ended one goes,
         // and only then does the start return.
         owner.StartCoroutine(ends(Farewell(log, "A")));
         owner.StartCoroutine(startsThenGoesOn("S", "C"));
       },
       {"A ends", "S starts", "C first", "~A", "S goes on"},
       {"C second", "~C"}},
      {"a later one stops an earlier one after the end",
       [&] {
         // The stop reaps both ended routines before it returns. V goes ahead of A although A
         // ended earlier, since they leave in the order they started.
         victim = owner.StartCoroutine(ticker(Farewell(log, "V")));
         owner.StartCoroutine(ends(Farewell(log, "A")));
         owner.StartCoroutine(stopsTheVictim("S"));
       },
       {"V", "A ends", "~V", "~A", "S stopped it"},
       {}},
      {"one ends in a frame run by another",
       [&] {
         // The inner frame gives t1 a second step, passes over N, which is still executing, and
         // reaps A after its own tick. Back in the outer tick t2 gets no further turn, because it
         // already waits for a frame after the inner one.
         owner.StartCoroutine(ticker(Farewell(log, "t1")));
         owner.StartCoroutine(runsAFrame("N"));
         owner.StartCoroutine(ends(Farewell(log, "A")));
         owner.StartCoroutine(ticker(Farewell(log, "t2")));
       },
       {"t1", "N runs a frame", "t1", "A ends", "t2", "~A", "N goes on"},
       {"t1", "t2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears out what the previous case left running. The farewells this causes land in the log,
    // which is why it is emptied only after the new case has started.
    owner.StopAllCoroutines();
    Step();
    c.start();
    log.clear();
    Step();
    EXPECT_EQ(log, c.firstFrame);
    log.clear();
    Step();
    EXPECT_EQ(log, c.secondFrame);
  }
  // Their arguments note into the log as their frames go.
  owner.StopAllCoroutines();
}

// The outer routine resumes on frame 2 and starts the inner one, which marks 2 at once. Its zero
// wait must not end in the tick that is still running, so the second mark is 3.
TEST_F(RoutineTest, RoutinesStartedByARoutineWaitForTheNextFrame) {
  auto outer = [&]() -> Routine {
    co_await NextFrame{};
    owner.StartCoroutine(MarkAroundAZeroWait());
  };
  owner.StartCoroutine(outer());
  Step(3);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
}

// A tick passes over the routines while each waits for a time still to come,
// which it keeps from its last look and from the starts since. Beside a
// routine that sleeps for long, each case's wait must still end in the first
// frame that reaches its end: the frames are counted from the case's start.
TEST_F(RoutineTest, EachWaitEndsInTheFirstFrameThatReachesItBesideALongSleep) {
  bool flag = false;
  std::int64_t from = 0;
  std::vector<std::int64_t> marks;
  const auto mark = [&] { marks.push_back(Time::frameCount() - from); };
  // Ten seconds are 600 frames, far more than a case plays, so the sleeper never wakes. It is
  // there to offer a distant wake time that a shorter wait must override.
  auto sleeper = [&]() -> Routine { co_await Wait{10.0f}; };
  auto waitsAgainSooner = [&]() -> Routine {
    co_await Wait{0.5f};
    mark();
    co_await Wait{0.1f};
    mark();
  };
  // Three frames long. Started after Step(3) it ends at 6; started by a routine that waited six
  // frames itself, it ends at 9.
  auto shortWait = [&]() -> Routine {
    co_await Wait{0.05f};
    mark();
  };
  auto startsAShortWait = [&]() -> Routine {
    co_await Wait{0.1f};
    owner.StartCoroutine(shortWait());
  };
  // A condition has no end time to remember, so it has to be asked in each frame. With the flag
  // set after four frames, the fifth must see it.
  auto untilTheFlag = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    mark();
  };
  // Comparisons with NaN are false, so a plain "is it time yet" test would never pass. The wait is
  // expected to end in the next frame instead.
  auto noNumber = [&]() -> Routine {
    co_await Wait{std::numeric_limits<float>::quiet_NaN()};
    mark();
  };
  auto nextFrames = [&]() -> Routine {
    co_await NextFrame{};
    mark();
    co_await Wait{0.0f};
    mark();
  };
  struct Case {
    const char* what;
    std::function<void()> play;
    std::vector<std::int64_t> marks;
  };
  const Case cases[] = {
      {"a routine waits again, sooner than the sleeper wakes",
       [&] { owner.StartCoroutine(waitsAgainSooner()); }, {30, 36}},
      {"a routine starts between frames, with a shorter wait",
       [&] {
         Step(3);
         owner.StartCoroutine(shortWait());
       },
       {6}},
      {"a resumed routine starts one with a shorter wait", [&] { owner.StartCoroutine(startsAShortWait()); }, {9}},
      {"a condition comes true between frames",
       [&] {
         owner.StartCoroutine(untilTheFlag());
         Step(4);
         flag = true;
       },
       {5}},
      {"a timed wait of no number", [&] { owner.StartCoroutine(noNumber()); }, {1}},
      {"next-frame waits", [&] { owner.StartCoroutine(nextFrames()); }, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    owner.StopAllCoroutines();
    owner.StartCoroutine(sleeper());
    // Lets ticks look at the sleeper alone first, so that its far-off end is already the known
    // next wake when the case begins.
    Step(2);
    flag = false;
    marks.clear();
    // Taken before the case plays, so frames the case steps through itself count towards its
    // marks.
    from = Time::frameCount();
    c.play();
    Step(60);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST_F(RoutineTest, TheNextWakeFollowsEveryStartResumeAndStop) {
  // What fast-forward reads of the waits is kept between changes: every
  // start, resume and stop must show at the next look, and the time asked
  // at must still count with none.
  constexpr double kNextFrame = -std::numeric_limits<double>::infinity();
  // The two infinities are the answers without a time: plus infinity when nothing waits, minus
  // infinity when a routine wants the next frame or its wait is already over at the time asked
  // about.
  constexpr double kNever = std::numeric_limits<double>::infinity();
  RoutineScheduler& routines = engine.routines();
  const auto now = [&] { return engine.clock().time(); };
  // Widens the float before adding, and the results are compared exactly, so the scheduler has to
  // reach the same double from the same clock time.
  const auto after = [&](float seconds) { return now() + static_cast<double>(seconds); };
  auto wait = [](float seconds) -> Routine { co_await Wait{seconds}; };
  auto waitTwice = [](float first, float second) -> Routine {
    co_await Wait{first};
    co_await Wait{second};
  };
  auto oneFrame = []() -> Routine { co_await NextFrame{}; };
  Script& other = AddScript("other");
  Step();
  EXPECT_EQ(routines.NextWakeTime(now()), kNever);

  const double late = after(1.0f);
  owner.StartCoroutine(wait(1.0f));
  EXPECT_EQ(routines.NextWakeTime(now()), late);
  const double soon = after(0.5f);
  const RoutineHandle soonWait = other.StartCoroutine(wait(0.5f));
  EXPECT_EQ(routines.NextWakeTime(now()), soon);
  // Nothing changed since the last look except the time asked at. An answer kept from before must
  // still be compared with it, since the half-second wait is over at that moment.
  EXPECT_EQ(routines.NextWakeTime(soon), kNextFrame);
  other.StopCoroutine(soonWait);
  EXPECT_EQ(routines.NextWakeTime(now()), late);

  // Resumed a quarter of a second on, it waits two seconds more.
  owner.StartCoroutine(waitTwice(0.25f, 2.0f));
  EXPECT_EQ(routines.NextWakeTime(now()), after(0.25f));
  // Fifteen frames are the quarter second of the first wait. The routine then waits until 2.25 s
  // after its start, which lies beyond the one-second wait, so that one is the earliest again.
  Step(15);
  EXPECT_EQ(routines.NextWakeTime(now()), late);

  const double otherWait = after(3.0f);
  other.StartCoroutine(wait(3.0f));
  // Ends the one-second wait and the repeated one together, leaving only the other script's three
  // seconds.
  owner.StopAllCoroutines();
  EXPECT_EQ(routines.NextWakeTime(now()), otherWait);
  other.StartCoroutine(oneFrame());
  EXPECT_EQ(routines.NextWakeTime(now()), kNextFrame);
  Step();
  EXPECT_EQ(routines.NextWakeTime(now()), otherWait);
  other.StartCoroutine(wait(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(routines.NextWakeTime(now()), kNextFrame);
  // Unlike a script's StopAllCoroutines, this ends the routines of all owners, so nothing is left
  // to wait for.
  routines.StopAll();
  EXPECT_EQ(routines.NextWakeTime(now()), kNever);
}

TEST_F(RoutineTest, FramesOfEverySizeKeepTheirLocalsWhileOthersComeAndGo) {
  // Routine frames are kept by size class once their routines end and
  // taken again by new ones: no two running routines may share one, and a
  // frame taken again must hold what its new routine writes.
  auto holds = [](std::size_t bytes, unsigned char seed, bool& intact) -> Routine {
    std::vector<unsigned char> stretch(bytes);
    for (std::size_t i = 0; i < bytes; ++i) stretch[i] = static_cast<unsigned char>(seed + i);
    co_await NextFrame{};
    co_await Wait{0.1f};
    intact = true;
    for (std::size_t i = 0; i < bytes; ++i) intact = intact && stretch[i] == static_cast<unsigned char>(seed + i);
  };
  auto small = [](unsigned char seed, bool& intact) -> Routine {
    const unsigned char mine = seed;
    co_await Wait{0.05f};
    intact = mine == seed;
  };
  // The array lives in the coroutine frame itself and makes it more than 3000 bytes, a very
  // different size from the small routine's.
  auto large = [](unsigned char seed, bool& intact) -> Routine {
    std::array<unsigned char, 3000> stretch;
    stretch.fill(seed);
    co_await Wait{0.05f};
    intact = std::all_of(stretch.begin(), stretch.end(), [seed](unsigned char b) { return b == seed; });
  };
  // A deque keeps references to its elements valid across push_back, and the routines hold such
  // references while more flags are added. A vector<bool> could not even supply a bool&.
  std::deque<bool> intact;
  for (int round = 0; round < 4; ++round) {
    for (unsigned char seed = 0; seed < 12; ++seed) {
      intact.push_back(false);
      if (seed % 3 == 0) {
        owner.StartCoroutine(small(static_cast<unsigned char>(seed + round), intact.back()));
      } else if (seed % 3 == 1) {
        owner.StartCoroutine(large(static_cast<unsigned char>(seed * 7 + round), intact.back()));
      } else {
        owner.StartCoroutine(holds(seed * 10u, static_cast<unsigned char>(seed + 3 * round), intact.back()));
      }
      // Three frames in each round, while the waits last three to seven. New routines therefore
      // start as older ones end, which is when frames are taken again. The flags begin as false,
      // so a routine that never finished fails the check too.
      if (seed % 4 == 3) Step();
    }
  }
  Step(30);
  EXPECT_TRUE(std::all_of(intact.begin(), intact.end(), [](bool held) { return held; }));
}

// A handle has to name one particular routine, not the place it occupied. After each end a new
// routine is started, and stopping through the old handle must leave the new one running.
TEST_F(RoutineTest, AHandleToARoutineThatHasGoneFindsNothingEvenOnceAnotherTakesItsPlace) {
  auto forever = [&]() -> Routine {
    for (;;) co_await NextFrame{};
  };
  auto oneFrame = [&]() -> Routine { co_await NextFrame{}; };
  // The co_return makes this a coroutine although it never waits.
  auto noWait = [&]() -> Routine { co_return; };

  RoutineHandle ended = owner.StartCoroutine(oneFrame());
  Step();
  EXPECT_FALSE(ended.IsRunning());
  RoutineHandle next = owner.StartCoroutine(forever());
  EXPECT_TRUE(next.IsRunning());
  EXPECT_FALSE(ended.IsRunning());
  owner.StopCoroutine(ended);
  EXPECT_TRUE(next.IsRunning());

  // A routine that ends before it ever waits is gone by the time its start
  // returns; what starts after it is not mistaken for it.
  RoutineHandle finishedAtOnce = owner.StartCoroutine(noWait());
  EXPECT_FALSE(finishedAtOnce.IsRunning());
  RoutineHandle after = owner.StartCoroutine(forever());
  EXPECT_FALSE(finishedAtOnce.IsRunning());
  owner.StopCoroutine(finishedAtOnce);
  Step();
  EXPECT_TRUE(after.IsRunning());
  // The two endless routines are the only ones left, so neither stop through an old handle hit one
  // of them.
  EXPECT_EQ(engine.routines().RunningCount(), 2);

  // Nor does a handle that outlives its scheduler.
  RoutineHandle orphan;
  {
    // A second scheduler, used directly and destroyed at the end of the block with its routine
    // still waiting. The handle must then report nothing running, and a stop through it must not
    // touch the engine's own routines.
    RoutineScheduler scheduler;
    orphan = scheduler.Start(forever(), &owner);
    EXPECT_TRUE(orphan.IsRunning());
  }
  EXPECT_FALSE(orphan.IsRunning());
  owner.StopCoroutine(orphan);
  EXPECT_TRUE(next.IsRunning());
  EXPECT_TRUE(after.IsRunning());
}

}  // namespace
}  // namespace platform::testing
