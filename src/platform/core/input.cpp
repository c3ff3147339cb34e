/*
 * Turns queued finger events into a touch snapshot per frame. WalkEvents consumes events from the
 * front of the queue until the frame is full, leaves the rest for later frames, and then builds
 * the touches from the fingers that are down. ApplyEdge adds a pressed finger at once, but a
 * lifted one stays listed until the snapshot has been built.
 */
#include "platform/core/input.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"

namespace platform {

TouchDriver::Finger* TouchDriver::Find(int finger) {
  for (Finger& f : fingers_) {
    if (f.id == finger) return &f;
  }
  return nullptr;
}

bool TouchDriver::ApplyEdge(const Event& e, std::optional<TouchPhase>& edge, int& edgeFinger, Vector2& edgePosition) {
  Finger* finger = Find(e.finger);
  if (e.kind == Event::Press) {
    // A second press of a finger already down is ignored.
    if (finger) return false;
    fingers_.push_back({e.finger, e.position, e.position, false});
    edge = TouchPhase::Began;
    edgeFinger = e.finger;
    edgePosition = e.position;
    return true;
  }
  if (!finger) return false;
  edge = e.kind == Event::Release ? TouchPhase::Ended : TouchPhase::Canceled;
  edgeFinger = e.finger;
  // A release carries no position of its own, so the touch ends where the finger last was.
  edgePosition = finger->position;
  return true;
}

bool TouchDriver::WalkEvents(std::vector<Touch>& touches) {
  for (Finger& f : fingers_) {
    f.before = f.position;
    f.moved = false;
  }
  bool anyMoved = false;
  std::optional<TouchPhase> edge;
  int edgeFinger = 0;
  Vector2 edgePosition{};
  std::size_t used = 0;
  for (; used < pending_.size(); ++used) {
    const Event& e = pending_[used];
    if (e.kind == Event::Move) {
      Finger* finger = Find(e.finger);
      if (!finger) continue;
      finger->position = e.position;
      finger->moved = true;
      anyMoved = true;
      continue;
    }
    // Moves already taken close the frame before any press or release. Press, move, release queued
    // together give Began, Moved and Ended in three frames.
    if (anyMoved) break;
    // An event that changes nothing is consumed without using up the frame.
    if (!ApplyEdge(e, edge, edgeFinger, edgePosition)) continue;
    ++used;
    break;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  touches.clear();
  for (const Finger& f : fingers_) {
    if (edge && f.id == edgeFinger) {
      touches.push_back({f.id, *edge, edgePosition, {}});
    } else {
      touches.push_back({f.id, f.moved ? TouchPhase::Moved : TouchPhase::Stationary, f.position, f.position - f.before});
    }
  }
  // Erased only now, so that the loop above could still report the finger as ended or cancelled.
  if (edge && *edge != TouchPhase::Began) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == edgeFinger; });
  }
  idle_ = pending_.empty() && fingers_.empty();
  return edge.has_value();
}

void Input::NoEngine() { throw std::logic_error("no engine is running"); }

void Input::NoTouch(int index) {
  throw std::out_of_range("Index out of bounds of the touches: " + std::to_string(index));
}

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }
void Screen::SetSize(int width, int height) { Engine::Current().SetScreenSize(width, height); }

}  // namespace platform
