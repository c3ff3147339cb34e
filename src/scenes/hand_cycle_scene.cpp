#include "scenes/hand_cycle_scene.h"

#include <string>

#include "hand/distribute_stones.h"
#include "hand/notification_manager.h"
#include "hand/set_player_prefs.h"
#include "hand/set_system_language.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "scenes/canvas_layout.h"
#include "scenes/scene_parts.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
namespace C = canvas_layout;

void AddPresentation(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.CreateObject("DistributeStones");
  auto& presentation = object.AddComponent<DistributeStones>();
  presentation.avatarBg = {kPlainPlateSprite};
  presentation.avatarBg1 = {kTurnPlateSprite};
  presentation.discardedGreenMt = kTurnSpotMaterial;
  presentation.discardedRedMt = kPlainSpotMaterial;
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string n = std::to_string(seat);
    GameObject& plate = UiElement(scene, "p" + n + "NameBg", canvas, C::kSeatPlate[static_cast<std::size_t>(seat - 1)]);
    plate.AddComponent<platform::Image>().sprite = presentation.avatarBg;
    presentation.pNameBg[seat] = &plate;
    presentation.wpDiscardedP[seat] = &Existing(scene, "wpDiscardedP" + n);
  }
  for (int seat = 2; seat <= 4; ++seat) {
    presentation.playerPos[seat] = &Existing(scene, "player" + std::to_string(seat) + "Pos");
  }
}

void AddToast(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.CreateObject("NotificationManager");
  auto& toast = object.AddComponent<NotificationManager>();
  GameObject& panel = UiElement(scene, "notificationPnl", canvas, C::kToastResting);
  panel.AddComponent<platform::Image>();
  const platform::Vector2 inside{C::kToastResting.size.x - 40.0f, C::kToastResting.size.y - 16.0f};
  toast.notificationPnl = &panel;
  toast.notificationTxt = &UiLabel(scene, "notificationTxt", panel, {{}, inside}, C::kToastFontSize);
}

}  // namespace

void AddHandCycle(Scene& scene) {
  // Components start in the order they are added. The language and the
  // first-run defaults come before the match flow opens the bet panel with
  // the stored gold, mode and bet; the language first, so that a first run on
  // a Turkish system writes the Turkish default seat names.
  GameObject& prefs = scene.CreateObject("SetPlayerPrefs");
  prefs.AddComponent<SetSystemLanguage>();
  prefs.AddComponent<SetPlayerPrefs>();
  GameObject& controller = scene.CreateObject("StartTheGame");
  controller.AddComponent<StartTheGame>();
  controller.AddComponent<StartPlayer>();
  AddPresentation(scene, CanvasOf(scene, kTableCanvas));
  AddToast(scene, CanvasOf(scene, kToastCanvas));
}

}  // namespace okey
