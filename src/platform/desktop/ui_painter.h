#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/core/scene.h"
#include "platform/core/vector.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/frame_canvas.h"
#include "platform/desktop/still_watch.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform::desktop {

// Draws the shown 2D elements of a scene over the table, back to front,
// each at the scale its panels give it. An image shows the picture of its
// sprite (a frame when its shape differs from the picture's, stretched only
// in its middle), tinted by its colour; an image without a sprite shows the
// picture of what it is: a button (pressed while the mouse holds it down,
// greyed when it cannot be pressed), a choice, an input field, a plate of
// its colour, or, white, a panel's frame. Texts shrink a little rather
// than break their line.
class UiPainter {
 public:
  UiPainter(FrameCanvas& canvas, FontCache& fonts, ArtLibrary& art) : canvas_(canvas), fonts_(fonts), art_(art) {}
  void Paint(const Scene& scene);
  // Where the mouse holds a press on the interface (screen pixels from the
  // bottom left), or none.
  void SetPressPoint(std::optional<Vector2> point) { pressPoint_ = point; }
  // The platform's notice on a dark band near the bottom, over everything.
  void PaintNotice(const std::string& text);
  // Ends a frame: elements that were not drawn in it are forgotten. A
  // frame may be painted more than once before it ends.
  void EndFrame() { stillness_.EndFrame(); }

 private:
  void PaintElement(const GameObject& object, const UiRect& rect);
  // False when the picture is missing. A still picture gets a texture of
  // its own size, copied pixel for pixel; a moving or growing one shares
  // the nearest larger of a few sizes.
  bool PaintPicture(const std::string& art, const SDL_FRect& box, float scale, Rgb tint, bool still,
                    float fill = 1.0f);
  void PaintText(const std::string& text, int pixelSize, Rgb color, TextAnchor alignment, const SDL_FRect& box);
  SDL_FRect ToSdl(const UiRect& rect) const;

  FrameCanvas& canvas_;
  FontCache& fonts_;
  ArtLibrary& art_;
  float screenWidth_ = 0;
  float screenHeight_ = 0;
  double time_ = 0;
  std::optional<Vector2> pressPoint_;
  StillWatch<const GameObject*> stillness_;
};

// True when a touch at `screenPoint` lands on a shown element that takes
// touches (a control, an image or a text that is a ray-cast target), so it
// belongs to the 2D interface and not to the table below.
bool UiTakesTouch(const Scene& scene, Vector2 screenPoint);

}  // namespace platform::desktop
