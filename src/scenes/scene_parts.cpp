/*
 * Finds or creates the objects that the scene builders put their interface on. Elements are made
 * under a parent and placed by a UiBox, and labels are elements with a text added.
 */
#include "scenes/scene_parts.h"

#include <stdexcept>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"

namespace okey {

platform::GameObject& Existing(platform::Scene& scene, std::string_view name) {
  platform::GameObject* found = scene.Find(name);
  if (found == nullptr) throw std::runtime_error("the table scene has no " + std::string(name));
  return *found;
}

platform::GameObject& CanvasOf(platform::Scene& scene, const CanvasLayer& layer) {
  // A canvas found by name is returned unchanged, so the sorting order is applied only when it is
  // made here.
  if (platform::GameObject* canvas = scene.Find(layer.name)) return *canvas;
  platform::GameObject& canvas = scene.CreateObject(layer.name);
  canvas.AddComponent<platform::Canvas>().sortingOrder = layer.sortingOrder;
  canvas.AddComponent<platform::RectTransform>();
  return canvas;
}

platform::GameObject& UiElement(platform::Scene& scene, std::string_view name, platform::GameObject& parent,
                                const UiBox& box) {
  platform::GameObject& element = scene.CreateObject(name, &parent);
  auto& rect = element.AddComponent<platform::RectTransform>();
  // Both anchors at one point make sizeDelta the element's real size, and the centred pivot makes
  // `at` the offset of its centre.
  rect.anchorMin = box.anchor;
  rect.anchorMax = box.anchor;
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = box.at;
  rect.sizeDelta = box.size;
  return element;
}

platform::Text& UiLabel(platform::Scene& scene, std::string_view name, platform::GameObject& parent, const UiBox& box,
                        int fontSize) {
  auto& text = UiElement(scene, name, parent, box).AddComponent<platform::Text>();
  text.fontSize = fontSize;
  text.color = platform::Color::white();
  text.alignment = platform::TextAnchor::MiddleCenter;
  return text;
}

}  // namespace okey
