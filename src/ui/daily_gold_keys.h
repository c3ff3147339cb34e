#pragma once

#include <string>

#include "platform/services/datetime.h"

namespace okey {

// What a claimed day gives, and what a fully claimed cycle adds on day 7.
inline constexpr int kDailyGold = 1000;
inline constexpr int kDailyBonus = 7000;

// The stored flag ("giveGoldDaily1" .. "giveGoldDaily7") and date
// ("giveGoldDaily1Dtm" ..) of day k of the cycle.
inline std::string DailyFlagKey(int k) { return "giveGoldDaily" + std::to_string(k); }
inline std::string DailyDateKey(int k) { return DailyFlagKey(k) + "Dtm"; }

// Day k's date as stored; a text that is no date is a failure.
platform::DateTime StoredDayDate(int k);
// Any flag other than 0 counts as claimed.
bool IsDayClaimed(int k);

}  // namespace okey
