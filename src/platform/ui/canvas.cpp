/*
 * Works out how far reference pixels are stretched on the current screen, and the canvas size that
 * follows. The screen size is read from the engine at each call, so a resized window shows up at
 * once.
 */
#include "platform/ui/canvas.h"

#include <bit>
#include <cmath>

#include "platform/core/engine.h"

namespace platform {
namespace {

Vector2 ScreenSize() {
  const Engine& engine = Engine::Current();
  return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

}  // namespace

float Canvas::scaleFactor() const {
  // Avoids dividing by zero or taking the logarithm of a negative ratio.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const Vector2 screen = ScreenSize();
  const FactorInputs inputs{std::bit_cast<std::uint32_t>(screen.x), std::bit_cast<std::uint32_t>(screen.y),
                            std::bit_cast<std::uint32_t>(referenceResolution.x),
                            std::bit_cast<std::uint32_t>(referenceResolution.y),
                            std::bit_cast<std::uint32_t>(matchWidthOrHeight)};
  if (factorKnown_ && inputs == factorOf_) return factor_;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  // A 3840x1080 screen with a 1920x1080 reference gives logs 1 and 0; at 0.5 the blend is 0.5 and
  // the factor 2^0.5, about 1.41.
  factor_ = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
  factorOf_ = inputs;
  factorKnown_ = true;
  return factor_;
}

Vector2 Canvas::size() const {
  const Vector2 screen = ScreenSize();
  const float factor = scaleFactor();
  return {screen.x / factor, screen.y / factor};
}

}  // namespace platform
