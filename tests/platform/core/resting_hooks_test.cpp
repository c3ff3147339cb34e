#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"

namespace platform::testing {
namespace {

// Scripts that log every hook they are called for, by name.
class RestingHooksTest : public EngineTest {
 protected:
  Script& Logged(const std::string& name) {
    Script& script = AddScript(name);
    script.onFixedUpdate = [this, name] { log.push_back(name + ".FixedUpdate"); };
    script.onUpdate = [this, name] { log.push_back(name + ".Update"); };
    script.onLateUpdate = [this, name] { log.push_back(name + ".LateUpdate"); };
    return script;
  }
  // One frame of exactly one fixed step, its log only.
  std::vector<std::string> Frame() {
    log.clear();
    engine.Frame(engine.clock().fixedDeltaTime());
    return log;
  }
  using Log = std::vector<std::string>;
};

TEST_F(RestingHooksTest, ARestingHookIsPassedByAndComesBackInItsPlace) {
  Script& a = Logged("a");
  Script& b = Logged("b");
  Script& c = Logged("c");
  Frame();

  b.Rest(Hook::Update);
  c.Rest(Hook::FixedUpdate);
  a.Rest(Hook::LateUpdate);
  EXPECT_TRUE(b.resting(Hook::Update));
  EXPECT_FALSE(b.resting(Hook::FixedUpdate));
  EXPECT_EQ(Frame(), (Log{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}));
  EXPECT_EQ(Frame(), (Log{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"}));

  // Woken in another order than they rested, each takes its own place.
  a.Wake(Hook::LateUpdate);
  c.Wake(Hook::FixedUpdate);
  b.Wake(Hook::Update);
  b.Wake(Hook::Update);
  EXPECT_FALSE(b.resting(Hook::Update));
  EXPECT_EQ(Frame(), (Log{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                          "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(RestingHooksTest, AHookRestedDuringItsPassKeepsThatTurnAndLeavesFromTheNextPass) {
  Script& a = Logged("a");
  Script& b = Logged("b");
  Script& c = Logged("c");
  Frame();
  int bCalls = 0;
  b.onUpdate = [&] {
    log.push_back("b.Update");
    ++bCalls;
    // Rested and woken in its own turn: it stays, called once a pass.
    if (bCalls == 1) {
      b.Rest(Hook::Update);
      b.Wake(Hook::Update);
    }
    if (bCalls == 2) b.Rest(Hook::Update);
  };
  // Resting a later one leaves its turn in this pass.
  a.onUpdate = [&] {
    log.push_back("a.Update");
    if (Time::frameCount() == 3) c.Rest(Hook::Update);
  };
  a.onFixedUpdate = a.onLateUpdate = c.onFixedUpdate = c.onLateUpdate = b.onFixedUpdate = b.onLateUpdate = nullptr;

  EXPECT_EQ(Frame(), (Log{"a.Update", "b.Update", "c.Update"}));
  EXPECT_EQ(Frame(), (Log{"a.Update", "b.Update", "c.Update"}));
  EXPECT_TRUE(b.resting(Hook::Update));
  EXPECT_TRUE(c.resting(Hook::Update));
  EXPECT_EQ(Frame(), (Log{"a.Update"}));
  EXPECT_EQ(bCalls, 2);
}

// Woken during its pass, a hook whose place the pass has not reached has
// its turn in it; one whose place is behind waits for the next pass. Every
// other component still has its turn exactly once.
TEST_F(RestingHooksTest, AHookWokenDuringItsPassHasItsTurnThereOnlyIfItsPlaceIsAhead) {
  struct Case {
    const char* what;
    int waker;
    int woken;
    Log thisPass;
  };
  const std::vector<Case> cases = {
      {"ahead of the waker", 0, 2, {"s0", "s1", "s2", "s3"}},
      {"right after the waker", 1, 2, {"s0", "s1", "s2", "s3"}},
      {"at the end", 0, 3, {"s0", "s1", "s2", "s3"}},
      {"behind the waker", 3, 1, {"s0", "s2", "s3"}},
      {"at the start", 2, 0, {"s1", "s2", "s3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine.LoadScene(1);
    std::vector<Script*> scripts;
    for (int i = 0; i < 4; ++i) {
      Script& s = AddScript("s" + std::to_string(i));
      s.onUpdate = [this, i] { log.push_back("s" + std::to_string(i)); };
      scripts.push_back(&s);
    }
    Frame();
    scripts[static_cast<std::size_t>(c.woken)]->Rest(Hook::Update);
    Script& waker = *scripts[static_cast<std::size_t>(c.waker)];
    Script& woken = *scripts[static_cast<std::size_t>(c.woken)];
    bool woke = false;
    waker.onUpdate = [this, &woke, &woken, name = "s" + std::to_string(c.waker)] {
      log.push_back(name);
      if (!std::exchange(woke, true)) woken.Wake(Hook::Update);
    };
    EXPECT_EQ(Frame(), c.thisPass);
    EXPECT_EQ(Frame(), (Log{"s0", "s1", "s2", "s3"}));
  }
}

// A frame run from within a hook nests its passes in the running one: a
// hook woken in the inner pass behind its place there still has its turn
// in the outer pass, whose place for it lies ahead, and a hook resting in
// the inner pass leaves only when the outer one ends.
TEST_F(RestingHooksTest, AWakeInANestedFrameKeepsTheOuterPassInStep) {
  Script& a = AddScript("a");
  Script& b = AddScript("b");
  Script& c = AddScript("c");
  Script& d = AddScript("d");
  bool nested = false;
  a.onUpdate = [&] {
    log.push_back("a");
    if (Time::frameCount() == 2 && !std::exchange(nested, true)) engine.Frame(kFrame);
  };
  b.onUpdate = [&] { log.push_back("b"); };
  c.onUpdate = [&] {
    log.push_back("c");
    // In the nested frame, and again in the outer pass after it.
    if (Time::frameCount() == 3) {
      b.Wake(Hook::Update);
      c.Rest(Hook::Update);
    }
  };
  d.onUpdate = [&] { log.push_back("d"); };
  Frame();
  b.Rest(Hook::Update);
  EXPECT_EQ(Frame(), (Log{"a", "a", "c", "d", "b", "c", "d"}));
  EXPECT_EQ(Frame(), (Log{"a", "b", "d"}));
}

TEST_F(RestingHooksTest, AHookRestedBeforeItsComponentStartsIsListedOnlyOnceWoken) {
  Script& early = Logged("early");
  early.onAwake = [&] { early.Rest(Hook::Update); };
  Logged("other");
  EXPECT_EQ(Frame(), (Log{"early.FixedUpdate", "other.FixedUpdate", "other.Update", "early.LateUpdate",
                          "other.LateUpdate"}));
  early.Wake(Hook::Update);
  EXPECT_EQ(Frame(), (Log{"early.FixedUpdate", "other.FixedUpdate", "early.Update", "other.Update",
                          "early.LateUpdate", "other.LateUpdate"}));
}

// Hooks that only follow the screen rest until it changes: a new size or
// a turn, not a size or orientation set again as it is.
TEST_F(RestingHooksTest, AHookRestingUntilTheScreenChangesWakesOnARealChangeOnly) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool wakes;
  };
  const std::vector<Case> cases = {
      {"the same size", [this] { engine.SetScreenSize(engine.screenWidth(), engine.screenHeight()); }, false},
      {"a new width", [this] { engine.SetScreenSize(engine.screenWidth() + 1, engine.screenHeight()); }, true},
      {"a new height", [this] { engine.SetScreenSize(engine.screenWidth(), engine.screenHeight() - 1); }, true},
      {"the same orientation", [] { Screen::SetOrientation(Screen::orientation()); }, false},
      {"a turn", [] { Screen::SetOrientation(ScreenOrientation::Portrait); }, true},
      {"a turn back", [] { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); }, true},
  };
  Script& follower = AddScript("follower");
  int updates = 0;
  follower.onUpdate = [&] {
    ++updates;
    follower.RestUntilScreenChanges(Hook::Update);
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame();
    updates = 0;
    c.change();
    Frame();
    Frame();
    EXPECT_EQ(updates, c.wakes ? 1 : 0);
  }
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

// The screen's orientation belongs to no engine: a turn while another
// engine runs wakes this one's followers at its next frame.
TEST_F(RestingHooksTest, ATurnWhileAnotherEngineRunsWakesTheFollowersAtTheNextFrame) {
  Script& follower = AddScript("follower");
  int updates = 0;
  follower.onUpdate = [&] {
    ++updates;
    follower.RestUntilScreenChanges(Hook::Update);
  };
  Frame();
  {
    Engine other{3};
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  }
  updates = 0;
  Frame();
  EXPECT_EQ(updates, 1);
  Frame();
  EXPECT_EQ(updates, 1);
}

// Hooks that wait for a touch rest until a frame's snapshot holds one, or
// until components join or a scene goes anywhere, as the instances they
// read may have come or gone; nothing else wakes them, but their own Wake.
// Each comes back in its place: here the first of two scripts, with its
// LateUpdate waiting too.
TEST_F(RestingHooksTest, AHookRestingUntilATouchWakesOnATouchOrAChangeOfTheScenes) {
  Script& waiter = AddScript("waiter");
  AddScript("after").onUpdate = [this] { log.push_back("after.Update"); };
  // Like the game's, it rests only on a frame without a touch.
  waiter.onUpdate = [&] {
    log.push_back("waiter.Update");
    if (Input::touchCount() == 0) waiter.RestUntilTouchBeginsOrEnds(Hook::Update);
  };
  waiter.onLateUpdate = [&] {
    log.push_back("waiter.LateUpdate");
    if (Input::touchCount() == 0) waiter.RestUntilTouchBeginsOrEnds(Hook::LateUpdate);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool called;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"a screen change", [this] { engine.SetScreenSize(engine.screenWidth() + 1, engine.screenHeight()); }, false},
      {"a finger down", [this] { engine.input().driver().Press({5, 5}); }, true},
      {"the finger held", [] {}, true},
      {"the finger lifted", [this] { engine.input().driver().Release(); }, true},
      // Not resting since the lift's frame, it rests now.
      {"the frame after the lift", [] {}, true},
      {"nothing again", [] {}, false},
      {"a component added", [this] { AddScript("newcomer"); }, true},
      {"another engine's scene made and gone",
       [] {
         Engine other{3};
         other.RegisterScene(0, [](Scene&) {});
         other.LoadScene(0);
       },
       true},
      {"its own wake",
       [&] {
         waiter.Wake(Hook::Update);
         waiter.Wake(Hook::LateUpdate);
       },
       true},
      {"nothing at the end", [] {}, false},
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(Frame(), c.called ? (Log{"waiter.Update", "after.Update", "waiter.LateUpdate"}) : Log{"after.Update"});
  }
}

// A hook that rests at every call, a finger down or not, sleeps through
// frames that only hold or move fingers, and through stray events that
// change no touch: only a frame where a touch begins, ends or is cancelled
// brings it back.
TEST_F(RestingHooksTest, AHookRestingWithAFingerDownComesBackOnlyWhenATouchBeginsOrEnds) {
  Script& waiter = AddScript("waiter");
  waiter.onUpdate = [&] {
    log.push_back("waiter.Update");
    waiter.RestUntilTouchBeginsOrEnds(Hook::Update);
  };
  TouchDriver& driver = engine.input().driver();
  struct Case {
    const char* what;
    std::function<void()> give;
    bool called;
  };
  const std::vector<Case> cases = {
      {"a finger down", [&] { driver.Press({5, 5}); }, true},
      {"the finger held", [] {}, false},
      {"the finger moved", [&] { driver.MoveTo({9, 7}); }, false},
      {"a stray release of another finger", [&] { driver.Release(1); }, false},
      {"a second finger down", [&] { driver.Press({40, 40}, 1); }, true},
      {"both moved", [&] { driver.MoveTo({10, 7}); driver.MoveTo({41, 40}, 1); }, false},
      {"the second finger lifted", [&] { driver.Release(1); }, true},
      {"the first finger moved alone", [&] { driver.MoveTo({12, 8}); }, false},
      {"the first finger cancelled", [&] { driver.Cancel(); }, true},
      {"the frame after", [] {}, false},
      {"a tap's press", [&] { driver.Press({1, 1}); driver.Release(); }, true},
      {"a tap's release", [] {}, true},
      {"nothing", [] {}, false},
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.give();
    EXPECT_EQ(Frame(), c.called ? Log{"waiter.Update"} : Log{});
    EXPECT_TRUE(waiter.resting(Hook::Update));
  }
}

}  // namespace
}  // namespace platform::testing
