/*
 * Checks the watchdog and the memory monitor by the calls they leave in a scripted Java log, and
 * by the pause panel and time scale. The runner drives the frames, and Begin itself plays the
 * first, so counts start at 1. On Android the watchdog starts a timer, signals at six-frame
 * intervals and stops on pause and quit, while low memory holds the game until it ends. Elsewhere
 * the frame count goes on but the log stays empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand/match_fixture.h"
#include "platform/services/application.h"
#include "services/set_watchdog_time.h"
#include "services/system_monitor_manager.h"

namespace okey::testing {
namespace {

// The table on a platform that says it is Android, its Java side scripted.
class DeviceHealthTest : public MatchTest {
 protected:
  // The platform is set before Begin, because the components choose their behaviour by it and the
  // starting calls are logged from there on.
  explicit DeviceHealthTest(const char* platformName = "Android") {
    platform::Application::SetPlatform(platformName);
    Begin();
  }
  // The platform name is static state and would otherwise carry over into the next test.
  ~DeviceHealthTest() override { platform::Application::ResetForTests(); }

  static SetWatchdogTime& watchdog() { return *SetWatchdogTime::setWatchdogTime; }
  std::vector<std::string>& calls = services.android.calls;
  int Count(const std::string& call) const { return services.android.Count(call); }
  // Matches the prefix because the activity's number in the call can differ from start to start.
  int Starts() const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const std::string& c) { return c.starts_with("startTimer("); }));
  }
  bool PausePanelShown() { return panels().pausePnl->transform().localScale().x > 0.0f; }
  float TimeScale() { return engine.clock().timeScale(); }
  // The calls made since `from`, in order.
  std::vector<std::string> Since(std::size_t from) const {
    return {services.android.calls.begin() + static_cast<std::ptrdiff_t>(from), services.android.calls.end()};
  }
  std::vector<std::string> WithoutMemoryChecks(std::vector<std::string> list) const {
    std::erase(list, "isMemoryLow");
    return list;
  }
};

TEST_F(DeviceHealthTest, TheWatchdogStartsSignalsEverySixthFrameAndStopsInTheBackground) {
  const std::vector<std::string> started = WithoutMemoryChecks(calls);
  ASSERT_GE(started.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 4),
            (std::vector<std::string>{"HostActivityClass", "GetStatic currentActivity",
                                      "new com.watchdogservice.plugin.WachDog()", "startTimer(activity#2)"}));
  // Begin played the first frame; eleven more make twelve.
  runner.Step(11);
  // 12 frames / 6 = 2 signals, with the count back at 0; two more frames bring it to 2.
  EXPECT_EQ(Count("setItsOk()"), 2);
  EXPECT_EQ(watchdog().i(), 0);
  runner.Step(2);
  EXPECT_EQ(watchdog().i(), 2);

  const std::size_t before = calls.size();
  engine.ApplicationPause(true);
  EXPECT_EQ(Since(before), (std::vector<std::string>{"new com.watchdogservice.plugin.WachDog()", "stopTimer()"}));
  const std::size_t paused = calls.size();
  engine.ApplicationPause(false);
  const std::vector<std::string> resumed = Since(paused);
  ASSERT_EQ(resumed.size(), 4u);
  EXPECT_EQ(resumed[1], "GetStatic currentActivity");
  EXPECT_TRUE(resumed[3].starts_with("startTimer(activity#"));
  // A resume has to fetch the current activity again instead of reusing the first, so the number
  // must have changed.
  EXPECT_NE(resumed[3], "startTimer(activity#2)");
  engine.ApplicationQuit();
  EXPECT_EQ(calls.back(), "stopTimer()");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DeviceHealthTest, LowMemoryPausesOncePerSpellAndItsEndLetsTheGameRunAgain) {
  for (int spell = 1; spell <= 2; ++spell) {
    services.android.memoryLow = true;
    runner.Advance(1.0);
    EXPECT_EQ(Count("stopTimer()"), spell);
    EXPECT_TRUE(panels().openPnl);
    EXPECT_TRUE(PausePanelShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    // The pause panel's play button checks again: still low, nothing moves.
    SystemMonitorManager::systemMonitorManager->CheckIt();
    EXPECT_EQ(Count("stopTimer()"), spell);
    EXPECT_TRUE(PausePanelShown());

    services.android.memoryLow = false;
    // One frame brings the time scale back; the panel needs longer to close, hence the separate
    // wait before it is checked.
    runner.Step(1);
    EXPECT_EQ(TimeScale(), 1.0f);
    // Begin accounts for one start, so the first spell's end makes 2 and the second's makes 3.
    EXPECT_EQ(Starts(), spell + 1);
    runner.Advance(0.5);
    EXPECT_FALSE(PausePanelShown());
    EXPECT_FALSE(panels().openPnl);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DeviceHealthTest, MemoryThatRecoversWhileThePausePanelOpensLeavesTheGameRunning) {
  services.android.memoryLow = true;
  runner.Step(1);
  EXPECT_TRUE(panels().openPnl);
  runner.Advance(0.1);
  // Memory recovers 0.1 seconds into the opening. The pause still under way must not leave the
  // game frozen once the panel has opened.
  services.android.memoryLow = false;
  runner.Advance(1.0);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(PausePanelShown());
  EXPECT_FALSE(panels().openPnl);
  const double before = engine.clock().time();
  runner.Advance(0.5);
  EXPECT_GT(engine.clock().time(), before);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DeviceHealthTest, AMonitorWhosePlugInCouldNotBeMadeReportsAtItsNextCheck) {
  services.android.failingClasses.insert("com.systemmonitor.mylibrary.SystemMonitor");
  // A second Begin is needed because the constructor already ran one before the class was marked
  // as failing.
  Begin();
  EXPECT_EQ(SystemMonitorManager::systemMonitorManager->systemMonitor, nullptr);
  EXPECT_FALSE(errors.reports.empty());
}

class OffAndroidTest : public DeviceHealthTest {
 protected:
  OffAndroidTest() : DeviceHealthTest("Linux") {}
};

TEST_F(OffAndroidTest, BothOnlyCountFrames) {
  services.android.memoryLow = true;
  runner.Step(6);
  // 1 + 6 = 7 frames, and 7 % 6 = 1.
  EXPECT_EQ(watchdog().i(), 1);
  engine.ApplicationPause(true);
  engine.ApplicationPause(false);
  engine.ApplicationQuit();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(PausePanelShown());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(OffAndroidTest, TheWatchdogRestsWhileItsCountFollowsEveryFrame) {
  // Begin played the first frame, which counted one.
  EXPECT_TRUE(watchdog().resting(platform::Hook::Update));
  EXPECT_EQ(watchdog().i(), 1);
  for (int frame = 2; frame <= 13; ++frame) {
    runner.Step(1);
    // Frames 6 and 12 give 0 and frame 13 gives 1, so the loop covers two wraps. The count has to
    // be right even though Update is resting.
    EXPECT_EQ(watchdog().i(), frame % 6) << "frame " << frame;
  }
  // Frames frozen in time still count.
  engine.clock().SetTimeScale(0.0f);
  runner.Step(3);
  // 13 frames so far and 3 frozen ones: 16 % 6 = 4.
  EXPECT_EQ(watchdog().i(), 16 % 6);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace okey::testing
