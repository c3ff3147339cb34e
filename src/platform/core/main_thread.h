#pragma once

#include <atomic>
#include <functional>

namespace platform {

// Work that background services hand back to the game: posted from any
// thread, run on the engine's main thread at the start of the next frame,
// in the order posted. So game state is only ever touched there.
class MainThread {
 public:
  MainThread() = delete;

  static void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted meanwhile waits for
  // the next call. Inline: the frame loop asks every frame, and work is
  // rarely there.
  static void RunPending() {
    if (HasPending()) RunPosted();
  }
  static bool HasPending() { return any_.load(std::memory_order_acquire); }
  // Drops what is waiting, for a test that starts afresh.
  static void DiscardPending();

 private:
  static void RunPosted();

  // Whether work waits, readable without the queue's lock.
  static inline std::atomic<bool> any_{false};
};

}  // namespace platform
