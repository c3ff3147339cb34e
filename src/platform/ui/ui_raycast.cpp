/*
 * Works out which elements are shown and which control a screen point presses. UiDrawOrder gathers
 * the elements back to front; UiRaycast scans that list from its end, stops at the first element
 * that catches the touch and climbs from it to a control; ClickAt presses the result. The list is
 * rebuilt for every query, so it follows the scene as it stands.
 */
#include "platform/ui/ui_raycast.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

bool Hidden(const GameObject& object) {
  const Vector3 scale = object.transform().localScale();
  return !object.activeSelf() || scale.x == 0.0f || scale.y == 0.0f;
}

bool HasCanvasAbove(const GameObject& object) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

void CollectShown(GameObject& object, std::vector<UiElement>& out) {
  // Checking activeSelf is enough, because the roots are active in the hierarchy and the walk
  // stops at the first hidden object.
  if (Hidden(object)) return;
  if (auto* rect = object.GetComponent<RectTransform>()) out.push_back({rect, ScreenRectOf(*rect)});
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) CollectShown(transform.GetChild(i).gameObject(), out);
}

template <class T>
const T* EnabledPart(const GameObject& object) {
  const T* part = object.GetComponent<T>();
  return part && part->enabled ? part : nullptr;
}

bool CatchesTouches(const GameObject& object) {
  if (EnabledPart<Selectable>(object)) return true;
  const Image* image = EnabledPart<Image>(object);
  const Text* text = EnabledPart<Text>(object);
  return (image && image->raycastTarget) || (text && text->raycastTarget);
}

Selectable* ControlOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    GameObject& owner = t->gameObject();
    // A disabled control is passed over and the climb goes on. The canvas object is itself checked
    // before the loop breaks, so a control above the canvas does not answer.
    if (auto* control = owner.GetComponent<Selectable>(); control && control->enabled) return control;
    if (owner.GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

std::vector<UiElement> UiDrawOrder(const Scene& scene) {
  std::vector<GameObject*> roots;
  for (const auto& object : scene.objects()) {
    // A nested canvas is reached through its outer one; taken as a root too, its elements would be
    // listed twice. Its own sortingOrder is therefore not used.
    if (object->GetComponent<Canvas>() && !HasCanvasAbove(*object) && object->activeInHierarchy()) {
      roots.push_back(object.get());
    }
  }
  std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
    return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
  });
  std::vector<UiElement> shown;
  for (GameObject* root : roots) CollectShown(*root, shown);
  return shown;
}

Selectable* UiRaycast(const Scene& scene, Vector2 screenPoint) {
  const std::vector<UiElement> shown = UiDrawOrder(scene);
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const GameObject& object = it->rect->gameObject();
    if (!it->screen.Contains(screenPoint) || !CatchesTouches(object)) continue;
    Selectable* control = ControlOf(object);
    return control && control->IsInteractable() ? control : nullptr;
  }
  return nullptr;
}

Selectable* UiRaycast(Vector2 screenPoint) {
  const Scene* scene = Engine::HasCurrent() ? Engine::Current().activeScene() : nullptr;
  return scene ? UiRaycast(*scene, screenPoint) : nullptr;
}

bool ClickAt(const Scene& scene, Vector2 screenPoint) {
  Selectable* control = UiRaycast(scene, screenPoint);
  if (control) control->Click();
  return control != nullptr;
}

bool ClickAt(Vector2 screenPoint) {
  Selectable* control = UiRaycast(screenPoint);
  if (control) control->Click();
  return control != nullptr;
}

}  // namespace platform
