/*
 * Resolves where a 2D element lies on the screen by walking up its parents. FrameOf recurses to
 * the nearest canvas or, without one, to the screen, and builds each object's frame from its
 * parent's on the way back; ScreenRectOf turns the last frame into pixels. No result is kept, so a
 * call reads the transforms as they are at that moment.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// Local coordinates p of an object map to the screen as origin + p * scale;
// its rectangle in those coordinates is [rectMin, rectMin + rectSize].
struct Frame {
  Vector2 origin;
  Vector2 scale;
  Vector2 rectMin;
  Vector2 rectSize;
};

// On a 1920 x 1080 screen with factor 2 the origin is (960, 540), the size 960 x 540 and rectMin
// (-480, -270).
Frame CentredFrame(Vector2 screen, float factor) {
  const Vector2 size{screen.x / factor, screen.y / factor};
  return {screen * 0.5f, {factor, factor}, size * -0.5f, size};
}

Frame ScreenFrame() {
  const Engine& engine = Engine::Current();
  return CentredFrame({static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())}, 1.0f);
}

Frame FrameOf(const GameObject& object) {
  // A canvas ends the walk: its own parents, local scale and RectTransform are not read.
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    const Frame screen = ScreenFrame();
    return CentredFrame(screen.rectSize, canvas->scaleFactor());
  }
  const Transform* parent = object.transform().parent();
  const Frame outer = parent ? FrameOf(parent->gameObject()) : ScreenFrame();
  const Vector3 local = object.transform().localScale();
  const Vector2 scale = Times(outer.scale, {local.x, local.y});
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return {outer.origin, scale, outer.rectMin, outer.rectSize};

  const Vector2 anchorSpan = rect->anchorMax - rect->anchorMin;
  const Vector2 anchorPoint = outer.rectMin + Times(outer.rectSize, rect->anchorMin + Times(anchorSpan, rect->pivot));
  const Vector2 pivotAt = anchorPoint + rect->anchoredPosition;
  // Equal anchors make the span zero, so the size is then sizeDelta alone.
  const Vector2 size = Times(outer.rectSize, anchorSpan) + rect->sizeDelta;
  return {outer.origin + Times(pivotAt, outer.scale), scale, Times(rect->pivot, size) * -1.0f, size};
}

}  // namespace

UiRect ScreenRectOf(const RectTransform& element) {
  const Frame frame = FrameOf(element.gameObject());
  const Vector2 cornerA = frame.origin + Times(frame.rectMin, frame.scale);
  const Vector2 cornerB = cornerA + Times(frame.rectSize, frame.scale);
  // A negative scale mirrors the element; its rectangle is still the same.
  return {{std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y)},
          {std::fabs(cornerB.x - cornerA.x), std::fabs(cornerB.y - cornerA.y)},
          frame.scale};
}

}  // namespace platform
