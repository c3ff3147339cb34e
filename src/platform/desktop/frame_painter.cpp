#include "platform/desktop/frame_painter.h"

#include "platform/services/notice.h"
#include "platform/services/overlay.h"

namespace platform::desktop {

FramePainter::FramePainter(SDL_Renderer* renderer, FontCache& fonts, ArtLibrary& art, bool keepsPicture)
    : fonts_(fonts),
      canvas_(renderer, keepsPicture),
      scene_(canvas_, fonts, art),
      ui_(canvas_, fonts, art),
      particles_(canvas_, art) {}

void FramePainter::Paint(Engine& engine, Rgb clear) {
  if (Scene* scene = engine.activeScene()) {
    scene_.Paint(*scene, clear);
    ui_.Paint(*scene);
    particles_.Paint(*scene, engine.clock().unscaledTime());
  } else {
    canvas_.FillScreen(clear);
  }
  if (Overlay* overlay = Overlays::Top()) ui_.Paint(overlay->scene());
  ui_.PaintNotice(Notice::current());
  // Before the caches let go of what this frame did not use: the canvas
  // tells items apart by their textures.
  canvas_.Draw();
  ui_.EndFrame();
  fonts_.EndFrame();
}

}  // namespace platform::desktop
