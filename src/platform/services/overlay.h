#pragma once

#include <functional>
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/text.h"

namespace platform {

// A dialog of an outside service (consent, an advert) shown over the game
// and modal: while one is up the window sends every click to it. Its
// elements are a small scene of its own, which the window's painters draw
// like the game's panels.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual Scene& scene() = 0;
  // Unscaled seconds of a window frame: it runs on while the game's clock
  // stands still.
  virtual void Tick(double) {}
};

// The overlays up now; the newest is on top and takes the clicks.
class Overlays {
 public:
  Overlays() = delete;
  static void Show(Overlay& overlay);
  static void Hide(Overlay& overlay);
  static Overlay* Top();
  static void Tick(double seconds);
};

// The parts a dialog is built of, on a 1920 x 1080 reference canvas.
namespace dialog {

// A canvas over everything, a dimmed backdrop that swallows clicks, and a
// centred panel of `size`; returns the panel.
GameObject& Frame(Scene& scene, Vector2 size);
Text& Label(Scene& scene, GameObject& parent, Vector2 at, Vector2 size, int fontSize, std::string text);
// A button with a caption; `onClick` runs on its press.
GameObject& PushButton(Scene& scene, GameObject& parent, Vector2 at, Vector2 size, std::string caption,
                       std::function<void()> onClick);

}  // namespace dialog

}  // namespace platform
