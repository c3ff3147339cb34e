#pragma once

#include <functional>
#include <vector>

#include "platform/core/vector.h"

namespace platform {

class Transform;

// Gestures in world terms, played as screen touches through the main camera
// into the engine's touch driver: the same road a mouse or a finger takes,
// so whatever reads the touches cannot tell a script from a hand. Every
// gesture runs its own frames through `step` (one engine frame per call):
// a press or a release is one frame, a move `moveFrames` frames.
class TouchScript {
 public:
  using Step = std::function<void()>;

  explicit TouchScript(Step step, int moveFrames = 4);

  // Where `world` shows on the screen through the main camera.
  static Vector2 ScreenOf(const Vector3& world);

  void Press(const Vector3& world, int finger = 0);
  void PressScreen(Vector2 screen, int finger = 0);
  // Slides the finger in straight steps to where `world` shows.
  void MoveTo(const Vector3& world, int finger = 0);
  void MoveToScreen(Vector2 screen, int finger = 0);
  // Slides the finger so that `carried`, which follows the finger at its own
  // depth, ends with its x and y on `target`'s (target's z is not used).
  void Carry(const Transform& carried, const Vector3& target, int finger = 0);
  // The finger's screen point that puts `carried` on `target`, as Carry
  // would, without moving.
  Vector2 CarryPoint(const Transform& carried, const Vector3& target, int finger = 0) const;
  void Release(int finger = 0);
  void Cancel(int finger = 0);
  void Tap(const Vector3& world, int finger = 0);

  bool IsDown(int finger = 0) const { return Find(finger) != nullptr; }
  // The finger's current screen point; checked: a finger that is up fails.
  Vector2 FingerAt(int finger = 0) const;

 private:
  struct Finger {
    int id;
    Vector2 at;
  };
  const Finger* Find(int finger) const;
  // Sets where the finger is, as down from now on if it was not.
  void Put(int finger, Vector2 at);
  void Forget(int finger);

  Step step_;
  int moveFrames_;
  // The fingers down, a few at most: a list, which keeps its storage from
  // one press to the next.
  std::vector<Finger> fingers_;
};

}  // namespace platform
