#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A moment in the local calendar, as the device's wall clock shows it.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

class LocalClock {
 public:
  LocalClock() = delete;

  static DateTime Now();
  // While set, Now() answers this moment; std::nullopt returns to the clock.
  static void SetNowForTests(std::optional<DateTime> now);
};

// Wall-clock arithmetic: fields that overflow carry into the next larger one,
// and adding a day keeps the time of day. Throws std::out_of_range outside
// the years 1 to 9999.
DateTime AddDays(const DateTime& at, int days);
DateTime AddSeconds(const DateTime& at, std::int64_t seconds);

// Whole seconds from local midnight of 1970-01-01 to `at`.
std::int64_t SecondsSinceLocalEpoch(const DateTime& at);

// "yyyy-MM-dd HH:mm:ss", the same on every device whatever its culture.
std::string ToText(const DateTime& at);
// Accepts exactly the form ToText writes, with a real date and time.
std::optional<DateTime> ParseText(std::string_view text);

// "yyyyMMddHHmmssffff", ffff in ten-thousandths of a second.
std::string ToRecordStamp(const DateTime& at);

}  // namespace platform
