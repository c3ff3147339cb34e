#include "hand/return_the_gold.h"

#include <string>

#include "hand/gold_manager.h"
#include "hand/notification_manager.h"
#include "hand/texts.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

// Failures here are ignored and never reported: a refund must not quit the
// game at its start.
void ReturnTheGold::Start() {
  try {
    const int stake = PlayerPrefs::GetInt("returnTheGold");
    if (stake <= 0) return;
    PlayerPrefs::Batch([&] {
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + stake);
      PlayerPrefs::SetInt("returnTheGold", 0);
    });
    refunded = stake;
    StartCoroutine(TellLater());
  } catch (...) {
  }
}

platform::Routine ReturnTheGold::TellLater() {
  co_await platform::Wait{2.0f};
  try {
    // The message names the amount given back; the key is already 0.
    const NumberedMessage* message = FindMessage(CurrentTexts(), 19);
    if (NotificationManager* toast = NotificationManager::notificationManager; toast && message) {
      toast->tx = std::string(message->before) + std::to_string(refunded) + std::string(message->after);
      toast->ShowIt(toast->tx);
    }
    if (GoldManager::goldManager) {
      GoldManager::goldManager->SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
    }
  } catch (...) {
  }
}

}  // namespace okey
