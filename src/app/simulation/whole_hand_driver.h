#pragma once

#include "hand/table_watch.h"
#include "hand/touch_human.h"
#include "platform/core/engine.h"
#include "platform/core/touch_script.h"
#include "platform/headless/headless_runner.h"

namespace okey {

// Whether the table watch follows the hands: the soak's instrument, which
// sees every frame and checks the whole table after every turn; without it
// the hands are played just as the game plays them.
enum class TableChecks { Watched, Unwatched };

// Plays hands of the running game scene headless: the computer seats play
// themselves, the human's seat is played by touches, and the table watch
// sees every frame (and checks the table after every turn) unless the hands
// are played unwatched. Between the
// human's turns the frames are fast-forwarded.
class WholeHandDriver {
 public:
  explicit WholeHandDriver(platform::Engine& engine, TableChecks checks = TableChecks::Watched);

  // Until play begins (the pile's count-up after a deal); false after
  // `limitSeconds` of game time.
  bool WaitForPlay(double limitSeconds);
  // Until the hand has ended; false when it has not within `limitSeconds`.
  bool PlayHand(double limitSeconds);

  TableWatch& watch() { return watch_; }
  TouchHuman& human() { return human_; }
  double now() const { return engine_.clock().time(); }

 private:
  // Asked after every frame; inline, as unwatched hands ask for nothing.
  void Observe() {
    if (checks_ == TableChecks::Watched) Watch();
  }
  void Watch();

  platform::Engine& engine_;
  TableChecks checks_;
  platform::HeadlessRunner runner_;
  TableWatch watch_;
  platform::TouchScript script_;
  TouchHuman human_;
  int order_ = -1;
};

}  // namespace okey
