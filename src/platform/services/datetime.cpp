/*
 * Converts between calendar fields and a count of milliseconds from 1970-01-01, the form in which
 * all date arithmetic is done. AddDays and AddSeconds turn the fields into that count, add to it
 * and turn it back, which also brings overflowing fields into range. The time zone matters only in
 * LocalClock::Now; the count treats wall-clock fields as they stand. The text functions work on
 * the fields directly, and only ParseText checks that they form a real date. The moment fixed for
 * tests is shared state behind a mutex.
 */
#include "platform/services/datetime.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400 * kMillisecondsPerSecond;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

struct FixedNow {
  std::mutex guard;
  std::optional<DateTime> now;
};

FixedNow& Fixed() {
  static FixedNow fixed;
  return fixed;
}

// Rounds down where plain division rounds towards zero, which moments before 1970 need: -1
// millisecond belongs to day -1, not day 0.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days from 1970-01-01 to the first of the month, negative before 1970: February 1970 gives 31.
constexpr std::int64_t DaysSinceEpoch(int year, unsigned month) {
  const std::chrono::sys_days first =
      std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{1};
  return first.time_since_epoch().count();
}

// Milliseconds from 1970-01-01 00:00 of the wall-clock fields, months and
// smaller fields allowed to overflow.
std::int64_t ToMilliseconds(const DateTime& at) {
  if (at.year < kFirstYear || at.year > kLastYear) {
    throw std::out_of_range("date outside the years 1 to 9999");
  }
  // Counting months from 0 lets whole years be split off. Month 14 of 2023 has index 13, which is
  // one year and index 1, so February 2024; month 0 becomes December of the year before.
  const std::int64_t monthIndex = std::int64_t{at.month} - 1;
  const std::int64_t year = at.year + FloorDivide(monthIndex, 12);
  // One year of slack on either side, since the smaller fields may still lead back into range:
  // month 13, day 0 of 9999 is 31 December 9999. FromMilliseconds makes the exact check.
  if (year < kFirstYear - 1 || year > kLastYear + 1) {
    throw std::out_of_range("date outside the years 1 to 9999");
  }
  const auto month = static_cast<unsigned>(monthIndex - FloorDivide(monthIndex, 12) * 12 + 1);
  // The day is added as a plain number, so 32 January comes out as 1 February.
  const std::int64_t days = DaysSinceEpoch(static_cast<int>(year), month) + at.day - 1;
  const std::int64_t seconds =
      ((days * 24 + at.hour) * 60 + at.minute) * 60 + std::int64_t{at.second};
  return seconds * kMillisecondsPerSecond + at.millisecond;
}

// The range is half open: the first millisecond of year 1 is in, the first of year 10000 is out.
constexpr std::int64_t kFirstMillisecond = DaysSinceEpoch(kFirstYear, 1) * kMillisecondsPerDay;
constexpr std::int64_t kEndMillisecond = DaysSinceEpoch(kLastYear + 1, 1) * kMillisecondsPerDay;

DateTime FromMilliseconds(std::int64_t milliseconds) {
  if (milliseconds < kFirstMillisecond || milliseconds >= kEndMillisecond) {
    throw std::out_of_range("date outside the years 1 to 9999");
  }
  // With the day rounded down, the rest of the day is never negative: -1 becomes day -1 and
  // 86,399,999 milliseconds, which is 1969-12-31 23:59:59.999.
  const std::int64_t days = FloorDivide(milliseconds, kMillisecondsPerDay);
  std::int64_t ofDay = milliseconds - days * kMillisecondsPerDay;
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
  DateTime at;
  at.year = static_cast<int>(date.year());
  at.month = static_cast<int>(static_cast<unsigned>(date.month()));
  at.day = static_cast<int>(static_cast<unsigned>(date.day()));
  at.millisecond = static_cast<int>(ofDay % kMillisecondsPerSecond);
  ofDay /= kMillisecondsPerSecond;
  at.second = static_cast<int>(ofDay % 60);
  ofDay /= 60;
  at.minute = static_cast<int>(ofDay % 60);
  at.hour = static_cast<int>(ofDay / 60);
  return at;
}

// The time of day is tested only against its upper limits, because ParseText builds it from digits
// and cannot produce a negative. date.ok() knows month lengths and leap years, so 30 February
// fails.
bool IsValid(const DateTime& at) {
  const std::chrono::year_month_day date{std::chrono::year{at.year},
                                         std::chrono::month{static_cast<unsigned>(at.month)},
                                         std::chrono::day{static_cast<unsigned>(at.day)}};
  return at.year >= kFirstYear && at.year <= kLastYear && date.ok() && at.hour < 24 &&
         at.minute < 60 && at.second < 60;
}

}  // namespace

