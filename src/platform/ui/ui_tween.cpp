/*
 * Builds a tween whose getter and setter hold `target` by reference, so the element must outlive
 * their last call.
 */
#include "platform/ui/ui_tween.h"

namespace platform {

TweenPtr AnchorPosTo(RectTransform& target, Vector2 end, float duration) {
  return Vector2To([&target] { return target.anchoredPosition; },
                   [&target](Vector2 value) { target.anchoredPosition = value; }, end, duration);
}

}  // namespace platform
