#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/vector.h"

namespace platform {

// The root of a 2D interface: it covers the whole screen, and its elements
// are laid out in reference pixels that it scales to the real screen.
class Canvas final : public Component {
 public:
  Vector2 referenceResolution{1920.0f, 1080.0f};
  // 0 scales by the width alone, 1 by the height alone; in between the two
  // ratios are blended in log space, so a screen twice as wide and half as
  // high as the reference keeps scale 1 at 0.5.
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order are drawn over, and hit before, lower ones;
  // equal orders keep the scene's order of objects.
  int sortingOrder = 0;

  // Screen pixels per reference pixel for the running engine's screen.
  float scaleFactor() const;
  // The canvas's own size in reference pixels: the screen divided by the
  // scale factor.
  Vector2 size() const;

 private:
  // The factor is asked for whenever an element's place on the screen is,
  // many times a frame; it is kept for the exact inputs (their bits) it was
  // worked out from.
  using FactorInputs = std::array<std::uint32_t, 5>;
  mutable FactorInputs factorOf_{};
  mutable float factor_ = 1.0f;
  mutable bool factorKnown_ = false;
};

}  // namespace platform
