#include "services/start_up_gate.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"

namespace okey {
namespace {
constexpr int kSplashScene = 1;
}

void StartUpGate::Start() {
  SetOpenTime();
  StartIt();
}

void StartUpGate::SetOpenTime() {
  // A store that cannot take the moment only delays the next re-check; it
  // must not keep the player out of the game.
  try {
    const platform::DateTime tomorrow = platform::AddDays(platform::LocalClock::Now(), 1);
    platform::PlayerPrefs::SetString("SetOpenTime", std::to_string(platform::SecondsSinceLocalEpoch(tomorrow)));
  } catch (...) {
  }
}

void StartUpGate::StartIt() {
  platform::Guard([] { platform::SceneManager::LoadScene(kSplashScene); });
}

}  // namespace okey
