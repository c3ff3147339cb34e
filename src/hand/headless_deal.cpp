/*
 * Runs one deal without a window and returns the resulting table as JSON. RunDealCommand checks
 * the arguments, HeadlessDeal builds the engine and scene on an in-memory store,
 * StartHandWithDealer performs the deal, and frames are then stepped until LayoutDone holds or the
 * time limit passes. The game objects are reached through their static instances, so the scene
 * must be loaded and started before the deal.
 */
#include "hand/headless_deal.h"

#include <optional>
#include <ostream>

#include "hand/command_options.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/drag_and_drop.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/core/tween.h"
#include "platform/services/application.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "scenes/table_state_json.h"
#include "table/player1.h"
#include "table/stone_manager.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"

namespace okey {
namespace {

// The presentation lays the rack out 0.5 s after the deal and the stones
// then fly for under a second; far more than that means something hangs.
constexpr double kLayoutLimitSeconds = 30.0;
// A fixed step keeps simulated time independent of how fast the machine runs.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Installs its own store for as long as it lives and removes it on destruction. Copying is barred
// because the installed pointer refers to this object's member.
class InstalledPreferences {
 public:
  InstalledPreferences() { platform::PlayerPrefs::Install(&store_); }
  ~InstalledPreferences() { platform::PlayerPrefs::Install(nullptr); }
  InstalledPreferences(const InstalledPreferences&) = delete;
  InstalledPreferences& operator=(const InstalledPreferences&) = delete;

 private:
  platform::MemoryPreferences store_;
};

// The rack routine waits 0.5 s before it starts, so a quiet table earlier than that does not count
// as finished. After it, the dealt list must be empty, no layout pending and no tween running, all
// in the same check.
bool LayoutDone(platform::Engine& engine, double dealtAt) {
  const StoneManager& table = The(StoneManager::stoneManager);
  return engine.clock().time() >= dealtAt + 0.5 && table.player1istaka.Empty() &&
         !The(Player1::player1).layoutPending() && engine.tweens().ActiveCount() == 0;
}

constexpr std::string_view kDealUsage = "usage: okey-headless deal --seed S --dealer D --mode M\n";

}  // namespace

void StartHandWithDealer(int dealer) {
  platform::Guard([&] {
    platform::KillAllTweens();
    StartTheGame& controller = The(StartTheGame::startTheGame);
    controller.BeginHandGeneration();
    // The seat after the dealer starts: dealer 2 gives 3, dealer 4 wraps to 1. Both fields are set
    // before the deal, whose presentation reads the distributor to mark the starter.
    controller.order = dealer % 4 + 1;
    controller.distributor = dealer;
    The(WayPoints::wayPoints).ResetWayPoints();
    The(WayPoints::wayPoints).ResetWayRowPoints();
    The(StoneManagerReset::stoneManagerReset).ResetIt();
    controller.stoneManagerstart.StartIt();
    The(DragAndDrop::dragAndDrop).StartDragAndDrop();
    The(StartPlayer::startPlayer).StartIt();
  });
}

std::string HeadlessDeal(std::uint64_t seed, int dealer, int mode) {
  // Declared before the engine, so it is destroyed after it and the store outlasts the scene.
  InstalledPreferences preferences;
  platform::Engine engine(seed);
  RegisterGameScenes(engine);
  engine.LoadScene(kTableSceneIndex);
  engine.activeScene()->StartPending();
  // Set after the pending starts have run, so the first-run defaults cannot overwrite the
  // requested mode.
  platform::PlayerPrefs::SetInt("gameMode", mode);
  StartHandWithDealer(dealer);
  const double dealtAt = engine.clock().time();
  // Game code drives the engine itself: the headless backend is the app's.
  while (!LayoutDone(engine, dealtAt) && engine.clock().time() < dealtAt + kLayoutLimitSeconds) {
    engine.Frame(kFrameSeconds);
  }
  return TableStateJson().dump(2);
}

int RunDealCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  CommandOptions options("okey-headless deal", kDealUsage, err);
  // Each refusal has already printed its message and the usage, so only the status is left to
  // return.
  if (!options.Read(args, {"--seed", "--dealer", "--mode"})) return 2;
  const auto seed = options.Number("--seed", 0, std::nullopt);
  if (!seed) return 2;
  const auto dealer = options.Number("--dealer", 1, 4);
  if (!dealer) return 2;
  const auto mode = options.Number("--mode", 1, 3);
  if (!mode) return 2;
  // The range checks above make these casts lossless. The document is printed even when the status
  // turns out to be 1.
  out << HeadlessDeal(static_cast<std::uint64_t>(*seed), static_cast<int>(*dealer), static_cast<int>(*mode)) << '\n';
  return platform::Application::quitRequested() ? 1 : 0;
}

}  // namespace okey
