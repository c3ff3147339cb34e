#pragma once

#include <SDL.h>

#include <unordered_map>

#include "platform/core/particles.h"
#include "platform/core/scene.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/frame_canvas.h"

namespace platform::desktop {

// Draws the particle effects that play, over everything: confetti falling
// across the screen, fireworks bursting in its upper part. Each effect's
// pieces follow from the time since it began to play, so drawing keeps no
// per-piece state.
class ParticlePainter {
 public:
  ParticlePainter(FrameCanvas& canvas, ArtLibrary& art) : canvas_(canvas), art_(art) {}
  void Paint(const Scene& scene, double now);

 private:
  void PaintConfetti(int seed, double seconds, int w, int h);
  void PaintFireworks(int seed, double seconds, int w, int h);

  FrameCanvas& canvas_;
  ArtLibrary& art_;
  std::unordered_map<const ParticleSystem*, double> started_;
  const Scene* scene_ = nullptr;
};

}  // namespace platform::desktop
