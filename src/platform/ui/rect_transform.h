#pragma once

#include "platform/core/component.h"
#include "platform/core/vector.h"

namespace platform {

// The place of a 2D element inside its parent's rectangle. Anchors and pivot
// are fractions (0 left/bottom, 1 right/top). The pivot sits at the anchor
// point (the anchors' rectangle taken at the pivot's fractions) plus
// `anchoredPosition`; the size is the anchors' span of the parent plus
// `sizeDelta`. Scale is the object's Transform local scale, applied about
// the pivot and inherited by children, so a scale tween shows and hides a
// panel. The Transform's local position and rotation play no part in 2D.
class RectTransform final : public Component {
 public:
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
};

// An element's rectangle on the screen, in pixels from the bottom-left
// corner, with the scale it is drawn at (canvas factor times every local
// scale from the canvas down).
struct UiRect {
  Vector2 min{};
  Vector2 size{};
  Vector2 scale{1.0f, 1.0f};

  // Edges included: a point on the border between two siblings hits the
  // one on top.
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= min.x + size.x && point.y >= min.y && point.y <= min.y + size.y;
  }
};

// Where `element` is on the screen. Its rectangle is resolved against its
// parents up to the nearest Canvas; without a canvas above it the screen
// itself is the parent at scale 1. A parent object without a RectTransform
// takes its own parent's rectangle but still applies its scale.
UiRect ScreenRectOf(const RectTransform& element);

}  // namespace platform
