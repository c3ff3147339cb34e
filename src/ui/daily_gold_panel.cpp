// The daily-gold panel of the panel manager: the seven days of a cycle,
// today's claimable. The claims are ButtonControl's (daily_gold_claim.cpp).
#include <stdexcept>
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"
#include "ui/daily_gold_keys.h"
#include "ui/panel_control.h"
#include "ui/ui_texts.h"

namespace okey {

using platform::PlayerPrefs;

platform::DateTime StoredDayDate(int k) {
  const std::string text = PlayerPrefs::GetString(DailyDateKey(k));
  const std::optional<platform::DateTime> date = platform::ParseText(text);
  if (!date) throw std::invalid_argument("day " + std::to_string(k) + " of the daily gold has no date: " + text);
  return *date;
}

bool IsDayClaimed(int k) { return PlayerPrefs::GetInt(DailyFlagKey(k)) != 0; }

void PanelControl::OpenGiveGoldDailyPnlPnl() {
  platform::Guard([&] {
    The(giveGoldDailyPnlGoldCountTxt).text = std::to_string(PlayerPrefs::GetInt("goldCount"));
    RestartDailyCycleWhenOver();
    EnableTodaysClaim();
    openPnl = true;
    WriteDailyTexts();
    // The bonus badge belongs to the claim that earned it.
    The(The(ButtonControl::buttonControl).extraGoldBg).transform().SetLocalScale({});
    Show(giveGoldDailyPnl, 0.2f);
  });
}

void PanelControl::CloseGiveGoldDailyPnlPnl() {
  platform::Guard([&] {
    openPnl = false;
    Hide(giveGoldDailyPnl, 0.2f);
  });
}

// A new cycle once day 7's moment has passed: day 1 a second before now, so
// it is claimable at once, and day k the same time k - 1 calendar days on.
void PanelControl::RestartDailyCycleWhenOver() {
  dt1 = platform::LocalClock::Now();
  dt2 = StoredDayDate(7);
  if (!(dt2 < dt1)) return;
  const platform::DateTime now = dt1;
  // One commit: a cycle is never left half restarted.
  PlayerPrefs::Batch([&] {
    for (int k = 1; k <= 7; ++k) {
      PlayerPrefs::SetInt(DailyFlagKey(k), 0);
      const platform::DateTime date = k == 1 ? platform::AddSeconds(now, -1) : platform::AddDays(now, k - 1);
      PlayerPrefs::SetString(DailyDateKey(k), platform::ToText(date));
    }
  });
}

// Only the day of the month decides which day is today's.
void PanelControl::EnableTodaysClaim() {
  for (platform::Button* button : giveGoldDailyPnlBtn) The(button).interactable = false;
  dt1 = platform::LocalClock::Now();
  for (int k = 1; k <= 7; ++k) {
    dt2 = StoredDayDate(k);
    if (dt2.day == dt1.day) The(giveGoldDailyPnlBtn[k]).interactable = !IsDayClaimed(k);
  }
}

void PanelControl::WriteDailyTexts() {
  const PanelTexts& texts = CurrentPanelTexts();
  for (int k = 1; k <= 7; ++k) {
    The(giveGoldDailyPnlTitleTxt[k]).text = std::to_string(k) + std::string(texts.dayTitleAfterNumber);
  }
  for (int k = 1; k <= 7; ++k) {
    const bool claimed = IsDayClaimed(k);
    The(giveGoldDailyPnlBtnTxt[k]).text = std::string(claimed ? texts.taken : texts.take);
    The(giveGoldDailyPnlCounttTxt[k]).text = claimed ? "0" : std::to_string(kDailyGold);
  }
}

}  // namespace okey
