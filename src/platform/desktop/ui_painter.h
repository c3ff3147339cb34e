#pragma once

#include <SDL.h>

#include "platform/core/scene.h"
#include "platform/core/vector.h"
#include "platform/desktop/font_cache.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform::desktop {

// Draws the shown 2D elements of a scene over the table, back to front,
// each at the scale its panels give it: images as rectangles in their
// colour, texts, buttons, toggles with their check mark, input fields.
// No picture files exist, so a sprite is told apart by a colour made from
// its name and its name written small in a corner.
class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  void Paint(const Scene& scene);

 private:
  void PaintElement(const GameObject& object, const UiRect& rect);
  void PaintText(const std::string& text, int pixelSize, Rgb color, TextAnchor alignment, const SDL_FRect& box);
  SDL_FRect ToSdl(const UiRect& rect) const;

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  float screenHeight_ = 0;
};

// True when a touch at `screenPoint` lands on a shown element that takes
// touches (a control, an image or a text that is a ray-cast target), so it
// belongs to the 2D interface and not to the table below.
bool UiTakesTouch(const Scene& scene, Vector2 screenPoint);

}  // namespace platform::desktop
