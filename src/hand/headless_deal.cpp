#include "hand/headless_deal.h"

#include <map>
#include <optional>
#include <ostream>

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
constexpr double kFrameSeconds = 1.0 / 60.0;

class InstalledPreferences {
 public:
  InstalledPreferences() { platform::PlayerPrefs::Install(&store_); }
  ~InstalledPreferences() { platform::PlayerPrefs::Install(nullptr); }
  InstalledPreferences(const InstalledPreferences&) = delete;
  InstalledPreferences& operator=(const InstalledPreferences&) = delete;

 private:
  platform::MemoryPreferences store_;
};

bool LayoutDone(platform::Engine& engine, double dealtAt) {
  const StoneManager& table = The(StoneManager::stoneManager);
  return engine.clock().time() >= dealtAt + 0.5 && table.player1istaka.Empty() &&
         !The(Player1::player1).layoutPending() && engine.tweens().ActiveCount() == 0;
}

constexpr std::string_view kDealUsage = "usage: okey-headless deal --seed S --dealer D --mode M\n";

// The three options, each given once with a value.
std::optional<std::map<std::string_view, std::string_view>> DealOptions(std::span<const std::string_view> args) {
  std::map<std::string_view, std::string_view> options;
  if (args.size() != 6) return std::nullopt;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (name != "--seed" && name != "--dealer" && name != "--mode") return std::nullopt;
    if (!options.emplace(name, args[i + 1]).second) return std::nullopt;
  }
  return options;
}

}  // namespace

void StartHandWithDealer(int dealer) {
  platform::Guard([&] {
    platform::KillAllTweens();
    StartTheGame& controller = The(StartTheGame::startTheGame);
    controller.BeginHandGeneration();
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
  InstalledPreferences preferences;
  platform::Engine engine(seed);
  RegisterGameScenes(engine);
  engine.LoadScene(kTableSceneIndex);
  engine.activeScene()->StartPending();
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
  const auto options = DealOptions(args);
  if (!options) {
    err << kDealUsage;
    return 2;
  }
  const auto seed = platform::TryParseInt64(options->at("--seed"));
  const auto dealer = platform::TryParseInt(options->at("--dealer"));
  const auto mode = platform::TryParseInt(options->at("--mode"));
  if (!seed || *seed < 0 || !dealer || *dealer < 1 || *dealer > 4 || !mode) {
    err << "okey-headless deal: the seed is a whole number from 0, the dealer a seat 1 to 4, the mode a whole number\n"
        << kDealUsage;
    return 2;
  }
  out << HeadlessDeal(static_cast<std::uint64_t>(*seed), *dealer, *mode) << '\n';
  return platform::Application::quitRequested() ? 1 : 0;
}

}  // namespace okey
