#pragma once

#include <cstddef>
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

// Turns presses, moves and releases of fingers (the desktop's mouse as
// finger 0, a test's script) into one touch snapshot per frame. Moves within
// a frame merge; a press or a release of any finger takes a frame of its own,
// so a press and a release given within one frame still take two frames.
// Touches come in the order their fingers went down.
class TouchDriver {
 public:
  // Inline: a script gives one every frame of a drag, and the call cost
  // more than noting the event.
  void Press(Vector2 position, int finger = 0) { Give({Event::Press, finger, position}); }
  void MoveTo(Vector2 position, int finger = 0) { Give({Event::Move, finger, position}); }
  void Release(int finger = 0) { Give({Event::Release, finger, {}}); }
  void Cancel(int finger = 0) { Give({Event::Cancel, finger, {}}); }
  // The touches of the frame that starts now.
  std::vector<Touch> NextFrame() {
    std::vector<Touch> touches;
    NextFrame(touches);
    return touches;
  }
  // The same into `touches`, in place of what it held: the frame loop keeps
  // one snapshot's storage from frame to frame. True when a finger went
  // down, up or was cancelled in it.
  //
  // Most frames of a drag hold one move of the one finger down, into a
  // snapshot that held that finger: taken inline, as the walk over the
  // events would take it.
  bool NextFrame(std::vector<Touch>& touches) {
    if (pending_.size() == 1 && fingers_.size() == 1 && touches.size() == 1) {
      const Event& e = pending_.front();
      Finger& f = fingers_.front();
      if (e.kind == Event::Move && e.finger == f.id) {
        const Vector2 before = f.position;
        f.position = e.position;
        pending_.clear();
        touches.front() = {f.id, TouchPhase::Moved, f.position, f.position - before};
        return false;
      }
    }
    return WalkEvents(touches);
  }
  // Nothing pending and no finger down; kept up to date by every change,
  // for the frame loop asks it every frame.
  bool Idle() const { return idle_; }

 private:
  struct Event {
    enum Kind { Press, Move, Release, Cancel } kind;
    int finger;
    Vector2 position;
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 before;
    bool moved;
  };
  void Give(const Event& e) {
    pending_.push_back(e);
    idle_ = false;
  }
  // NextFrame's general way: the events in the order given.
  bool WalkEvents(std::vector<Touch>& touches);
  Finger* Find(int finger);
  // Applies a press, release or cancel; false when it changes nothing.
  bool ApplyEdge(const Event& e, std::optional<TouchPhase>& edge, int& edgeFinger, Vector2& edgePosition);

  std::vector<Event> pending_;
  std::vector<Finger> fingers_;
  bool idle_ = true;
};

// The per-frame touch snapshot every component reads. An engine owns one;
// the running engine's is the one its static questions answer from.
class Input {
 public:
  Input() : previous_(current_) { current_ = this; }
  ~Input() { current_ = previous_; }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Takes the driver's touches for the frame that starts now; what
  // touchBeginsOrEnds() then tells. With no finger down and nothing
  // pending an empty snapshot stays empty: most frames pass without a
  // touch, told by two flags. (A snapshot that holds a touch beginning or
  // ending is never empty, so one passed over holds none.)
  bool BeginFrame() {
    if (driver_.Idle() && snapshotEmpty_) return false;
    beginsOrEnds_ = driver_.NextFrame(touches_);
    snapshotEmpty_ = touches_.empty();
    return beginsOrEnds_;
  }
  TouchDriver& driver() { return driver_; }
  // Whether the frame's snapshot holds a touch that begins, ends or is
  // cancelled: the frames between hold the same fingers, only moved.
  bool touchBeginsOrEnds() const { return beginsOrEnds_; }

  // Inline: parts of the game ask them every frame.
  static int touchCount() { return static_cast<int>(Current().touches_.size()); }
  // Checked: an index without a touch fails.
  static Touch GetTouch(int index) {
    const std::vector<Touch>& touches = Current().touches_;
    if (index < 0 || index >= static_cast<int>(touches.size())) NoTouch(index);
    return touches[static_cast<std::size_t>(index)];
  }

  const std::vector<Touch>& touches() const { return touches_; }

 private:
  // Made and ended with its engine, so that engines made within the life of
  // another, which run in its stead until they end, have theirs answer as
  // they do: the questions then need not know the engine.
  static Input& Current() {
    if (current_ == nullptr) NoEngine();
    return *current_;
  }
  [[noreturn]] static void NoEngine();
  [[noreturn]] static void NoTouch(int index);

  static inline Input* current_ = nullptr;
  Input* previous_;
  std::vector<Touch> touches_;
  bool snapshotEmpty_ = true;
  bool beginsOrEnds_ = false;
  TouchDriver driver_;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The size of the window (or the headless screen) in pixels, and how the
// device holds it. A desktop window does not turn: the orientation is kept
// for the game to ask and set (screen_orientation.cpp).
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace platform
