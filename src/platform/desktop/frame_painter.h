#pragma once

#include <SDL.h>

#include "platform/core/engine.h"
#include "platform/core/look.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/frame_canvas.h"
#include "platform/desktop/particle_painter.h"
#include "platform/desktop/scene_painter.h"
#include "platform/desktop/ui_painter.h"

namespace platform::desktop {

// Everything a window shows in a frame: the active scene's table, its 2D
// panels and particle effects, a service's dialog over them and the
// platform's notice, put on the renderer through one canvas, so that only
// what changed since the last frame is drawn.
class FramePainter {
 public:
  // `keepsPicture` as for FrameCanvas.
  FramePainter(SDL_Renderer* renderer, FontCache& fonts, ArtLibrary& art, bool keepsPicture);
  // Draws the engine's current state; `clear` shows where nothing is drawn.
  void Paint(Engine& engine, Rgb clear);
  // The renderer's picture is lost: the next frame is drawn whole.
  void Forget() { canvas_.Forget(); }
  UiPainter& ui() { return ui_; }
  const FrameCanvas& canvas() const { return canvas_; }

 private:
  // Adds the frame to the canvas.
  void Record(Engine& engine, Rgb clear);

  FontCache& fonts_;
  ArtLibrary& art_;
  FrameCanvas canvas_;
  ScenePainter scene_;
  UiPainter ui_;
  ParticlePainter particles_;
};

}  // namespace platform::desktop
