/*
 * Checks how press, move, release and cancel events, given between frames, turn into the touches
 * that a frame shows. Some tests feed a TouchDriver directly and draw frames from it with
 * NextFrame; others go through the engine, whose frames fill the snapshot that Input's static
 * calls read. Events are queued in the order given, and a finger shows one phase a frame, so a
 * quick tap is spread over several frames instead of being lost. The last tests settle which
 * engine answers the static calls and what they do when there is none.
 */
#include "platform/core/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

using InputTest = EngineTest;

// Keeps the order of the touches, so comparing the result checks their number as well as what each
// one is doing.
std::vector<TouchPhase> Phases(const std::vector<Touch>& touches) {
  std::vector<TouchPhase> phases;
  for (const Touch& t : touches) phases.push_back(t.phase);
  return phases;
}

TEST(TouchDriverTest, APressAndAReleaseInOneFrameStillTakeTwoFrames) {
  TouchDriver driver;
  driver.Press({10, 20});
  // Given before a frame has shown the press, so it has to wait: Began comes first, and Ended then
  // repeats the place of the press because no move came between.
  driver.Release();
  const auto first = driver.NextFrame();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].phase, TouchPhase::Began);
  EXPECT_EQ(first[0].position, (Vector2{10, 20}));
  EXPECT_EQ(first[0].fingerId, 0);
  const auto second = driver.NextFrame();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].phase, TouchPhase::Ended);
  EXPECT_EQ(second[0].position, (Vector2{10, 20}));
  // Ended is shown for a single frame. After it the finger is gone and nothing is queued, and the
  // driver is idle.
  EXPECT_TRUE(driver.NextFrame().empty());
  EXPECT_TRUE(driver.Idle());
}

TEST(TouchDriverTest, MovesWithinAFrameMergeIntoOneMovedTouch) {
  TouchDriver driver;
  driver.Press({0, 0});
  // Takes the Began frame out of the way, so that the moves below are not held up behind the
  // press.
  driver.NextFrame();
  driver.MoveTo({5, 5});
  driver.MoveTo({8, 4});
  const auto moved = driver.NextFrame();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
  EXPECT_EQ(moved[0].position, (Vector2{8, 4}));
  // Measured from the place shown in the last frame, (0, 0), and not from the first of the merged
  // moves: from (5, 5) it would be (3, -1).
  EXPECT_EQ(moved[0].deltaPosition, (Vector2{8, 4}));

  const auto still = driver.NextFrame();
  ASSERT_EQ(still.size(), 1u);
  // A finger that is down but got no event is still listed, with no distance moved.
  EXPECT_EQ(still[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(still[0].deltaPosition, (Vector2{0, 0}));
}

TEST(TouchDriverTest, AMoveThenAReleaseEndsWhereTheFingerWent) {
  TouchDriver driver;
  driver.Press({1, 1});
  driver.MoveTo({4, 1});
  driver.Release();
  // The move is folded into neither the press nor the release, so three events given at once take
  // three frames.
  EXPECT_EQ(Phases(driver.NextFrame()), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_EQ(Phases(driver.NextFrame()), std::vector<TouchPhase>{TouchPhase::Moved});
  const auto ended = driver.NextFrame();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_EQ(ended[0].position, (Vector2{4, 1}));
}

TEST(TouchDriverTest, CancelEndsTheTouchAsCanceledAndStrayEventsAreIgnored) {
  TouchDriver driver;
  // No finger is down yet, so the next frame drops both events and shows nothing.
  driver.Release();
  driver.MoveTo({3, 3});
  EXPECT_TRUE(driver.NextFrame().empty());
  driver.Press({2, 2});
  // Finger 0 already has a press queued, so this one changes nothing: the canceled touch below is
  // still at (2, 2), and no frame is spent on the second press.
  driver.Press({9, 9});
  EXPECT_EQ(Phases(driver.NextFrame()), std::vector<TouchPhase>{TouchPhase::Began});
  driver.Cancel();
  const auto canceled = driver.NextFrame();
  EXPECT_EQ(Phases(canceled), std::vector<TouchPhase>{TouchPhase::Canceled});
  EXPECT_EQ(canceled[0].position, (Vector2{2, 2}));
}

TEST(TouchDriverTest, ASecondFingerJoinsAndLeavesBesideTheFirst) {
  TouchDriver driver;
  driver.Press({1, 1});
  driver.NextFrame();
  // Calls without an id mean finger 0. The order of events holds across fingers, so finger 0 still
  // reads as Stationary in the frame that shows this press.
  driver.Press({50, 50}, 1);
  driver.MoveTo({3, 1});
  driver.Release(1);
  const auto both = driver.NextFrame();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].fingerId, 0);
  EXPECT_EQ(both[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(both[1].fingerId, 1);
  EXPECT_EQ(both[1].phase, TouchPhase::Began);
  // The first finger's move waits for the frame after the second's press,
  // and the second's release takes the frame after that.
  const auto moved = driver.NextFrame();
  EXPECT_EQ(Phases(moved), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Stationary}));
  EXPECT_EQ(moved[0].position, (Vector2{3, 1}));
  const auto lifted = driver.NextFrame();
  EXPECT_EQ(Phases(lifted), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Ended}));
  EXPECT_EQ(lifted[1].position, (Vector2{50, 50}));
  const auto alone = driver.NextFrame();
  ASSERT_EQ(alone.size(), 1u);
  // Finger 1 left the list after its Ended frame, while finger 0 is still down and keeps the
  // driver busy.
  EXPECT_EQ(alone[0].fingerId, 0);
  EXPECT_FALSE(driver.Idle());
}

