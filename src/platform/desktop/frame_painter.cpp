#include "platform/desktop/frame_painter.h"

#include "platform/services/notice.h"
#include "platform/services/overlay.h"

namespace platform::desktop {

FramePainter::FramePainter(SDL_Renderer* renderer, FontCache& fonts, ArtLibrary& art, bool keepsPicture)
    : fonts_(fonts),
      art_(art),
      canvas_(renderer, keepsPicture),
      scene_(canvas_, fonts, art),
      ui_(canvas_, fonts, art),
      particles_(canvas_, art) {}

void FramePainter::Paint(Engine& engine, Rgb clear) {
  // Pictures new to this frame are only noted by a first pass, to be drawn
  // side by side; the frame is then painted again with them, and only that
  // pass is drawn.
  art_.Gather();
  Record(engine, clear);
  if (art_.DrawGathered()) {
    canvas_.Discard();
    Record(engine, clear);
  }
  // Before the caches let go of what this frame did not use: the canvas
  // tells items apart by their textures.
  canvas_.Draw();
  scene_.EndFrame();
  ui_.EndFrame();
  fonts_.EndFrame();
}

void FramePainter::Record(Engine& engine, Rgb clear) {
  if (Scene* scene = engine.activeScene()) {
    scene_.Paint(*scene, clear);
    ui_.Paint(*scene);
    particles_.Paint(*scene, engine.clock().unscaledTime());
  } else {
    canvas_.FillScreen(clear);
  }
  if (Overlay* overlay = Overlays::Top()) ui_.Paint(overlay->scene());
  ui_.PaintNotice(Notice::current());
}

}  // namespace platform::desktop
