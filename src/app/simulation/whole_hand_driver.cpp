#include "app/simulation/whole_hand_driver.h"

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"

namespace okey {

WholeHandDriver::WholeHandDriver(platform::Engine& engine, TableChecks checks)
    : engine_(engine),
      checks_(checks),
      runner_(engine),
      script_([this] {
        runner_.Step(1);
        Observe();
      }),
      human_(script_, [this](int frames) {
        // Unwatched, nothing looks between the frames of a wait.
        if (checks_ == TableChecks::Unwatched) {
          runner_.Step(frames);
          return;
        }
        for (int i = 0; i < frames; ++i) {
          runner_.Step(1);
          Watch();
        }
      }) {}

void WholeHandDriver::Watch() {
  watch_.Observe(now());
  const int order = The(StartTheGame::startTheGame).order;
  if (order == order_) return;
  order_ = order;
  watch_.CheckTable();
}

bool WholeHandDriver::WaitForPlay(double limitSeconds) {
  return runner_.RunUntil(
      [this] {
        Observe();
        return The(StartTheGame::startTheGame).gameState;
      },
      limitSeconds);
}

bool WholeHandDriver::PlayHand(double limitSeconds) {
  // The limit runs on unscaled time: a paused table must still reach it.
  const platform::Clock& clock = engine_.clock();
  const double until = clock.unscaledTime() + limitSeconds;
  const StartTheGame& match = The(StartTheGame::startTheGame);
  // The human's turn was seen due where the fast-forward stopped, and
  // nothing has played since: it is not asked for again.
  bool seenDue = false;
  while (clock.unscaledTime() < until) {
    if (!match.gameState) return true;
    if (seenDue) {
      human_.PlaySeenDue();
    } else {
      human_.PlayIfDue();
    }
    // At least one frame follows, so that a human turn the script cannot
    // play runs into the limit instead of spinning.
    runner_.Step(1);
    Observe();
    runner_.RunUntil(
        [this, &match, &seenDue] {
          Observe();
          if (!match.gameState) return true;
          // Asked after every frame, mostly on another seat's turn: whose
          // turn it is is read from the match already at hand.
          seenDue = match.order == 1 && human_.Due();
          return seenDue || human_.AwaitsAnswer();
        },
        until - clock.unscaledTime());
  }
  return !match.gameState;
}

}  // namespace okey
