#pragma once

#include <SDL.h>

#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/desktop/font_cache.h"

namespace platform::desktop {

// Draws every object of a scene that has a Look through the main camera,
// far to near, so nearer tiles cover farther ones; at equal depth a lower
// layer covers a higher one.
class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  void Paint(Scene& scene);

 private:
  struct Tile {
    const Look* look;
    float depth;
    SDL_FRect rect;
    bool showsBack;
  };
  void PaintTile(const Tile& tile);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
};

}  // namespace platform::desktop
