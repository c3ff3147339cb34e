#include "services/check_open_time.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"

namespace okey {
namespace {

bool ParseSeconds(const std::string& text, std::int64_t& seconds) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && (*first == ' ' || *first == '\t')) ++first;
  while (last != first && (last[-1] == ' ' || last[-1] == '\t')) --last;
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, seconds);
  return error == std::errc{} && end == last && first != last;
}

}  // namespace

bool CheckOpenTime::CheckIt() {
  try {
    using platform::PlayerPrefs;
    if (!PlayerPrefs::HasKey("SetOpenTime")) return false;
    std::int64_t seconds = 0;
    if (!ParseSeconds(PlayerPrefs::GetString("SetOpenTime"), seconds)) return false;
    const platform::DateTime now = platform::LocalClock::Now();
    const std::int64_t nowSeconds = platform::SecondsSinceLocalEpoch(now);
    return seconds < nowSeconds || (seconds == nowSeconds && now.millisecond > 0);
  } catch (...) {
    return false;
  }
}

}  // namespace okey
