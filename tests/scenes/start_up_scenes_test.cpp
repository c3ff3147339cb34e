/*
 * Runs the start-up from the loading scene through the splash to the table on a headless engine,
 * moving time on by fixed amounts. The fixture supplies in-memory preferences, scripted services
 * and a recording error sink, and counts how often the table scene is built.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_services.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/table_scene.h"
#include "ui/panel_control.h"

namespace okey::testing {
namespace {

class StartUpScenesTest : public ::testing::Test {
 protected:
  StartUpScenesTest() {
    platform::PlayerPrefs::Install(&store);
    RegisterGameScenes(engine);
    // This comes after RegisterGameScenes so that the counting builder takes the table's index; it
    // still builds the real scene.
    engine.RegisterScene(kTableSceneIndex, [this](platform::Scene& scene) {
      ++tableBuilds;
      BuildGameScene(scene);
    });
  }
  // Uninstalled here because the store is a member and is destroyed right after this body.
  ~StartUpScenesTest() override { platform::PlayerPrefs::Install(nullptr); }

  static int Active() { return platform::SceneManager::activeSceneIndex(); }

  platform::MemoryPreferences store;
  platform::RecordingErrorSink errors;
  int tableBuilds = 0;

 private:
  // Declared after the sink it refers to, so it is destroyed first.
  platform::ScopedErrorSink sinkScope{errors};
  platform::ScriptedServices services;

 protected:
  platform::Engine engine{5};
  platform::HeadlessRunner runner{engine};
};

TEST_F(StartUpScenesTest, TheGateOpensTheSplashWhichGrowsItsIconForTwoSecondsThenOpensTheTable) {
  engine.LoadScene(kLoadingSceneIndex);
  ASSERT_EQ(Active(), kLoadingSceneIndex);
  ASSERT_TRUE(runner.RunUntil([] { return Active() != kLoadingSceneIndex; }, 1.0));
  ASSERT_EQ(Active(), kSplashSceneIndex);

  runner.Advance(1.0);
  const platform::GameObject* icon = engine.activeScene()->Find("icon1");
  ASSERT_NE(icon, nullptr);
  const platform::Vector3 halfway = icon->transform().localScale();
  EXPECT_GT(halfway.x, 1.0f);
  EXPECT_LT(halfway.x, 4.0f);
  EXPECT_EQ(halfway.y, halfway.x);
  EXPECT_EQ(halfway.z, 1.0f);

  // The splash has now run for 1.9 seconds and must still be showing; the next 0.2 bring it to
  // 2.1, past its two seconds.
  runner.Advance(0.9);
  EXPECT_EQ(Active(), kSplashSceneIndex);
  EXPECT_EQ(tableBuilds, 0);
  runner.Advance(0.2);
  EXPECT_EQ(Active(), kTableSceneIndex);

  // The table then starts as at any launch: the bet panel is waiting.
  runner.Advance(3.0);
  EXPECT_EQ(tableBuilds, 1);
  ASSERT_NE(PanelControl::panelControl, nullptr);
  EXPECT_TRUE(PanelControl::panelControl->openPnl);
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace okey::testing
