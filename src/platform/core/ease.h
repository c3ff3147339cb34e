#pragma once

namespace platform {

// Where a tween sets no easing, the default is OutQuad.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InCubic, OutCubic, InOutCubic };

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; 0 and 1 map exactly onto themselves.
float Evaluate(Ease ease, float t);

}  // namespace platform
