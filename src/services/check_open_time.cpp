/*
 * Compares the stored moment with the local clock in whole seconds, then by milliseconds within
 * the same second.
 */
#include "services/check_open_time.h"

#include <cstdint>
#include <optional>

#include "platform/core/parse.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"

namespace okey {

bool CheckOpenTime::CheckIt() {
  try {
    using platform::PlayerPrefs;
    if (!PlayerPrefs::HasKey("SetOpenTime")) return false;
    const std::optional<std::int64_t> seconds = platform::TryParseInt64(PlayerPrefs::GetString("SetOpenTime"));
    if (!seconds) return false;
    const platform::DateTime now = platform::LocalClock::Now();
    const std::int64_t nowSeconds = platform::SecondsSinceLocalEpoch(now);
    // For a stored 1000, the time 1000.000 is not yet past but 1000.001 is.
    return *seconds < nowSeconds || (*seconds == nowSeconds && now.millisecond > 0);
  } catch (...) {
    return false;
  }
}

}  // namespace okey
