/*
 * Turns world points into screen points, feeds them to the current engine's touch driver and calls
 * the step after each press, slide step, release or cancel. The list of fingers down mirrors what
 * the driver was told, and a slide starts from the place kept there. Pressing a finger that is
 * down, or moving, releasing or cancelling one that is up, throws std::logic_error before the
 * driver hears of it.
 */
#include "platform/core/touch_script.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace platform {
namespace {

const Camera& MainCamera() {
  const Camera* camera = Camera::main();
  if (!camera) throw std::logic_error("a touch script needs a main camera");
  return *camera;
}

TouchDriver& Driver() { return Engine::Current().input().driver(); }

}  // namespace

// Zero or fewer frames become one: a slide with none would record its end without ever sending it
// to the driver.
TouchScript::TouchScript(Step step, int moveFrames) : step_(std::move(step)), moveFrames_(std::max(1, moveFrames)) {}

Vector2 TouchScript::ScreenOf(const Vector3& world) {
  const Vector3 screen = MainCamera().WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void TouchScript::Press(const Vector3& world, int finger) { PressScreen(ScreenOf(world), finger); }

void TouchScript::PressScreen(Vector2 screen, int finger) {
  if (IsDown(finger)) throw std::logic_error("finger " + std::to_string(finger) + " is already down");
  Driver().Press(screen, finger);
  Put(finger, screen);
  step_();
}

void TouchScript::MoveTo(const Vector3& world, int finger) { MoveToScreen(ScreenOf(world), finger); }

void TouchScript::MoveToScreen(Vector2 screen, int finger) {
  const Vector2 from = FingerAt(finger);
  // Counts from 1, as the finger already stands at `from`: four frames give t = 0.25, 0.5, 0.75
  // and 1.
  for (int frame = 1; frame <= moveFrames_; ++frame) {
    const float t = static_cast<float>(frame) / static_cast<float>(moveFrames_);
    Driver().MoveTo(Lerp(from, screen, t), finger);
    step_();
  }
  // Recorded after the last step, so FingerAt asked from within a step still gives the slide's
  // start.
  Put(finger, screen);
}

Vector2 TouchScript::CarryPoint(const Transform& carried, const Vector3& target, int finger) const {
  // At one depth the camera maps world to screen by scale and shift only, so
  // the finger has to travel the screen distance between the carried object
  // and the target seen at the object's depth.
  const Vector3 now = carried.position();
  const Vector2 from = ScreenOf(now);
  const Vector2 to = ScreenOf({target.x, target.y, now.z});
  // Keeps the grip's offset: finger at x 100, object seen at 90, target at 200, so the finger goes
  // to 210.
  return FingerAt(finger) + (to - from);
}

void TouchScript::Carry(const Transform& carried, const Vector3& target, int finger) {
  MoveToScreen(CarryPoint(carried, target, finger), finger);
}

void TouchScript::Release(int finger) {
  // Called only for its check.
  FingerAt(finger);
  Driver().Release(finger);
  Forget(finger);
  step_();
}

void TouchScript::Cancel(int finger) {
  FingerAt(finger);
  Driver().Cancel(finger);
  // Forgotten before the step, so IsDown is already false during that frame.
  Forget(finger);
  step_();
}

void TouchScript::Tap(const Vector3& world, int finger) {
  Press(world, finger);
  Release(finger);
}

Vector2 TouchScript::FingerAt(int finger) const {
  const Finger* found = Find(finger);
  if (!found) throw std::logic_error("finger " + std::to_string(finger) + " is not down");
  return found->at;
}

const TouchScript::Finger* TouchScript::Find(int finger) const {
  for (const Finger& down : fingers_) {
    if (down.id == finger) return &down;
  }
  return nullptr;
}

void TouchScript::Put(int finger, Vector2 at) {
  for (Finger& down : fingers_) {
    if (down.id == finger) {
      down.at = at;
      return;
    }
  }
  fingers_.push_back({finger, at});
}

void TouchScript::Forget(int finger) {
  std::erase_if(fingers_, [finger](const Finger& down) { return down.id == finger; });
}

}  // namespace platform