DateTime LocalClock::Now() {
  {
    FixedNow& fixed = Fixed();
    // Held only while the fixed moment is copied; the system clock is read without it.
    const std::lock_guard lock(fixed.guard);
    if (fixed.now) {
      return *fixed.now;
    }
  }
  timespec real{};
  clock_gettime(CLOCK_REALTIME, &real);
  tm local{};
  localtime_r(&real.tv_sec, &local);
  DateTime at;
  // tm counts years from 1900 and months from 0.
  at.year = local.tm_year + 1900;
  at.month = local.tm_mon + 1;
  at.day = local.tm_mday;
  at.hour = local.tm_hour;
  at.minute = local.tm_min;
  // A leap second shows as :60, which no date text accepts.
  at.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  at.millisecond = static_cast<int>(real.tv_nsec / 1'000'000);
  return at;
}

void LocalClock::SetNowForTests(std::optional<DateTime> now) {
  FixedNow& fixed = Fixed();
  const std::lock_guard lock(fixed.guard);
  fixed.now = now;
}

DateTime AddDays(const DateTime& at, int days) {
  // The product is formed in 64 bits: even the largest int of days gives about 1.9e17
  // milliseconds, which fits.
  return FromMilliseconds(ToMilliseconds(at) + std::int64_t{days} * kMillisecondsPerDay);
}

DateTime AddSeconds(const DateTime& at, std::int64_t seconds) {
  // The length of the whole range in seconds. A longer step would carry a date in range out of it,
  // and refusing it first keeps the multiplication by 1000 from overflowing.
  const std::int64_t span = (kEndMillisecond - kFirstMillisecond) / kMillisecondsPerSecond;
  if (seconds > span || seconds < -span) {
    throw std::out_of_range("date outside the years 1 to 9999");
  }
  return FromMilliseconds(ToMilliseconds(at) + seconds * kMillisecondsPerSecond);
}

std::int64_t SecondsSinceLocalEpoch(const DateTime& at) {
  return FloorDivide(ToMilliseconds(at), kMillisecondsPerSecond);
}

std::string ToText(const DateTime& at) {
  // The usual date goes digit by digit: the formatter's call cost more than
  // the text, and a first run writes ten dates. Anything else is left to it,
  // which spells every case the same as ever.
  const auto within = [](int value, int last) { return value >= 0 && value <= last; };
  // Tests only that each value fits its digits, not that the date is real: month 99 is written as
  // 99.
  if (within(at.year, 9999) && within(at.month, 99) && within(at.day, 99) && within(at.hour, 99) &&
      within(at.minute, 99) && within(at.second, 99)) {
    std::string text = "0000-00-00 00:00:00";
    const auto put = [&text](std::size_t from, int value, int digits) {
      // Fills from the right, so short values keep leading zeros: 7 in two digits becomes "07".
      // The test compares before it decrements, which lets the loop end properly at position 0.
      for (std::size_t i = from + static_cast<std::size_t>(digits); i-- > from; value /= 10) {
        text[i] = static_cast<char>('0' + value % 10);
      }
    };
    put(0, at.year, 4);
    put(5, at.month, 2);
    put(8, at.day, 2);
    put(11, at.hour, 2);
    put(14, at.minute, 2);
    put(17, at.second, 2);
    return text;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day,
                at.hour, at.minute, at.second);
  return text;
}

std::optional<DateTime> ParseText(std::string_view text) {
  constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kForm.size()) {
    return std::nullopt;
  }
  // Each 'd' stands for a digit, and the other characters must match exactly. The length check
  // above keeps the index within the text.
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) {
      return std::nullopt;
    }
  }
  // Needs no checks of its own: the loop above has proved these places to be digits, and four of
  // them fit an int.
  const auto number = [text](std::size_t from, std::size_t length) {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  DateTime at;
  at.year = number(0, 4);
  at.month = number(5, 2);
  at.day = number(8, 2);
  at.hour = number(11, 2);
  at.minute = number(14, 2);
  at.second = number(17, 2);
  if (!IsValid(at)) {
    return std::nullopt;
  }
  return at;
}

// A millisecond is ten ten-thousandths, so 7 is written as 0070 and the last digit is 0.
std::string ToRecordStamp(const DateTime& at) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d%04d", at.year, at.month, at.day,
                at.hour, at.minute, at.second, at.millisecond * 10);
  return stamp;
}

}  // namespace platform
