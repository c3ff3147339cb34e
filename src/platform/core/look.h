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
// units (at scale 1) facing the camera, its fill, an optional text on its
// face, and the colour of its back, shown while it is turned over (its
// rotation about y is near 180). Headless, nothing reads it.
class Look : public Component {
 public:
  Vector2 size{1.0f, 1.0f};
  Rgb fill;
  Rgb outline{40, 40, 40, 255};
  std::string faceText;
  Rgb faceTextColor{20, 20, 20, 255};
  // A small marker in a corner of the face (an okey's star, a highlight).
  std::string badge;
  Rgb badgeColor{200, 30, 30, 255};
  Rgb back{60, 110, 90, 255};
  bool hasBack = false;
  // Drawn before other objects at the same depth.
  int layer = 0;
};

}  // namespace platform
