#pragma once

#include <SDL.h>

#include "platform/core/look.h"

namespace platform::desktop {

// Sets the colour the next rectangles are drawn in. An opaque colour is
// written as it is: blending it would give the same pixels at several
// times the cost.
inline void SetDrawColour(SDL_Renderer* renderer, Rgb colour) {
  SDL_SetRenderDrawBlendMode(renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace platform::desktop
