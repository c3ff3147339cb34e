#include "platform/core/input.h"

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"

namespace platform {

void TouchDriver::Press(Vector2 position) { pending_.push_back({Event::Press, position}); }
void TouchDriver::MoveTo(Vector2 position) { pending_.push_back({Event::Move, position}); }
void TouchDriver::Release() { pending_.push_back({Event::Release, position_}); }
void TouchDriver::Cancel() { pending_.push_back({Event::Cancel, position_}); }

std::vector<Touch> TouchDriver::NextFrame() {
  // Moves merge into one Moved touch; a press or a release ends the frame's
  // events so that it gets a frame of its own.
  const Vector2 before = position_;
  bool moved = false;
  std::size_t used = 0;
  std::optional<TouchPhase> edge;
  for (; used < pending_.size(); ++used) {
    const Event& e = pending_[used];
    if (e.kind == Event::Move) {
      if (!down_) continue;
      position_ = e.position;
      moved = true;
      continue;
    }
    if (moved) break;
    if (e.kind == Event::Press) {
      if (down_) continue;
      down_ = true;
      position_ = e.position;
      edge = TouchPhase::Began;
    } else if (down_) {
      down_ = false;
      edge = e.kind == Event::Release ? TouchPhase::Ended : TouchPhase::Canceled;
    } else {
      continue;
    }
    ++used;
    break;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  std::vector<Touch> touches;
  if (edge) {
    touches.push_back({0, *edge, position_, {}});
  } else if (down_) {
    touches.push_back({0, moved ? TouchPhase::Moved : TouchPhase::Stationary, position_, position_ - before});
  }
  return touches;
}

int Input::touchCount() { return static_cast<int>(Engine::Current().input().touches_.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Engine::Current().input().touches_;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("Index out of bounds of the touches: " + std::to_string(index));
  }
  return touches[static_cast<std::size_t>(index)];
}

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }
void Screen::SetSize(int width, int height) { Engine::Current().SetScreenSize(width, height); }

}  // namespace platform
