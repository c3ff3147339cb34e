/*
 * Places five table buttons in two languages and three counters. The two variants of a button
 * stand at the same spot and carry the same tag, so code going by the tag need not know the
 * language. The counters' texts and badges are handed to the DragAndDrop component, which must
 * exist before AddRackButtons runs. The settings window looks the buttons up by name while it is
 * built, so they have to be in the scene by then.
 */
#include "scenes/rack_buttons_scene.h"

#include <array>
#include <string>

#include "hand/scene_instance.h"
#include "hand/texts.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "scenes/canvas_layout.h"
#include "scenes/scene_parts.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vector3;

struct RackButton {
  const char* name;  // the Turkish variant's; the English one adds "1"
  float x;
  float y;
  const char* turkish;
  const char* english;
  // Chooses the face colour: kSortFace when true, kOpenFace otherwise.
  bool sort;
};

// Beside the rack's ends, the sort buttons left, the opening and lay-off
// buttons right; a 1.2 pitch keeps a pressed button off its neighbour.
constexpr std::array<RackButton, 5> kButtons = {{
    {"reOrderSerial", -11.0f, 0.5f, "Seri Diz", "Sort Runs", true},
    {"reOrderTwin", -11.0f, 1.7f, "Çift Diz", "Sort Pairs", true},
    {"openToSerialBtn", 11.0f, 0.5f, "Seri Aç", "Open Runs", false},
    {"openToTwinBtn", 11.0f, 1.7f, "Çift Aç", "Open Pairs", false},
    {"addStoneToPerBtn", 11.0f, 2.9f, "İşle", "Lay Off", false},
}};
constexpr float kButtonZ = -0.4f;
constexpr Vector3 kButtonSize{1.4f, 0.85f, 0.1f};
// Scale at rest: a width of 1.4 becomes 1.12 and a height of 0.85 becomes 0.697.
constexpr Vector3 kButtonRest{0.8f, 0.82f, 1.0f};
constexpr platform::Rgb kSortFace{232, 214, 170, 255};
constexpr platform::Rgb kOpenFace{250, 196, 80, 255};
constexpr platform::Rgb kButtonText{40, 28, 12, 255};
constexpr platform::Rgb kButtonEdge{90, 60, 20, 255};

// The counters in the strip below the rack, either side of the seat plate.
constexpr UiBox kPointsCounter{{-560.0f, 27.0f}, {120.0f, 44.0f}, canvas_layout::kBottom};
// Covers x -480 to -360, 20 pixels right of the points counter, which ends at -500.
constexpr UiBox kPairsCounter{{-420.0f, 27.0f}, {120.0f, 44.0f}, canvas_layout::kBottom};
constexpr UiBox kLayOffCounter{{420.0f, 27.0f}, {120.0f, 44.0f}, canvas_layout::kBottom};
constexpr int kCounterFontSize = 28;

void AddButton(Scene& scene, const RackButton& button, const std::string& name, const char* caption) {
  GameObject& object = scene.CreateObject(name);
  // The tag comes from the table row, not from `name`, so reOrderSerial and reOrderSerial1 both
  // get the tag reOrderSerial.
  object.tag = button.name;
  object.transform().SetPosition({button.x, button.y, kButtonZ});
  object.transform().SetLocalScale(kButtonRest);
  object.collider = platform::BoxCollider{{}, kButtonSize};
  auto& look = object.AddComponent<platform::Look>();
  look.size = {kButtonSize.x, kButtonSize.y};
  look.fill = button.sort ? kSortFace : kOpenFace;
  look.outline = kButtonEdge;
  look.faceText = caption;
  look.faceTextColor = kButtonText;
}

void AddCounter(Scene& scene, GameObject& canvas, const std::string& name, const UiBox& box,
                std::array<platform::Text*, 2>& texts, std::array<platform::Image*, 2>& badges,
                const platform::Sprite& red) {
  GameObject& badge = UiElement(scene, name + "Bg", canvas, box);
  // Only entry 0 of the two-element arrays is filled; entry 1 keeps what it had. The text is a
  // child of the badge and has its size, so it moves with it.
  badges[0] = &badge.AddComponent<platform::Image>();
  badges[0]->sprite = red;
  texts[0] = &UiLabel(scene, name + "Txt", badge, {{}, box.size}, kCounterFontSize);
  texts[0]->text = "0";
}

}  // namespace

void AddRackButtons(Scene& scene) {
  for (const RackButton& button : kButtons) {
    AddButton(scene, button, button.name, button.turkish);
    AddButton(scene, button, std::string(button.name) + "1", button.english);
  }
  DragAndDrop& hand = The(Existing(scene, "DragAndDrop").GetComponent<DragAndDrop>());
  GameObject& canvas = CanvasOf(scene, kTableCanvas);
  AddCounter(scene, canvas, "perCount", kPointsCounter, hand.perCountTxt, hand.perCountBg, hand.redSp);
  AddCounter(scene, canvas, "twinCount", kPairsCounter, hand.twinCountTxt, hand.twinCountBg, hand.redSp);
  AddCounter(scene, canvas, "addStoneToPerCount", kLayOffCounter, hand.addStoneToPerCountTxt,
             hand.addStoneToPerCountBg, hand.redSp);
}

}  // namespace okey
