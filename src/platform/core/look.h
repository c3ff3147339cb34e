#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/vector.h"

namespace platform {

struct Rgb {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// How a 3D object looks to a drawing backend: a flat tile of `size` world
// units (at scale 1) facing the camera, its pictures (or, without them, its
// fill), an optional text on its face, and its back, shown while it is
// turned over (its rotation about y is near 180). Headless, nothing reads it.
class Look final : public Component {
 public:
  Vector2 size{1.0f, 1.0f};
  Rgb fill;
  Rgb outline{40, 40, 40, 255};
  std::string faceText;
  Rgb faceTextColor{20, 20, 20, 255};
  Rgb back{60, 110, 90, 255};
  bool hasBack = false;
  // Drawn before other objects at the same depth.
  int layer = 0;

  // Pictures of the game's art by name, drawn in place of the flat fill
  // where the backend has them: the face (with `faceText` on it), the back,
  // and a mark on the face (below the text, or alone in the middle).
  std::string art;
  std::string backArt;
  std::string markArt;
  // The picture takes the colour of `fill` (a plate the game colours).
  bool tinted = false;
  // Casts a soft shadow on what lies behind it.
  bool shadow = false;
  // Fills the whole screen behind everything else, whatever its size says.
  bool backdrop = false;
};

}  // namespace platform
