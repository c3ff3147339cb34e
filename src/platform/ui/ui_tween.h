#pragma once

#include "platform/core/tween.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// Tweens the element's anchored position; like every tween it starts from
// the position it finds on its first frame and ends exactly on `end`.
TweenPtr AnchorPosTo(RectTransform& target, Vector2 end, float duration);

}  // namespace platform
