/*
 * Shows one toast at a time by sliding a panel in, holding it and sliding it out. The message
 * methods compose their text in tx and pass it to ShowIt, which drops it while p is set and
 * otherwise starts CoroutineShow. That one ends by starting CoroutineCloseIt, which clears p.
 * Start has to run before the first toast, since it finds the transform and sets the two
 * positions.
 */
#include "hand/notification_manager.h"

#include <algorithm>

#include "hand/match_keys.h"
#include "hand/number_text.h"
#include "hand/scene_instance.h"
#include "hand/texts.h"
#include "platform/core/clock.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

void NotificationManager::Awake() { notificationManager = this; }

void NotificationManager::OnDestroy() {
  // Compared first, so an old instance destroyed after a newer one's Awake leaves the newer one
  // registered.
  if (notificationManager == this) notificationManager = nullptr;
}

void NotificationManager::Start() {
  platform::Guard([&] {
    p = false;
    notificationRectTransform = The(notificationPnl).GetComponent<platform::RectTransform>();
    const platform::Vector2 resting = The(notificationRectTransform).anchoredPosition;
    startPos = {resting.x, resting.y, 0.0f};
    endPos = {0.0f, 200.0f, 0.0f};
  });
}

void NotificationManager::ErrorMessage(int p, const std::string& txt) {
  platform::Guard([&] {
    // Here `p` is the message number and hides the member flag of the same name.
    if (const NumberedMessage* message = FindMessage(CurrentTexts(), p)) {
      std::string embedded;
      if (message->embed == Embed::CallerText) embedded = txt;
      if (message->embed == Embed::RefundedGold) embedded = std::to_string(PlayerPrefs::GetInt("returnTheGold"));
      tx = std::string(message->before) + embedded + std::string(message->after);
    }
    ShowIt(tx);
  });
}

void NotificationManager::OpenHand(int player, int percnt) {
  platform::Guard([&] {
    TakeSeatName(player);
    const LanguageTexts& texts = CurrentTexts();
    // Built in the toast's own text, which keeps its room from toast to
    // toast.
    tx.assign(nm);
    tx += texts.openHandBefore;
    AppendWholeNumber(tx, percnt);
    tx += texts.openHandAfter;
    ShowIt(tx);
  });
}

void NotificationManager::IndicatorShow(int player) {
  platform::Guard([&] {
    TakeSeatName(player);
    tx.assign(nm);
    tx += CurrentTexts().indicatorShowed;
    ShowIt(tx);
  });
}

// A seat outside 1 to 4 keeps the name of the previous seat toast.
void NotificationManager::TakeSeatName(int player) {
  if (player >= 1 && player <= kSeats) nm = PlayerPrefs::GetString(KeysOfSeat(player).name);
}

void NotificationManager::ShowIt(const std::string& txt) {
  platform::Guard([&] {
    if (p) return;
    p = true;
    The(notificationTxt).text = txt;
    StartCoroutine(CoroutineShow());
  });
}

void NotificationManager::SlideStep(const platform::Vector3& from, const platform::Vector3& to) {
  // Time moves on before the transform is looked up, so a step that fails there still brings the
  // loop nearer its end.
  currentTime += platform::Time::deltaTime();
  normalizedValue = currentTime / timeOfTravel;
  // The loops stop only once currentTime has passed timeOfTravel, so the last step overshoots, say
  // 0.32 / 0.3 = 1.07, and the clamp lands it on the target.
  const float along = std::clamp(normalizedValue, 0.0f, 1.0f);
  The(notificationRectTransform).anchoredPosition =
      platform::Lerp(platform::Vector2{from.x, from.y}, platform::Vector2{to.x, to.y}, along);
}

platform::Routine NotificationManager::CoroutineShow() {
  currentTime = 0;
  while (timeOfTravel >= currentTime) {
    platform::Guard([&] { SlideStep(startPos, endPos); });
    co_await platform::NextFrame{};
  }
  StartCoroutine(CoroutineCloseIt());
}

platform::Routine NotificationManager::CoroutineCloseIt() {
  co_await platform::Wait{3.0f};
  currentTime = 0;
  while (timeOfTravel >= currentTime) {
    platform::Guard([&] { SlideStep(endPos, startPos); });
    co_await platform::NextFrame{};
  }
  // With timeOfTravel at 0.3, one toast holds off the others for about 0.3 + 3 + 0.3 = 3.6
  // seconds.
  p = false;
}

}  // namespace okey