// The frame loop keeps its snapshot from frame to frame, and a lone move
// of the one finger down into a snapshot of that finger is taken a short
// way: every frame must read as it does into a fresh snapshot.
TEST(TouchDriverTest, AKeptSnapshotReadsAsAFreshOne) {
  using Give = std::function<void(TouchDriver&)>;
  const struct {
    const char* what;
    std::vector<Give> frames;  // what is given before each frame
  } cases[] = {
      {"moves of the one finger, one a frame",
       {[](TouchDriver& d) { d.Press({1, 1}); }, [](TouchDriver& d) { d.MoveTo({4, 2}); },
        [](TouchDriver& d) { d.MoveTo({4, 2}); }, [](TouchDriver& d) { d.MoveTo({-3, 7.5f}); },
        [](TouchDriver& d) { d.Release(); }, [](TouchDriver&) {}}},
      {"a stray move beside the one finger",
       {[](TouchDriver& d) { d.Press({1, 1}); }, [](TouchDriver& d) { d.MoveTo({9, 9}, 2); },
        [](TouchDriver& d) { d.MoveTo({2, 3}); }}},
      {"a lone press or release pending",
       {[](TouchDriver& d) { d.Press({1, 1}); }, [](TouchDriver& d) { d.Press({1, 1}); },
        [](TouchDriver& d) { d.Release(); }, [](TouchDriver& d) { d.MoveTo({5, 5}); }}},
      {"one of two fingers moves",
       {[](TouchDriver& d) { d.Press({1, 1}); }, [](TouchDriver& d) { d.Press({6, 6}, 1); },
        [](TouchDriver& d) { d.MoveTo({7, 6}, 1); }, [](TouchDriver& d) { d.Release(); },
        [](TouchDriver& d) { d.MoveTo({8, 8}, 1); }}},
      {"a move before an edge in one frame",
       {[](TouchDriver& d) { d.Press({1, 1}); },
        [](TouchDriver& d) {
          d.MoveTo({2, 2});
          d.Release();
        },
        [](TouchDriver& d) {
          // The release given with the frame before is still queued here, since the move took that
          // frame, so this press and move line up behind it.
          d.Press({3, 3});
          d.MoveTo({4, 4});
        },
        [](TouchDriver&) {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both drivers get the same events. `snapshot` goes back in with the last frame's touches
    // still in it, while `expected` starts empty each time.
    TouchDriver kept;
    TouchDriver fresh;
    std::vector<Touch> snapshot;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE(frame);
      c.frames[frame](kept);
      c.frames[frame](fresh);
      const bool keptEdge = kept.NextFrame(snapshot);
      std::vector<Touch> expected;
      EXPECT_EQ(keptEdge, fresh.NextFrame(expected));
      // An assertion that stops the test, because the loop below indexes both lists by the length
      // of one.
      ASSERT_EQ(snapshot.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(snapshot[i].fingerId, expected[i].fingerId);
        EXPECT_EQ(snapshot[i].phase, expected[i].phase);
        EXPECT_EQ(snapshot[i].position, expected[i].position);
        EXPECT_EQ(snapshot[i].deltaPosition, expected[i].deltaPosition);
      }
      EXPECT_EQ(kept.Idle(), fresh.Idle());
    }
  }
}

// The frame loop passes over a driver that says it is idle, so every event
// given must make it say otherwise until the frames have taken it, whether
// it changes a touch or is a stray one the next frame drops.
TEST(TouchDriverTest, ADriverIsIdleOnlyWithNothingPendingAndNoFingerDown) {
  const struct {
    const char* what;
    std::function<void(TouchDriver&)> give;
    int framesToIdle;  // -1: a finger stays down
  } cases[] = {
      {"a press", [](TouchDriver& d) { d.Press({1, 1}); }, -1},
      {"a press and its release", [](TouchDriver& d) { d.Press({1, 1}); d.Release(); }, 2},
      {"a press and its cancel", [](TouchDriver& d) { d.Press({1, 1}); d.Cancel(); }, 2},
      {"a stray move", [](TouchDriver& d) { d.MoveTo({2, 2}); }, 1},
      {"a stray release", [](TouchDriver& d) { d.Release(); }, 1},
      {"a stray cancel", [](TouchDriver& d) { d.Cancel(3); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TouchDriver driver;
    // A frame drawn with nothing given must leave a new driver idle.
    driver.NextFrame();
    ASSERT_TRUE(driver.Idle());
    c.give(driver);
    EXPECT_FALSE(driver.Idle());
    for (int frame = 1; frame <= 3; ++frame) {
      driver.NextFrame();
      // With 2, the driver is busy after frame 1 and idle after frames 2 and 3; with -1 it is busy
      // after all three.
      EXPECT_EQ(driver.Idle(), c.framesToIdle >= 0 && frame >= c.framesToIdle) << "frame " << frame;
    }
  }
  // A finger down keeps it busy through moves until it is lifted.
  TouchDriver driver;
  driver.Press({1, 1});
  driver.NextFrame();
  driver.MoveTo({4, 4});
  EXPECT_FALSE(driver.Idle());
  driver.NextFrame();
  driver.Release();
  driver.NextFrame();
  // The driver is idle as soon as it has handed out the Ended touch, although a snapshot still
  // holds that touch.
  EXPECT_TRUE(driver.Idle());
}

// Frames that pass over an idle driver leave the snapshot empty, and the
// frame after a lifted finger's last touch empties it.
TEST_F(InputTest, QuietFramesKeepNoTouchAndALiftedFingersLastTouchLastsOneFrame) {
  std::vector<int> counts;
  AddScript("counter").onUpdate = [&] { counts.push_back(Input::touchCount()); };
  Step(3);
  engine.input().driver().Press({10, 20});
  Step(2);
  engine.input().driver().Release();
  Step(3);
  engine.input().driver().Press({5, 5});
  engine.input().driver().Cancel();
  Step(3);
  // Three quiet frames give 0, 0, 0. The press and the held finger give 1, 1, and the release
  // gives 1, 0, 0. The last press and its cancel, queued together, give 1, 1 over two frames, then
  // 0.
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0}));
}

TEST_F(InputTest, EveryComponentReadsTheSameSnapshotOfAFrame) {
  std::vector<TouchPhase> seenByA;
  std::vector<TouchPhase> seenByB;
  AddScript("a").onUpdate = [&] {
    // GetTouch throws on a frame without touches, so the count is asked first.
    if (Input::touchCount() > 0) seenByA.push_back(Input::GetTouch(0).phase);
  };
  AddScript("b").onUpdate = [&] {
    if (Input::touchCount() > 0) seenByB.push_back(Input::GetTouch(0).phase);
  };
  engine.input().driver().Press({100, 200});
  engine.input().driver().Release();
  // Began and Ended take two of the steps; the third shows no touch, and neither script records
  // it.
  Step(3);
  const std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Ended};
  EXPECT_EQ(seenByA, expected);
  EXPECT_EQ(seenByB, expected);
}

