/*
 * Assembles the shared pieces of modal panels and buttons from plain interface elements. A panel
 * is two nested elements: a stretched layer carrying the dim colour, and a plate under it. The
 * layer is what callers get, so their content is parented there and hides or shows with it.
 */
#include "scenes/panel_parts.h"

#include <string>
#include <utility>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace okey {

platform::GameObject& ModalPanel(platform::Scene& scene, const std::string& name, platform::GameObject& canvas,
                                 const UiBox& box) {
  platform::GameObject& layer = UiElement(scene, name, canvas, {});
  auto& rect = *layer.GetComponent<platform::RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the anchors on opposite corners the size is a difference from the parent's, so zero makes
  // the layer as large as the canvas.
  rect.sizeDelta = {};
  layer.AddComponent<platform::Image>().color = kBehindPanel;
  UiElement(scene, name + "Plate", layer, box).AddComponent<platform::Image>();
  layer.transform().SetLocalScale({});
  return layer;
}

platform::GameObject& PressButton(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                  const UiBox& box, std::function<void()> press, platform::Color colour) {
  platform::GameObject& button = UiElement(scene, name, parent, box);
  button.AddComponent<platform::Image>().color = colour;
  // An empty `press` gives a face without a Button component.
  if (press) button.AddComponent<platform::Button>().onClick.AddListener(std::move(press));
  return button;
}

platform::Text& Caption(platform::Scene& scene, std::string_view name, platform::GameObject& button, int fontSize) {
  const platform::Vector2 size = button.GetComponent<platform::RectTransform>()->sizeDelta;
  return UiLabel(scene, name, button, {{}, size}, fontSize);
}

}  // namespace okey
