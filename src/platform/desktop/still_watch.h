#pragma once

#include <SDL.h>

#include <unordered_map>

namespace platform::desktop {

// Tells whether a drawn thing lies where it lay in the last frame: a still
// one gets a texture of its own size, a moving one shares one of a few. A
// frame may be painted more than once (a first pass learns which pictures
// it needs), and every pass of a frame gets the same answers.
template <class Key>
class StillWatch {
 public:
  // True when `key` is at `box` as in the last frame that drew it, or new.
  bool LiesStill(Key key, const SDL_FRect& box) {
    auto [it, fresh] = seen_.try_emplace(key, Seen{box, box, frame_});
    Seen& seen = it->second;
    if (!fresh && seen.frame != frame_) {
      seen.before = seen.now;
      seen.frame = frame_;
    }
    seen.now = box;
    const SDL_FRect& before = seen.before;
    return before.x == box.x && before.y == box.y && before.w == box.w && before.h == box.h;
  }
  // Ends a frame: what it did not draw is forgotten.
  void EndFrame() {
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.frame != frame_; });
    ++frame_;
  }

 private:
  struct Seen {
    SDL_FRect before;
    SDL_FRect now;
    unsigned frame;
  };
  std::unordered_map<Key, Seen> seen_;
  unsigned frame_ = 0;
};

}  // namespace platform::desktop
