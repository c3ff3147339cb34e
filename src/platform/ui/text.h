#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/color.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text field of a panel: what it shows and how; the backend draws it in
// its element's rectangle.
class Text final : public Component {
 public:
  std::string text;  // UTF-8
  int fontSize = 14;
  Color color{0.196f, 0.196f, 0.196f, 1.0f};
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Labels sit on their buttons, so by default a text lets touches through
  // to what lies below it.
  bool raycastTarget = false;
};

}  // namespace platform
