#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/frame_canvas.h"
#include "platform/desktop/still_watch.h"

namespace platform::desktop {

// Draws every object of a scene that has a Look through the main camera,
// far to near, so nearer tiles cover farther ones; at equal depth a lower
// layer covers a higher one. A backdrop fills the screen first; without
// one the screen is cleared to `clear`.
class ScenePainter {
 public:
  ScenePainter(FrameCanvas& canvas, FontCache& fonts, ArtLibrary& art) : canvas_(canvas), fonts_(fonts), art_(art) {}
  // May be called again for the same frame, which it then paints anew.
  void Paint(Scene& scene, Rgb clear);
  void EndFrame() { stillness_.EndFrame(); }

 private:
  struct Tile {
    const Look* look;
    float depth;
    // As drawn, and as it would be without a turn, which only narrows it.
    SDL_FRect rect;
    float fullWidth;
    bool showsBack;
    bool still;
  };
  bool PaintBackdrop(const Look& look, int screenW, int screenH);
  void PaintTile(const Tile& tile);
  void PaintFlat(const Tile& tile);

  FrameCanvas& canvas_;
  FontCache& fonts_;
  ArtLibrary& art_;
  // Kept between frames so that a frame allocates nothing once warm.
  std::vector<Tile> tiles_;
  StillWatch<const Look*> stillness_;
};

}  // namespace platform::desktop