TEST_F(InputTest, GetTouchOutOfRangeThrows) {
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  engine.input().driver().Press({1, 1});
  // The press reaches the snapshot with the next frame, so a step has to come before it can be
  // read.
  Step();
  EXPECT_NO_THROW(Input::GetTouch(0));
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// The static questions answer from the running engine: one made while
// another runs answers with its own touches until it ends, and then the
// other answers again with its own.
TEST_F(InputTest, TheTouchesAskedForAreThoseOfTheRunningEngine) {
  engine.input().driver().Press({1, 2});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  {
    Engine inner(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    inner.input().driver().Press({5, 6});
    inner.input().driver().Press({7, 8}, 1);
    // The inner engine's frames are begun by hand, without stepping its scenes; after two of them
    // both fingers must show.
    inner.input().BeginFrame();
    inner.input().BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{7, 8}));
  }
  // No step of the outer engine came in between, so this is still the snapshot taken before the
  // inner engine was made.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1, 2}));
}

// Written without the fixture, whose engine would answer. With none running the calls throw rather
// than report that there are no touches.
TEST(InputWithoutAnEngineTest, AskingForTouchesFails) {
  EXPECT_THROW(Input::touchCount(), std::logic_error);
  EXPECT_THROW(Input::GetTouch(0), std::logic_error);
}

}  // namespace
}  // namespace platform::testing
