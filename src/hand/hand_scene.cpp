/*
 * Adds the objects that run and present a hand to a table scene that already holds the discard
 * spots and computer seat positions. AddHandCycle creates the controller, finds or makes the
 * canvas, then hangs the name plates and the notification panel on it. The helpers wire each new
 * object into the component that uses it, so those components need no lookup by name later.
 */
#include "hand/hand_scene.h"

#include <stdexcept>
#include <string>

#include "hand/distribute_stones.h"
#include "hand/notification_manager.h"
#include "hand/set_player_prefs.h"
#include "hand/set_system_language.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;

// Throws with the missing name, so a scene lacking an object fails while being built and not in
// the middle of a deal.
GameObject& Existing(Scene& scene, const std::string& name) {
  GameObject* found = scene.Find(name);
  if (found == nullptr) throw std::runtime_error("the table scene has no " + name);
  return *found;
}

// A canvas already in the scene is shared as it is; only a newly made one gets its components
// here.
GameObject& CanvasOf(Scene& scene) {
  if (GameObject* canvas = scene.Find("Canvas")) return *canvas;
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  canvas.AddComponent<platform::RectTransform>();
  return canvas;
}

GameObject& Panel(Scene& scene, const std::string& name, GameObject& parent, platform::Vector2 at,
                  platform::Vector2 size) {
  GameObject& panel = scene.CreateObject(name, &parent);
  auto& rect = panel.AddComponent<platform::RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return panel;
}

// The two sprites and two materials are the looks DistributeStones switches between. They are set
// before the loop because each plate starts with the plain one.
void AddPresentation(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.CreateObject("DistributeStones");
  auto& presentation = object.AddComponent<DistributeStones>();
  presentation.avatarBg = {kPlainPlateSprite};
  presentation.avatarBg1 = {kTurnPlateSprite};
  presentation.discardedGreenMt = kTurnSpotMaterial;
  presentation.discardedRedMt = kPlainSpotMaterial;
  // Plates near each seat's side of the screen, in reference pixels.
  const platform::Vector2 plateAt[] = {{0, -300}, {760, 200}, {0, 460}, {-760, 200}};
  // Seat 1 sits at the bottom, 2 on the right, 3 at the top and 4 on the left; the position table
  // counts from 0, hence seat - 1.
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string n = std::to_string(seat);
    GameObject& plate = Panel(scene, "p" + n + "NameBg", canvas, plateAt[seat - 1], {240, 60});
    plate.AddComponent<platform::Image>().sprite = presentation.avatarBg;
    presentation.pNameBg[seat] = &plate;
    presentation.wpDiscardedP[seat] = &Existing(scene, "wpDiscardedP" + n);
  }
  // Starts at 2 because seat 1 is the human, whose stones are laid out on the rack and not hidden
  // at a seat.
  for (int seat = 2; seat <= 4; ++seat) {
    presentation.playerPos[seat] = &Existing(scene, "player" + std::to_string(seat) + "Pos");
  }
}

void AddToast(Scene& scene, GameObject& canvas) {
  GameObject& object = scene.CreateObject("NotificationManager");
  auto& toast = object.AddComponent<NotificationManager>();
  // Rests above the top edge; slides down to (0, 200).
  GameObject& panel = Panel(scene, "notificationPnl", canvas, {0, 700}, {1200, 120});
  panel.AddComponent<platform::Image>();
  // The text is a child of the panel, so moving the panel carries it along.
  GameObject& text = Panel(scene, "notificationTxt", panel, {0, 0}, {1160, 100});
  auto& label = text.AddComponent<platform::Text>();
  label.fontSize = 36;
  label.alignment = platform::TextAnchor::MiddleCenter;
  toast.notificationPnl = &panel;
  toast.notificationTxt = &label;
}

}  // namespace

// Call it once the table objects exist: a missing spot or seat position throws partway, with the
// controller and canvas already added.
void AddHandCycle(Scene& scene) {
  GameObject& controller = scene.CreateObject("StartTheGame");
  controller.AddComponent<StartTheGame>();
  controller.AddComponent<StartPlayer>();
  GameObject& canvas = CanvasOf(scene);
  AddPresentation(scene, canvas);
  AddToast(scene, canvas);
  GameObject& prefs = scene.CreateObject("SetPlayerPrefs");
  prefs.AddComponent<SetPlayerPrefs>();
  prefs.AddComponent<SetSystemLanguage>();
}

}  // namespace okey
