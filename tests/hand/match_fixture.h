#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/play_manager.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_services.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "table/stone_manager.h"
#include "ui/panel_control.h"

namespace okey::testing {

// The game scene built headless on an in-memory store that the test may
// fill before the scene starts (`Begin`). Failures are recorded.
class MatchTest : public ::testing::Test {
 protected:
  MatchTest() {
    platform::PlayerPrefs::Install(&store);
    RegisterGameScenes(engine);
  }
  ~MatchTest() override {
    engine.activeScene()->Unload();
    platform::PlayerPrefs::Install(nullptr);
  }

  // Builds and starts the scene: first-run defaults, the language, the
  // bet panel, the start-up refund.
  void Begin() {
    engine.LoadScene(kTableSceneIndex);
    runner.Step(1);
  }

  // Chooses the bet on the panel and presses its start control.
  void StartMatch(int bet, int hands = 5) {
    for (int mode = 1; mode <= 3; ++mode) {
      for (const int offered : BetsOfMode(mode)) {
        if (offered == bet) platform::PlayerPrefs::SetInt("gameMode", mode);
      }
    }
    platform::PlayerPrefs::SetInt("betAmount", bet);
    platform::PlayerPrefs::SetInt("numberOfStarts", hands);
    panels().OpenBetPnl();
    match().StartANewGame();
  }

  bool WaitForPlay() {
    return runner.RunUntil([this] { return match().gameState; }, 30.0);
  }

  static int Int(const std::string& key) { return platform::PlayerPrefs::GetInt(key); }
  static void SetInt(const std::string& key, int value) { platform::PlayerPrefs::SetInt(key, value); }

  StartTheGame& match() { return *StartTheGame::startTheGame; }
  PanelControl& panels() { return *PanelControl::panelControl; }
  FinishTheGame& finish() { return *FinishTheGame::finishTheGame; }
  PlayManager& scores() { return *PlayManager::playManager; }
  StartPlayer& seats() { return *StartPlayer::startPlayer; }
  StoneManager& table() { return *StoneManager::stoneManager; }

  bool NothingFailed() const { return errors.reports.empty(); }

  platform::MemoryPreferences store;
  platform::RecordingErrorSink errors;
  // The daily re-check passes the start-up gate, which reaches them.
  platform::ScriptedServices services;

 private:
  platform::ScopedErrorSink sinkScope{errors};

 protected:
  platform::Engine engine{7};
  platform::HeadlessRunner runner{engine};
};

}  // namespace okey::testing
