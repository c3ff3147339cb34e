#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/datetime.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/loading_scene.h"
#include "scenes/splash_scene.h"
#include "services/check_open_time.h"

namespace okey::testing {
namespace {

using platform::DateTime;
using platform::LocalClock;

// The loading scene on its own, with an empty splash to open.
class StartUpGateTest : public ::testing::Test {
 protected:
  StartUpGateTest() {
    platform::PlayerPrefs::Install(&store);
    engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
    engine.RegisterScene(kSplashSceneIndex, [](platform::Scene&) {});
  }
  ~StartUpGateTest() override {
    LocalClock::SetNowForTests(std::nullopt);
    platform::PlayerPrefs::Install(nullptr);
  }

  // Loads scene 0 at `now` and plays the frame that starts it.
  void PassTheGate(const DateTime& now) {
    LocalClock::SetNowForTests(now);
    engine.LoadScene(kLoadingSceneIndex);
    runner.Step(1);
  }

  static bool DueAt(const DateTime& at) {
    LocalClock::SetNowForTests(at);
    return CheckOpenTime().CheckIt();
  }

  platform::MemoryPreferences store;
  platform::RecordingErrorSink errors;

 private:
  platform::ScopedErrorSink sinkScope{errors};
  platform::ScriptedServices services;

 protected:
  platform::Engine engine{3};
  platform::HeadlessRunner runner{engine};
};

TEST_F(StartUpGateTest, TheRecheckFallsDueADayAfterTheGateRanAndTheSplashOpens) {
  const std::vector<DateTime> starts = {{2024, 5, 6, 12, 0, 0, 0},
                                        {2024, 2, 28, 23, 59, 59, 999},
                                        {2023, 12, 31, 0, 0, 0, 0},
                                        {1969, 12, 31, 8, 30, 0, 0}};
  for (const DateTime& start : starts) {
    const std::string when = platform::ToText(start);
    // A moment long past, as a previous day's start would have left it.
    store.SetString("SetOpenTime", "0");
    PassTheGate(start);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), kSplashSceneIndex) << when;
    EXPECT_FALSE(DueAt(start)) << when;
    EXPECT_FALSE(DueAt(platform::AddSeconds(start, 86400 - 1))) << when;
    EXPECT_TRUE(DueAt(platform::AddSeconds(start, 86400 + 1))) << when;
  }
  // Without the cloud no device record goes out, so none is marked sent.
  EXPECT_FALSE(store.HasKey("deviceinfo1"));
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(StartUpGateTest, AStoreThatCannotKeepTheMomentDoesNotKeepThePlayerOut) {
  platform::PlayerPrefs::Install(nullptr);
  PassTheGate({2024, 5, 6, 12, 0, 0, 0});
  EXPECT_EQ(platform::SceneManager::activeSceneIndex(), kSplashSceneIndex);
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace okey::testing
