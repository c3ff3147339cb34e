#pragma once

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
  // the next call.
  static void RunPending();
  static bool HasPending();
  // Drops what is waiting, for a test that starts afresh.
  static void DiscardPending();
};

}  // namespace platform
