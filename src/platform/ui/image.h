#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/color.h"

namespace platform {

// A picture known by name; the backend finds the pixels. The game reads
// data from the names (avatar numbers), so the name is the identity.
struct Sprite {
  std::string name;

  friend bool operator==(const Sprite&, const Sprite&) = default;
  bool empty() const { return name.empty(); }
};

// A picture of a panel; `enabled` (from Component) hides it. An enabled
// image with `raycastTarget` catches touches, so a panel's background keeps
// them off the buttons behind it.
class Image final : public Component {
 public:
  Sprite sprite;
  Color color = Color::white();
  // The shown part, 0 to 1; the backend clamps values outside.
  float fillAmount = 1.0f;
  bool raycastTarget = true;
};

}  // namespace platform
