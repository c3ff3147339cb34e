#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "human/buttons_fixture.h"
#include "platform/core/main_thread.h"

namespace okey::testing {
namespace {

using platform::Hook;

// Stops play in its Update on the frame it is armed for. Added after the
// buttons, its turn in a frame comes after theirs.
class PlayStopper : public platform::Component {
 public:
  bool armed = false;
  void Update() override {
    if (!armed) return;
    armed = false;
    StartTheGame::startTheGame->gameState = false;
  }
};

class LockOutTest : public ButtonsTest {
 protected:
  LockOutTest() : stopper(engine.activeScene()->CreateObject("stopper").AddComponent<PlayStopper>()) {
    runner.Step(1);
  }

  std::int64_t frame() const { return engine.clock().frameCount(); }

  PlayStopper& stopper;
};

// The buttons rest through the lock-out's frames without a touch beginning
// or ending, and it
// still counts a tenth for every frame in which play proceeded at the
// buttons' turn, however play stops, starts or changes hands around it.
TEST_F(LockOutTest, CountsEveryFrameOfPlayWhileTheButtonsRest) {
  struct Case {
    const char* what;
    // Plays the case from a fresh lock-out; gives the frames of play.
    std::function<int()> play;
  };
  const std::vector<Case> cases = {
      {"plain frames",
       [this] {
         runner.Step(2);
         EXPECT_TRUE(buttons().resting(Hook::Update));
         runner.Step(35);
         return 37;
       }},
      {"play stops and starts between frames",
       [this] {
         runner.Step(20);
         match().gameState = false;
         runner.Step(30);
         EXPECT_EQ(seats().t, 2.0f);
         match().gameState = true;
         runner.Step(10);
         return 30;
       }},
      {"play stops at a frame's start, before the buttons' turn",
       [this] {
         runner.Step(20);
         platform::MainThread::Post([] { StartTheGame::startTheGame->gameState = false; });
         runner.Step(6);
         EXPECT_EQ(seats().t, 2.0f);
         match().gameState = true;
         runner.Step(3);
         return 23;
       }},
      {"play stops in a frame after the buttons' turn",
       [this] {
         runner.Step(20);
         stopper.armed = true;
         runner.Step(6);
         EXPECT_EQ(seats().t, 2.1f);
         match().gameState = true;
         runner.Step(3);
         return 24;
       }},
      {"the turn changes hands",
       [this] {
         runner.Step(10);
         match().order = 2;
         runner.Step(10);
         match().order = 1;
         runner.Step(5);
         return 25;
       }},
      {"set while it counts",
       [this] {
         runner.Step(10);
         seats().t = 4.0f;
         runner.Step(7);
         return 47;
       }},
      {"the hand starts again",
       [this] {
         runner.Step(50);
         seats().StartIt();
         runner.Step(30);
         return 30;
       }},
      {"a touch on no button",
       [this] {
         runner.Step(10);
         const std::int64_t before = frame();
         script.Tap({0.0f, 0.0f, 0.0f});
         const auto touched = static_cast<int>(frame() - before);
         runner.Step(10);
         return 20 + touched;
       }},
      {"play stops and starts while a finger is held",
       [this] {
         runner.Step(5);
         std::int64_t from = frame();
         script.Press({0.0f, 0.0f, 0.0f});
         script.MoveTo({0.5f, 0.0f, 0.0f});
         const auto held = static_cast<int>(frame() - from);
         match().gameState = false;
         script.MoveTo({1.0f, 0.0f, 0.0f});
         match().gameState = true;
         from = frame();
         script.Release();
         runner.Step(5);
         return 5 + held + static_cast<int>(frame() - from);
       }},
      {"run out", [this] {
         runner.Step(150);
         return 100;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    match().gameState = true;
    seats().StartIt();
    const int tenths = c.play();
    EXPECT_EQ(seats().t, static_cast<float>(tenths) / 10.0f);
    // The buttons take the count back as they come back, whatever woke them.
    buttons().Wake(Hook::Update);
    runner.Step(1);
    EXPECT_EQ(seats().t, static_cast<float>(tenths < 100 ? tenths + 1 : 100) / 10.0f);
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
