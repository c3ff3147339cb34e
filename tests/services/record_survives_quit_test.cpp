/*
 * Plays one short run of the game on a file-backed database and then reads the file back through a
 * second database object. The loading scene opens scene 1, a guarded throw there sends a record
 * through GameErrorSink, and the nested scopes then end the engine before the database. Only after
 * that is the file read, so the record must have reached the disk by the time everything was
 * destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/main_thread.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/application.h"
#include "platform/services/local_cloud_database.h"
#include "platform/services/service_slot.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/loading_scene.h"
#include "services/game_error_sink.h"

namespace okey::testing {
namespace {

// The game's start on the real local store, a failure at the table, the
// quit: the record is in the store's file once everything has ended, as
// when the process exits right after the failure.
TEST(RecordSurvivesQuit, TheErrorRecordOfAFailureJustBeforeTheQuitIsInTheFileAfterwards) {
  // The random suffix keeps runs that share the temporary folder apart.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("okey-quit-" + std::to_string(std::random_device{}()));
  const std::filesystem::path file = folder / "cloud.json";
  platform::Application::ResetForTests();
  platform::MainThread::DiscardPending();
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  {
    platform::ScriptedServices scripted;
    scripted.consent.status = platform::Consent::Status::Obtained;
    auto database = std::make_unique<platform::LocalCloudDatabase>(file);
    // Comes after the scripted services are built, so the slot ends up with the file-backed
    // database and not the scripted one.
    platform::ServiceSlot<platform::CloudDatabase>::Install(database.get());
    GameErrorSink sink;
    platform::ScopedErrorSink installed(sink);
    {
      platform::Engine engine(1);
      platform::HeadlessRunner runner(engine);
      engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
      engine.RegisterScene(1, [](platform::Scene&) {});
      engine.LoadScene(kLoadingSceneIndex);
      ASSERT_TRUE(runner.RunUntil([] { return platform::SceneManager::activeSceneIndex() == 1; }, 2.0));
      platform::Guard([] { throw std::logic_error("the table lost a stone"); });
      EXPECT_TRUE(platform::Application::quitRequested());
    }
    // The slot holds a plain pointer, so it is emptied before the database it points to is
    // destroyed.
    platform::ServiceSlot<platform::CloudDatabase>::Install(nullptr);
    database.reset();
  }
  platform::PlayerPrefs::Install(nullptr);
  platform::Application::ResetForTests();
  platform::MainThread::DiscardPending();

  // A new object on the same path can know only what the file holds, not what the first one had in
  // memory.
  const platform::CloudDatabase::Tree log = platform::LocalCloudDatabase(file).ValueAt("errorLog");
  // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
  // the folder behind.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(log.is_object());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.begin().value()["errMsg"], "Exception: the table lost a stone");
}

}  // namespace
}  // namespace okey::testing
