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
        for (int i = 0; i < frames; ++i) {
          runner_.Step(1);
          Observe();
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
  while (clock.unscaledTime() < until) {
    if (!match.gameState) return true;
    human_.PlayIfDue();
    // At least one frame follows, so that a human turn the script cannot
    // play runs into the limit instead of spinning.
    runner_.Step(1);
    Observe();
    runner_.RunUntil(
        [this, &match] {
          Observe();
          return !match.gameState || human_.Due() || human_.AwaitsAnswer();
        },
        until - clock.unscaledTime());
  }
  return !match.gameState;
}

}  // namespace okey
