#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/main_thread.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_services.h"
#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"

namespace okey::testing {

// An engine with every outside service scripted and the preferences in
// memory; failures go to `errors` unless a test installs the game's sink.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    platform::Application::ResetForTests();
    platform::MainThread::DiscardPending();
    platform::PlayerPrefs::Install(&store);
  }
  ~ServicesTest() override {
    platform::PlayerPrefs::Install(nullptr);
    platform::LocalClock::SetNowForTests(std::nullopt);
    platform::MainThread::DiscardPending();
    platform::Application::ResetForTests();
  }


 public:
  // Public, so that a table of cases can arrange them.
  platform::MemoryPreferences store;
  platform::RecordingErrorSink errors;
  platform::ScriptedServices services;
  platform::ScriptedCloudDatabase& database = services.database;
  platform::ScriptedAuth& auth = services.auth;
  platform::RecordingAnalytics& analytics = services.analytics;

 private:
  platform::ScopedErrorSink sinkScope{errors};

 protected:
  platform::Engine engine{7};
  platform::HeadlessRunner runner{engine};
};

}  // namespace okey::testing
