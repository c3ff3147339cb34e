#pragma once

#include <cmath>
#include <numbers>

namespace platform {

// Where a tween sets no easing, the default is OutQuad.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InCubic, OutCubic, InOutCubic };

constexpr Ease kDefaultEase = Ease::OutQuad;

inline float EaseOutQuad(float t) { return t * (2.0f - t); }

// Eased progress for t in [0, 1]; 0 and 1 map exactly onto themselves.
// Inline: every step of every tween eases once, and the call cost more than
// the easing. Most tweens keep the default OutQuad, tried before the rest.
inline float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::OutQuad) return EaseOutQuad(t);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return EaseOutQuad(t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InSine:
      return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
  }
  return t;
}

}  // namespace platform
