#pragma once

#include <vector>

#include "platform/core/scene.h"
#include "platform/core/vector.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform {

struct UiElement {
  RectTransform* rect;
  UiRect screen;
};

// The shown elements of a scene's canvases, back to front: canvases by
// sorting order (then scene order), each canvas depth first with a parent
// before its children and earlier siblings before later ones. An inactive
// object, or one at scale 0 on either axis, hides itself and its children.
// Elements outside every canvas are not shown.
std::vector<UiElement> UiDrawOrder(const Scene& scene);

// The control that a touch at `screenPoint` (pixels, origin bottom left)
// presses: the front-most element under the point that catches touches (a
// control, or an enabled image with raycastTarget, or a text with it) is
// found, and the control on it or on its nearest parent answers. Null when
// nothing is hit, when what is hit belongs to no control, or when that
// control is not interactable: a greyed button or a panel's background
// swallows the touch.
Selectable* UiRaycast(const Scene& scene, Vector2 screenPoint);
// The same on the running engine's active scene (null without one).
Selectable* UiRaycast(Vector2 screenPoint);

// Presses what UiRaycast finds; true when a control was pressed.
bool ClickAt(const Scene& scene, Vector2 screenPoint);
bool ClickAt(Vector2 screenPoint);

}  // namespace platform
