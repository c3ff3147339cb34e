#pragma once

#include <optional>
#include <vector>

#include "platform/core/vector.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen positions in pixels, origin at the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{};
  Vector2 deltaPosition{};
};

// Turns presses, moves and releases of one finger (the desktop's mouse, a
// test's script) into one touch snapshot per frame. A press and a release
// given within one frame still take two frames.
class TouchDriver {
 public:
  void Press(Vector2 position);
  void MoveTo(Vector2 position);
  void Release();
  void Cancel();
  // The touches of the frame that starts now.
  std::vector<Touch> NextFrame();
  bool Idle() const { return pending_.empty() && !down_; }

 private:
  struct Event {
    enum Kind { Press, Move, Release, Cancel } kind;
    Vector2 position;
  };
  std::vector<Event> pending_;
  bool down_ = false;
  Vector2 position_{};
};

// The per-frame touch snapshot every component reads.
class Input {
 public:
  void BeginFrame(std::vector<Touch> touches) { touches_ = std::move(touches); }
  TouchDriver& driver() { return driver_; }

  static int touchCount();
  // Checked: an index without a touch fails.
  static Touch GetTouch(int index);

  const std::vector<Touch>& touches() const { return touches_; }

 private:
  std::vector<Touch> touches_;
  TouchDriver driver_;
};

// The size of the window (or the headless screen) in pixels.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace platform
