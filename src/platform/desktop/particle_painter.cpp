/*
 * Paints confetti and fireworks as functions of the time since each effect began, with no state
 * per particle. Paint() walks the scene's objects, keeps each playing effect's start time in
 * `started_` and passes the elapsed seconds on. Share() returns the same number for the same
 * arguments, which is what keeps a piece's speed, place and colour steady from frame to frame.
 */
#include "platform/desktop/particle_painter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform::desktop {
namespace {

constexpr int kConfettiPieces = 36;
constexpr int kBurstSparks = 28;
constexpr double kBurstEvery = 0.9;
constexpr double kBurstSeconds = 1.4;
constexpr std::array<Rgb, 6> kColours = {{{235, 64, 52, 255},
                                           {250, 204, 40, 255},
                                           {60, 170, 90, 255},
                                           {50, 120, 230, 255},
                                           {230, 90, 200, 255},
                                           {255, 150, 40, 255}}};

// A fixed pseudo-random share in [0, 1) for piece `i` of effect `seed`.
double Share(int seed, int i, int salt) {
  // The unsigned products wrap by definition. Keeping 24 bits and dividing by 2^24 leaves the
  // result below 1, so scaling it by the six colours gives at most index 5.
  std::uint32_t x = static_cast<std::uint32_t>(seed) * 2654435761u ^ static_cast<std::uint32_t>(i) * 40503u ^
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  x *= 3266489917u;
  x ^= x >> 16;
  return static_cast<double>(x & 0xFFFFFF) / static_cast<double>(0x1000000);
}

}  // namespace

void ParticlePainter::Paint(const Scene& scene, double now) {
  if (&scene != scene_) {
    // The start times are keyed by effect address and mean nothing for another scene.
    started_.clear();
    scene_ = &scene;
  }
  const int w = Engine::Current().screenWidth();
  const int h = Engine::Current().screenHeight();
  int seed = 0;
  for (const auto& object : scene.objects()) {
    const ParticleSystem* effect = object->GetComponent<ParticleSystem>();
    if (effect == nullptr) continue;
    // Counted before the playing test, so an effect keeps its seed, and thus its pattern, when one
    // ahead of it starts or stops.
    ++seed;
    if (!effect->isPlaying() || !object->activeInHierarchy()) {
      // Forgotten, so that playing again starts from zero.
      started_.erase(effect);
      continue;
    }
    // The first sight of an effect stores `now`, which makes its first frame 0 seconds; later
    // calls leave the stored time alone.
    const double since = now - started_.try_emplace(effect, now).first->second;
    if (effect->kind == ParticleSystem::Kind::Confetti) {
      PaintConfetti(seed, since, w, h);
    } else {
      PaintFireworks(seed, since, w, h);
    }
  }
}

void ParticlePainter::PaintConfetti(int seed, double seconds, int w, int h) {
  const int pieceW = std::max(6, h / 70);
  ArtRequest request;
  request.art = "confetti";
  request.width = pieceW;
  request.height = pieceW * 3 / 5;
  const Art piece = art_.Get(request);
  if (!piece) return;
  for (int i = 0; i < kConfettiPieces; ++i) {
    const double speed = h * (0.12 + 0.12 * Share(seed, i, 1));
    // The offset holds pieces back above the screen, by up to 0.6 of its height, so they arrive
    // spread out.
    const double fall = seconds * speed - h * 0.6 * Share(seed, i, 2);
    if (fall < -pieceW) continue;
    // Wraps beyond both edges so that a piece jumps back unseen: with h 700, `pieceW` is 10, the
    // cycle is 720 and y runs from -10 to 710.
    const double y = std::fmod(fall, h + 2.0 * pieceW) - pieceW;
    const double sway = std::sin(seconds * (1.5 + Share(seed, i, 3) * 2) + Share(seed, i, 4) * 6.28) * h * 0.02;
    const double x = Share(seed, i, 5) * w + sway;
    const Rgb colour = kColours[static_cast<std::size_t>(Share(seed, i, 6) * kColours.size())];
    // A piece turns as it falls; seen edge-on it narrows.
    const double turn = std::cos(seconds * (3 + Share(seed, i, 7) * 4) + i);
    // The picture is requested once at full size and squashed here, to no less than one pixel.
    const SDL_FRect where{static_cast<float>(x), static_cast<float>(y), static_cast<float>(pieceW),
                          static_cast<float>(std::max(1.0, std::fabs(turn) * request.height))};
    canvas_.CopyTurned(piece.texture, where, Share(seed, i, 8) * 360 + seconds * 90, colour);
  }
}

void ParticlePainter::PaintFireworks(int seed, double seconds, int w, int h) {
  const int sparkSize = std::max(4, h / 90);
  ArtRequest request;
  request.art = "spark";
  request.width = sparkSize;
  request.height = sparkSize;
  const Art spark = art_.Get(request);
  if (!spark) return;
  // The two bursts that may be in the air at once.
  const int latest = static_cast<int>(seconds / kBurstEvery);
  for (int burst = std::max(0, latest - 1); burst <= latest; ++burst) {
    const double age = seconds - burst * kBurstEvery;
    if (age < 0 || age > kBurstSeconds) continue;
    const double cx = w * (0.2 + 0.6 * Share(seed, burst, 11));
    const double cy = h * (0.15 + 0.3 * Share(seed, burst, 12));
    Rgb colour = kColours[static_cast<std::size_t>(Share(seed, burst, 13) * kColours.size())];
    const double fade = 1.0 - age / kBurstSeconds;
    colour.a = static_cast<std::uint8_t>(255 * fade);
    // Fast at first, then slowing: with h 1000, sparks are about 95 pixels out after 0.3 s and
    // near 158 of the possible 160 at the end.
    const double reach = h * 0.16 * (1 - std::exp(-3 * age));
    for (int i = 0; i < kBurstSparks; ++i) {
      // Each spark strays only within its own slot of 360/28, about 12.9 degrees, so the ring is
      // uneven but has no large gaps.
      const double angle = (i + Share(seed, burst, i)) * 2 * std::numbers::pi / kBurstSparks;
      const double x = cx + std::cos(angle) * reach;
      // Sparks sink as they fade; SDL's y grows downwards.
      const double y = cy + std::sin(angle) * reach + h * 0.05 * age * age;
      const SDL_FRect where{static_cast<float>(x - sparkSize / 2.0), static_cast<float>(y - sparkSize / 2.0),
                            static_cast<float>(sparkSize), static_cast<float>(sparkSize)};
      canvas_.Copy(spark.texture, nullptr, where, colour);
    }
  }
}

}  // namespace platform::desktop
