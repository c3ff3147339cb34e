/*
 * Builds the panels, buttons, toggles, inputs and text lines of the windows from UiElement and
 * UiLabel. Each function creates its object under the given parent and returns a reference to the
 * object or to its main component for the caller to wire further.
 */
#include "scenes/window_widgets.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace okey::widgets {

using platform::GameObject;

GameObject& HiddenPanel(platform::Scene& scene, std::string_view name, GameObject& parent, const UiBox& box) {
  GameObject& panel = UiElement(scene, name, parent, box);
  panel.AddComponent<platform::Image>().color = kWindowFace;
  // The panel is hidden by its scale and not deactivated here, so opening it means giving it a
  // scale again.
  panel.transform().SetLocalScale({});
  return panel;
}

GameObject& PressButton(platform::Scene& scene, std::string_view name, GameObject& parent, const UiBox& box,
                        std::function<void()> press, platform::Color face, int fontSize, std::string captionName) {
  if (captionName.empty()) captionName = std::string(name) + "Txt";
  GameObject& button = UiElement(scene, name, parent, box);
  button.AddComponent<platform::Image>().color = face;
  auto& control = button.AddComponent<platform::Button>();
  // An empty std::function throws when called, so a button without an action gets no listener.
  if (press) control.onClick.AddListener(std::move(press));
  UiLabel(scene, captionName, button, {{}, box.size}, fontSize);
  return button;
}

// Searches the direct children alone, where PressButton puts the caption, and returns the first
// text found.
platform::Text& CaptionOf(GameObject& button) {
  platform::Transform& transform = button.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    if (auto* text = transform.GetChild(i).gameObject().GetComponent<platform::Text>()) return *text;
  }
  throw std::logic_error(button.name + " has no caption");
}

platform::Toggle& LabelledToggle(platform::Scene& scene, std::string_view name, GameObject& parent, const UiBox& box,
                                 int fontSize) {
  std::string labelName = std::string(name) + "Label";
  GameObject& choice = UiElement(scene, name, parent, box);
  choice.AddComponent<platform::Image>().color = kChoiceFace;
  // The check box takes a square as wide as the box is high. For a box of 300 by 40 the label is
  // 260 wide and moved 20 to the right, which leaves 40 free at the left end.
  const platform::Vector2 room{box.size.x - box.size.y, box.size.y};
  UiLabel(scene, labelName, choice, {{box.size.y / 2, 0.0f}, room}, fontSize);
  return choice.AddComponent<platform::Toggle>();
}

platform::InputField& TextInput(platform::Scene& scene, std::string_view name, GameObject& parent, const UiBox& box) {
  return UiElement(scene, name, parent, box).AddComponent<platform::InputField>();
}

platform::Text& Line(platform::Scene& scene, std::string_view name, GameObject& parent, const UiBox& box, int fontSize,
                     platform::TextAnchor alignment) {
  platform::Text& text = UiLabel(scene, name, parent, box, fontSize);
  text.alignment = alignment;
  return text;
}

}  // namespace okey::widgets
