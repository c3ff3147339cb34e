/*
 * Keeps the dialogs on view in a list of plain pointers and builds the scene objects they are made
 * of. Show puts an overlay at the back, where Top finds it, and Tick passes the frame's time along
 * the list. The list owns nothing, so an overlay has to be hidden before it is destroyed. The
 * panel that Frame returns can be the parent for labels and buttons.
 */
#include "platform/services/overlay.h"

#include <algorithm>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

std::vector<Overlay*>& Shown() {
  static std::vector<Overlay*> shown;
  return shown;
}

// Over the game's own canvases, whatever their order.
constexpr int kOverlaySortingOrder = 1000;

RectTransform& Place(GameObject& object, Vector2 at, Vector2 size) {
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

}  // namespace

// Hiding first keeps an overlay in the list at most once: with A and B up, showing A again gives
// B, A.
void Overlays::Show(Overlay& overlay) {
  Hide(overlay);
  Shown().push_back(&overlay);
}

void Overlays::Hide(Overlay& overlay) { std::erase(Shown(), &overlay); }

Overlay* Overlays::Top() { return Shown().empty() ? nullptr : Shown().back(); }

void Overlays::Tick(double seconds) {
  // A tick may close its overlay.
  const std::vector<Overlay*> shown = Shown();
  // The check against the live list skips an overlay hidden by an earlier tick, which may no
  // longer exist. One shown during the loop waits for the next call.
  for (Overlay* overlay : shown) {
    if (std::find(Shown().begin(), Shown().end(), overlay) != Shown().end()) overlay->Tick(seconds);
  }
}

namespace dialog {

GameObject& Frame(Scene& scene, Vector2 size) {
  GameObject& canvas = scene.CreateObject("OverlayCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;
  canvas.AddComponent<RectTransform>();
  GameObject& backdrop = scene.CreateObject("Backdrop", &canvas);
  RectTransform& whole = Place(backdrop, {}, {});
  whole.anchorMin = {0.0f, 0.0f};
  whole.anchorMax = {1.0f, 1.0f};
  backdrop.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject& panel = scene.CreateObject("Panel", &backdrop);
  Place(panel, {}, size);
  panel.AddComponent<Image>().color = {0.13f, 0.17f, 0.24f, 1.0f};
  return panel;
}

Text& Label(Scene& scene, GameObject& parent, Vector2 at, Vector2 size, int fontSize, std::string text) {
  GameObject& object = scene.CreateObject("Label", &parent);
  Place(object, at, size);
  Text& label = object.AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = Color::white();
  label.alignment = TextAnchor::MiddleCenter;
  return label;
}

GameObject& PushButton(Scene& scene, GameObject& parent, Vector2 at, Vector2 size, std::string caption,
                       std::function<void()> onClick) {
  GameObject& object = scene.CreateObject(caption, &parent);
  Place(object, at, size);
  object.AddComponent<Button>().onClick.AddListener(std::move(onClick));
  GameObject& label = scene.CreateObject("Caption", &object);
  RectTransform& fill = Place(label, {}, {});
  fill.anchorMin = {0.0f, 0.0f};
  fill.anchorMax = {1.0f, 1.0f};
  Text& text = label.AddComponent<Text>();
  // Moved only here, because naming the button's object above still needed the caption.
  text.text = std::move(caption);
  // The font follows the button's height, with the fraction cut off: 90 high gives 40.
  text.fontSize = static_cast<int>(size.y * 0.45f);
  text.alignment = TextAnchor::MiddleCenter;
  return object;
}

}  // namespace dialog

}  // namespace platform
