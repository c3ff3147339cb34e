#include "scenes/game_scene.h"

#include "computer/computer_player.h"
#include "human/human_components.h"
#include "platform/core/engine.h"
#include "scenes/game_panels_scene.h"
#include "scenes/hand_cycle_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/match_flow_scene.h"
#include "scenes/rack_buttons_scene.h"
#include "scenes/settings_window_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/table_looks.h"
#include "scenes/table_scene.h"
#include "scenes/table_view_scene.h"
#include "table/arranging_components.h"
#include "tablemelds/open_melds_scene.h"

namespace okey {

// Each step finds what the earlier ones built by name: the seats and covers
// of the table, the hand cycle's plates and controller, the panels the
// match flow fills.
void BuildGameScene(platform::Scene& scene) {
  BuildTableScene(scene);
  AddTableView(scene);
  AddArrangingComponents(scene);
  AddHandCycle(scene);
  AddHumanComponents(scene);
  AddRackButtons(scene);
  AddOpenMelds(scene);
  AddComputerSeats(scene);
  AddGamePanels(scene);
  AddMatchFlow(scene);
  AddSettingsWindow(scene);
}

void RegisterGameScenes(platform::Engine& engine) {
  engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
  engine.RegisterScene(kSplashSceneIndex, BuildSplashScene);
  engine.RegisterScene(kTableSceneIndex, BuildGameScene);
}

void RegisterDrawnGameScenes(platform::Engine& engine) {
  RegisterGameScenes(engine);
  // The looks come last, as they dress what exists.
  engine.RegisterScene(kTableSceneIndex, [](platform::Scene& scene) {
    BuildGameScene(scene);
    AddTableLooks(scene);
  });
}

}  // namespace okey
