/*
 * Lists the texts and enabled controls of a scene by walking its UI elements in draw order. A
 * control takes its text from itself or from a shown descendant, a plain element from itself
 * alone, so a caption below a button can appear both in the button's entry and in one of its own.
 */
#include "scenes/ui_state_json.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_raycast.h"

namespace okey {
namespace {

// A missing, disabled or empty text gives null, so callers treat the three alike.
const platform::Text* ShownText(const platform::GameObject& object) {
  const auto* text = object.GetComponent<platform::Text>();
  return text && text->enabled && !text->text.empty() ? text : nullptr;
}

// The text on a control: its own, or the first of its shown children's.
const platform::Text* TextOn(const platform::GameObject& object) {
  if (const platform::Text* own = ShownText(object)) return own;
  const platform::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    const platform::GameObject& child = transform.GetChild(i).gameObject();
    // An inactive child is skipped with everything below it.
    if (!child.activeSelf()) continue;
    if (const platform::Text* found = TextOn(child)) return found;
  }
  return nullptr;
}

}  // namespace

nlohmann::json UiTextsJson(const platform::Scene& scene) {
  nlohmann::json list = nlohmann::json::array();
  for (const platform::UiElement& element : platform::UiDrawOrder(scene)) {
    if (element.screen.size.x <= 0.0f || element.screen.size.y <= 0.0f) continue;
    const platform::GameObject& object = element.rect->gameObject();
    const auto* control = object.GetComponent<platform::Selectable>();
    const bool isControl = control != nullptr && control->enabled;
    const platform::Text* text = isControl ? TextOn(object) : ShownText(object);
    // A control without a text is still listed, with an empty string, while a disabled control
    // counts as a plain element.
    if (!isControl && text == nullptr) continue;
    nlohmann::json entry = {
        {"name", object.name},
        {"rect", {element.screen.min.x, element.screen.min.y, element.screen.size.x, element.screen.size.y}},
        {"text", text ? text->text : std::string()},
    };
    if (isControl) entry["interactable"] = control->IsInteractable();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace okey
