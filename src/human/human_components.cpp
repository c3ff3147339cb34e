#include "human/human_components.h"

#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/scene.h"

namespace okey {

void AddHumanComponents(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("DragAndDrop");
  DragAndDrop& hand = object.AddComponent<DragAndDrop>();
  object.AddComponent<ButtonClick3D>();
  hand.stonesOn = scene.Find("stonesOn");
  hand.discardedP4On = scene.Find("discardedP4On");
}

}  // namespace okey
