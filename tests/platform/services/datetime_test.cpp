/*
 * Checks text forms and calendar arithmetic on plain date and time fields that carry no time zone.
 * Values are built with At, written as text or as a stamp, read back, moved by days or seconds,
 * and compared. Arithmetic carries overflowing fields and throws when the result leaves the years
 * 1 to 9999, while writing text takes the fields as they stand. The last test covers the clock,
 * which can be held at a fixed moment.
 */
#include "platform/services/datetime.h"

#include <gtest/gtest.h>
#include <time.h>

#include <stdexcept>
#include <vector>

#include "platform/services/scoped_environment.h"

namespace platform {
namespace {

// Lets a test name only the leading fields, with the rest at zero. Nothing is checked here, so
// impossible dates can be built on purpose.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int millisecond = 0) {
  return {year, month, day, hour, minute, second, millisecond};
}

TEST(DateTimeText, WritesTheFixedFormAndReadsItBack) {
  struct Case {
    DateTime at;
    std::string text;
  };
  // Takes in both ends of the calendar range and a leap day. The year is padded to four digits, so
  // year 1 is written 0001.
  const std::vector<Case> cases = {
      {At(2026, 12, 26, 10, 0, 0), "2026-12-26 10:00:00"},
      {At(2024, 2, 29, 7, 5, 9), "2024-02-29 07:05:09"},
      {At(1, 1, 1), "0001-01-01 00:00:00"},
      {At(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToText(c.at), c.text);
    EXPECT_EQ(ParseText(c.text), c.at) << c.text;
  }
  // The text has no fraction of a second.
  EXPECT_EQ(ToText(At(2026, 1, 2, 3, 4, 5, 678)), "2026-01-02 03:04:05");
}

// Fields no calendar date has still get a text, spelt as a zero-padded
// decimal of the field's width, widened for the digits and sign it needs.
TEST(DateTimeText, SpellsFieldsBeyondTheirWidthInFull) {
  struct Case {
    DateTime at;
    std::string text;
  };
  // Writing neither validates nor carries. Month 100 takes three digits because two cannot hold
  // it. A minus sign counts towards the width, so -5 in the four-wide year gives -005 and -1 in
  // the two-wide hour gives -1.
  const std::vector<Case> cases = {
      {At(0, 0, 0), "0000-00-00 00:00:00"},
      {At(10000, 1, 1), "10000-01-01 00:00:00"},
      {At(-5, 1, 1), "-005-01-01 00:00:00"},
      {At(2026, 100, 1), "2026-100-01 00:00:00"},
      {At(2026, 1, 1, -1, 0, 0), "2026-01-01 -1:00:00"},
      {At(2026, 1, 1, 0, 0, 99), "2026-01-01 00:00:99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToText(c.at), c.text);
  }
}

TEST(DateTimeText, ParseAcceptsNothingButTheExactForm) {
  // The entries go from wrong separators and lengths through foreign formats to dates and times
  // that do not exist. "2026-1-26 10:00:000" has the right total of nineteen characters, so a
  // length check alone would let it pass. 1900 is no leap year because a century must divide by
  // 400, which is also why 2000-02-29 is accepted below.
  const std::vector<std::string> rejected = {
      "",
      "2026-12-26",
      "2026-12-26 10:00",
      "2026-12-26T10:00:00",
      "2026/12/26 10:00:00",
      "2026-12-26 10.00.00",
      "2026-12-26\t10:00:00",
      " 2026-12-26 10:00:00",
      "2026-12-26 10:00:00 ",
      "2026-12-26 10:00:00Z",
      "2026-12-26 10:00:00.000",
      "2026-12-26 1:00:00",
      "2026-1-26 10:00:000",
      "+026-12-26 10:00:00",
      "2026-12-26 10:00:0x",
      "26.12.2026 10:00:00",
      "12/26/2026 10:00:00 AM",
      "26.12.2026 10:00",
      "2026-02-30 10:00:00",
      "2025-02-29 10:00:00",
      "1900-02-29 10:00:00",
      "2026-04-31 10:00:00",
      "2026-13-01 10:00:00",
      "2026-00-10 10:00:00",
      "2026-12-00 10:00:00",
      "0000-01-01 00:00:00",
      "2026-12-26 24:00:00",
      "2026-12-26 23:60:00",
      "2026-12-26 23:59:60",
      std::string("2026-12-26 10:00:00\0", 20),
  };
  // The last entry is built with an explicit length of 20, so its trailing zero byte belongs to
  // the text and must cause a refusal; a plain literal would end before it.
  for (const std::string& text : rejected) {
    EXPECT_EQ(ParseText(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(ParseText("2000-02-29 00:00:00"), At(2000, 2, 29));
}

TEST(DateTimeArithmetic, AddDaysCarriesAcrossMonthsYearsAndLeapDays) {
  struct Case {
    DateTime from;
    int days;
    DateTime expected;
  };
  // The time of day passes through untouched, milliseconds included. From 2024-02-29 it takes 366
  // days to reach 2025-03-01, so 365 days end on 2025-02-28.
  const std::vector<Case> cases = {
      {At(2026, 1, 31, 10, 0, 0), 1, At(2026, 2, 1, 10, 0, 0)},
      {At(2026, 12, 31, 23, 59, 59, 999), 1, At(2027, 1, 1, 23, 59, 59, 999)},
      {At(2024, 2, 28, 12), 1, At(2024, 2, 29, 12)},
      {At(2024, 2, 29, 12), 1, At(2024, 3, 1, 12)},
      {At(2023, 2, 28, 12), 1, At(2023, 3, 1, 12)},
      {At(2024, 3, 1, 8), -1, At(2024, 2, 29, 8)},
      {At(2026, 1, 1), -1, At(2025, 12, 31)},
      {At(2024, 2, 29), 365, At(2025, 2, 28)},
      {At(2026, 12, 28, 21, 30), 6, At(2027, 1, 3, 21, 30)},
      {At(2026, 5, 5), 0, At(2026, 5, 5)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddDays(c.from, c.days), c.expected) << ToText(c.from) << " + " << c.days;
  }
}

TEST(DateTimeArithmetic, AddSecondsCarriesIntoDays) {
  EXPECT_EQ(AddSeconds(At(2026, 12, 31, 23, 59, 59), 1), At(2027, 1, 1));
  EXPECT_EQ(AddSeconds(At(2026, 1, 1), -1), At(2025, 12, 31, 23, 59, 59));
  EXPECT_EQ(AddSeconds(At(2026, 3, 10, 22, 15, 0, 250), 3 * 3600), At(2026, 3, 11, 1, 15, 0, 250));
  // 2024 has 366 days, so this many seconds lead exactly to the next New Year.
  EXPECT_EQ(AddSeconds(At(2024, 1, 1), 366LL * 86400), At(2025, 1, 1));
}

TEST(DateTimeArithmetic, OverflowingFieldsAreNormalised) {
  // Adding zero still normalises: 32 January becomes 1 February, and month 13 becomes January of
  // the next year.
  EXPECT_EQ(AddDays(At(2026, 1, 32), 0), At(2026, 2, 1));
  EXPECT_EQ(AddDays(At(2026, 13, 1), 0), At(2027, 1, 1));
  // The carry runs upwards from the smallest field: 1500 ms is 1 s and 500 ms, 61 + 1 s is 1 min 2
  // s, 61 + 1 min is 1 h 2 min, and 25 + 1 h is the next day at 2.
  EXPECT_EQ(AddSeconds(At(2026, 1, 1, 25, 61, 61, 1500), 0), At(2026, 1, 2, 2, 2, 2, 500));
}

TEST(DateTimeArithmetic, AddingDaysKeepsTheTimeOfDayAcrossADaylightSavingChange) {
  {
    testing::ScopedEnvironment environment;
    environment.Set("TZ", "Europe/Berlin");
    // Makes the C library take up the TZ that was just set.
    tzset();
    // 2026-03-29 02:30 does not exist on Berlin clocks; the wall-clock sum
    // still keeps the time of day, as day k of a week of dates must.
    EXPECT_EQ(AddDays(At(2026, 3, 28, 2, 30), 1), At(2026, 3, 29, 2, 30));
    EXPECT_EQ(AddDays(At(2026, 10, 24, 12, 0), 2), At(2026, 10, 26, 12, 0));
  }
  // Runs after the block, when the old TZ is back in the environment, so that later tests do not
  // stay in the Berlin zone.
  tzset();
}

TEST(DateTimeArithmetic, ResultsOutsideTheCalendarRangeAreRefused) {
  EXPECT_THROW(AddDays(At(9999, 12, 31), 1), std::out_of_range);
  EXPECT_THROW(AddDays(At(1, 1, 1), -1), std::out_of_range);
  // A plain 64-bit sum of the start's seconds and this count would overflow; the call must throw
  // instead of giving a wrapped date.
  EXPECT_THROW(AddSeconds(At(2026, 1, 1), INT64_MAX), std::out_of_range);
  EXPECT_THROW(AddSeconds(At(2026, 1, 1), INT64_MIN), std::out_of_range);
  // Year 0 is refused even when nothing is added, so the range is checked for a step of zero as
  // well.
  EXPECT_THROW(AddDays(At(0, 1, 1), 0), std::out_of_range);
}

TEST(DateTimeArithmetic, SecondsSinceLocalEpochCountsWallClockSeconds) {
  EXPECT_EQ(SecondsSinceLocalEpoch(At(1970, 1, 1)), 0);
  // One day is 86400 seconds, plus one; the 999 milliseconds are dropped, not rounded up.
  EXPECT_EQ(SecondsSinceLocalEpoch(At(1970, 1, 2, 0, 0, 1, 999)), 86401);
  EXPECT_EQ(SecondsSinceLocalEpoch(At(1969, 12, 31, 23, 59, 59)), -1);
  EXPECT_EQ(SecondsSinceLocalEpoch(At(2026, 1, 1)), 1767225600);
  // A day on which some zones change their clocks still counts 86400 seconds, because only the
  // wall-clock fields matter.
  const DateTime start = At(2026, 3, 29, 1, 59, 59);
  EXPECT_EQ(SecondsSinceLocalEpoch(AddSeconds(start, 86400)), SecondsSinceLocalEpoch(start) + 86400);
}

TEST(DateTimeOrder, ComparesFromYearDownToMillisecond) {
  // The smaller year decides, although each later field on the left is larger.
  EXPECT_LT(At(2025, 12, 31, 23, 59, 59, 999), At(2026, 1, 1));
  EXPECT_LT(At(2026, 1, 1, 0, 0, 0, 1), At(2026, 1, 1, 0, 0, 0, 2));
  EXPECT_GT(At(2026, 2, 1), At(2026, 1, 31));
  EXPECT_EQ(At(2026, 2, 1, 3), At(2026, 2, 1, 3));
}

TEST(DateTimeRecordStamp, WritesTenThousandthsOfASecond) {
  // Fourteen digits of date and time are followed by the milliseconds padded to three digits and a
  // zero, so 42 ms is written 0420.
  EXPECT_EQ(ToRecordStamp(At(2026, 12, 26, 9, 5, 7, 42)), "202612260905070420");
  EXPECT_EQ(ToRecordStamp(At(2026, 1, 2, 3, 4, 5, 0)), "202601020304050000");
  EXPECT_EQ(ToRecordStamp(At(2026, 1, 2, 3, 4, 5, 999)), "202601020304059990");
}

TEST(LocalClockTest, AnswersTheFixedMomentWhileOneIsSet) {
  const DateTime fixed = At(2026, 12, 26, 10, 0, 0, 5);
  LocalClock::SetNowForTests(fixed);
  EXPECT_EQ(LocalClock::Now(), fixed);
  // Hands Now back to the real clock before the checks below, so the fixed moment does not reach
  // later tests.
  LocalClock::SetNowForTests(std::nullopt);
  const DateTime real = LocalClock::Now();
  EXPECT_NE(real, fixed);
  EXPECT_GE(real.year, 2024);
  EXPECT_TRUE(ParseText(ToText(real)).has_value()) << ToText(real);
}

}  // namespace
}  // namespace platform
