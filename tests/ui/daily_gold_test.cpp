// The daily gold on an injected local clock: which day can be claimed, when
// the cycle starts anew, and what a claim and the bonus pay.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hand/gold_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/services/datetime.h"
#include "platform/store/player_prefs.h"
#include "ui/panels_fixture.h"

namespace okey::testing {
namespace {

using platform::DateTime;

// Builds a moment from text such as "2026-03-07 12:00:00". The text holds whole seconds, so
// milliseconds are added separately. The parse result is dereferenced unchecked, so the text must
// be a valid date.
DateTime At(const std::string& text, int millisecond = 0) {
  DateTime at = *platform::ParseText(text);
  at.millisecond = millisecond;
  return at;
}

// Drives the daily gold panel through an injected clock. The state that outlives an opening is in
// PlayerPrefs: for each day k from 1 to 7, giveGoldDaily<k> is the claimed flag and
// giveGoldDaily<k>Dtm the date. Tests change these keys between openings to set up a situation
// without playing through it.
class DailyGoldTest : public PanelsTest {
 protected:
  // The injected time is global to the process. Resetting it in the destructor works even when a
  // failed ASSERT leaves the test early, so later tests do not inherit the time.
  ~DailyGoldTest() override { platform::LocalClock::SetNowForTests(std::nullopt); }

  static void SetNow(const DateTime& now) { platform::LocalClock::SetNowForTests(now); }

  // The first start of the game at `firstStart`.
  void FirstStart(const std::string& firstStart) {
    // The clock must be set before Begin, because the dates of the seven days are counted from the
    // moment of the first start.
    SetNow(At(firstStart));
    Begin();
    // The table's purse ends its count-up from the scene's start.
    runner.Advance(1.2);
    panels().CloseBetPnl();
  }
  void OpenAt(const DateTime& now) {
    // The time has to be in place before the panel opens, since opening decides which days can be
    // claimed and whether a new cycle starts. The 0.3 s let the opening finish.
    SetNow(now);
    panels().OpenGiveGoldDailyPnlPnl();
    runner.Advance(0.3);
  }
  // The days whose claim button can be pressed.
  std::vector<int> Claimable() {
    std::vector<int> days;
    for (int k = 1; k <= 7; ++k) {
      if (panels().giveGoldDailyPnlBtn[k]->interactable) days.push_back(k);
    }
    return days;
  }
  static std::string Date(int k) { return platform::PlayerPrefs::GetString("giveGoldDaily" + std::to_string(k) + "Dtm"); }
  static std::vector<std::string> Dates() {
    std::vector<std::string> dates;
    for (int k = 1; k <= 7; ++k) dates.push_back(Date(k));
    return dates;
  }
  static void SetFlag(int k, int value) { SetInt("giveGoldDaily" + std::to_string(k), value); }
  // Goes through the button rather than the claim code, so a disabled day ignores it as it would
  // ignore a player.
  void Claim(int k) { panels().giveGoldDailyPnlBtn[k]->Click(); }
};

// The second opening comes less than eleven hours after the first start, yet day 2 is already
// claimable: the calendar day counts, not 24 elapsed hours.
TEST_F(DailyGoldTest, AFirstStartMakesDayOneClaimableAtOnceAndTheOthersOnTheirCalendarDays) {
  FirstStart("2026-03-10 21:15:40");
  OpenAt(At("2026-03-10 21:16:00"));
  EXPECT_EQ(Claimable(), std::vector<int>{1});
  EXPECT_TRUE(panels().openPnl);
  EXPECT_TRUE(Shown(panels().giveGoldDailyPnl));
  EXPECT_EQ(panels().giveGoldDailyPnlGoldCountTxt->text, "1000");
  panels().CloseGiveGoldDailyPnlPnl();
  // Unclaimed day 1 is missed: it keeps its caption and amount, disabled.
  OpenAt(At("2026-03-11 08:00:00"));
  EXPECT_EQ(Claimable(), std::vector<int>{2});
  EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[1]->text, "TAKE");
  EXPECT_EQ(panels().giveGoldDailyPnlCounttTxt[1]->text, "1000");
  EXPECT_TRUE(NothingFailed());
}

// One opening after the old cycle has ended. dates lists the expected stored dates from day 1 to
// day 7, so index 0 is day 1.
struct Restart {
  const char* name;
  DateTime openedAt;
  std::vector<std::string> dates;
  std::vector<int> claimable;
};

void PrintTo(const Restart& c, std::ostream* os) { *os << c.name; }

class DailyGoldRestartTest : public DailyGoldTest, public ::testing::WithParamInterface<Restart> {};

// The cycle of the first start on 2026-03-01 12:00:00 ends at day 7's
// moment, 2026-03-07 12:00:00; the next opening after it starts anew.
TEST_P(DailyGoldRestartTest, AnOpeningAfterDaySevensMomentStartsANewCycleOnLocalCalendarDays) {
  const Restart& c = GetParam();
  FirstStart("2026-03-01 12:00:00");
  // With all seven days marked as claimed, the zero flags and the "TAKE" captions checked below
  // can only come from the new cycle.
  for (int k = 1; k <= 7; ++k) SetFlag(k, 1);
  OpenAt(c.openedAt);
  EXPECT_EQ(Dates(), c.dates) << c.name;
  EXPECT_EQ(Claimable(), c.claimable) << c.name;
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(Int("giveGoldDaily" + std::to_string(k)), 0) << c.name << " day " << k;
    EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[k]->text, "TAKE") << c.name;
  }
}

// In a new cycle day 1 is dated one second before the opening, and day k after it k - 1 calendar
// days later at the same time, with milliseconds dropped. Opening at 12:00:00.001 on 7 March gives
// 11:59:59 that day and 12:00:00 on 8 March. Just after midnight the second taken off puts day 1
// on the day before, so nothing can be claimed on the opening day.
INSTANTIATE_TEST_SUITE_P(
    Openings, DailyGoldRestartTest,
    ::testing::Values(
        Restart{"just after day 7's moment, on its own day",
                At("2026-03-07 12:00:00", 1),
                {"2026-03-07 11:59:59", "2026-03-08 12:00:00", "2026-03-09 12:00:00", "2026-03-10 12:00:00",
                 "2026-03-11 12:00:00", "2026-03-12 12:00:00", "2026-03-13 12:00:00"},
                {1}},
        Restart{"in the first second after midnight",
                At("2026-03-20 00:00:00", 400),
                {"2026-03-19 23:59:59", "2026-03-21 00:00:00", "2026-03-22 00:00:00", "2026-03-23 00:00:00",
                 "2026-03-24 00:00:00", "2026-03-25 00:00:00", "2026-03-26 00:00:00"},
                {}},
        // The clocks go forward on 29 March and back on 25 October in much
        // of Europe: a day is a calendar day, the time of day stays.
        Restart{"across a daylight-saving change",
                At("2026-03-27 02:30:00"),
                {"2026-03-27 02:29:59", "2026-03-28 02:30:00", "2026-03-29 02:30:00", "2026-03-30 02:30:00",
                 "2026-03-31 02:30:00", "2026-04-01 02:30:00", "2026-04-02 02:30:00"},
                {1}},
        Restart{"over a month end and a leap day",
                At("2028-02-26 18:00:00"),
                {"2028-02-26 17:59:59", "2028-02-27 18:00:00", "2028-02-28 18:00:00", "2028-02-29 18:00:00",
                 "2028-03-01 18:00:00", "2028-03-02 18:00:00", "2028-03-03 18:00:00"},
                {1}},
        Restart{"over a year end",
                At("2026-12-29 09:00:00"),
                {"2026-12-29 08:59:59", "2026-12-30 09:00:00", "2026-12-31 09:00:00", "2027-01-01 09:00:00",
                 "2027-01-02 09:00:00", "2027-01-03 09:00:00", "2027-01-04 09:00:00"},
                {1}}));

TEST_F(DailyGoldTest, BeforeDaySevensMomentNothingIsWrittenAndOnlyTheDayOfTheMonthIsCompared) {
  FirstStart("2026-03-01 12:00:00");
  const std::vector<std::string> dates = Dates();
  // Day 7 itself, before its moment: the cycle goes on.
  OpenAt(At("2026-03-07 11:59:59", 999));
  // One millisecond short of 12:00:00 the cycle still runs, so no date is rewritten. Day 7 can be
  // claimed all the same, because claiming looks at the day and not at the time.
  EXPECT_EQ(Dates(), dates);
  EXPECT_EQ(Claimable(), std::vector<int>{7});
  // A clock set back a month: day 3's date is a month away but on today's
  // day of the month.
  OpenAt(At("2026-02-03 10:00:00"));
  EXPECT_EQ(Dates(), dates);
  EXPECT_EQ(Claimable(), std::vector<int>{3});
  // Any flag other than 0 counts as claimed.
  SetFlag(3, 2);
  OpenAt(At("2026-03-03 10:00:00"));
  // Day 3 would be claimable on this date, so the empty list comes from its flag alone.
  EXPECT_TRUE(Claimable().empty());
  EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[3]->text, "TAKEN");
  EXPECT_EQ(panels().giveGoldDailyPnlCounttTxt[3]->text, "0");
}

TEST_F(DailyGoldTest, TheCaptionsFollowTheLanguage) {
  FirstStart("2026-05-04 10:00:00");
  // Day 2 is marked as claimed so that one opening shows both button captions, day 1 with the open
  // one and day 2 with the taken one.
  SetFlag(2, 1);
  for (const bool turkish : {true, false}) {
    platform::PlayerPrefs::SetString("Language", turkish ? "Turkish" : "English");
    OpenAt(At("2026-05-04 10:00:05"));
    EXPECT_EQ(panels().giveGoldDailyPnlTitleTxt[1]->text, turkish ? "1. GÜN" : "1. DAY");
    EXPECT_EQ(panels().giveGoldDailyPnlTitleTxt[7]->text, turkish ? "7. GÜN" : "7. DAY");
    EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[1]->text, turkish ? "AL" : "TAKE");
    EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[2]->text, turkish ? "ALINDI" : "TAKEN");
  }
}

TEST_F(DailyGoldTest, AClaimPaysAThousandAtOnceAndCountsTheDayDownAndThePurseUp) {
  FirstStart("2026-05-04 10:00:00");
  SetInt("goldCount", 2500);
  SetInt("sound", 1);
  OpenAt(At("2026-05-04 10:00:05"));
  // Counted after the panel has opened, so that the difference below comes from the claim alone.
  const int clicks = OneShots(buttons().buttonAS);
  Claim(1);
  // 2500 + 1000 is stored before any time passes; the labels catch up while the runner advances,
  // so a match started meanwhile would already find the full amount.
  EXPECT_EQ(Int("goldCount"), 3500);
  EXPECT_EQ(Int("giveGoldDaily1"), 1);
  EXPECT_FALSE(panels().giveGoldDailyPnlBtn[1]->interactable);
  EXPECT_EQ(panels().giveGoldDailyPnlBtnTxt[1]->text, "TAKEN");
  EXPECT_EQ(OneShots(buttons().buttonAS), clicks + 1);
  runner.Advance(2.2);
  EXPECT_EQ(panels().giveGoldDailyPnlCounttTxt[1]->text, "0");
  EXPECT_EQ(panels().giveGoldDailyPnlGoldCountTxt->text, "3500");
  EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, "3500");
  // A disabled button cannot be pressed again.
  Claim(1);
  EXPECT_EQ(Int("goldCount"), 3500);
  EXPECT_TRUE(Hidden(buttons().extraGoldBg));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DailyGoldTest, AFullyClaimedCycleAddsTheBonusWithDaySevensClaimAndShowsIt) {
  FirstStart("2026-05-04 10:00:00");
  SetInt("goldCount", 0);
  // Day k falls on 3 + k May, from the 4th to the 10th, and only one-digit days need the leading
  // zero. Each day is claimed in its own opening, as a player would do it.
  for (int k = 1; k <= 7; ++k) {
    // Before 10:00, day 7's moment on its own day ends the cycle.
    OpenAt(At("2026-05-" + std::string(3 + k < 10 ? "0" : "") + std::to_string(3 + k) + " 09:00:00"));
    ASSERT_EQ(Claimable(), std::vector<int>{k});
    Claim(k);
    runner.Advance(0.1);
    panels().CloseGiveGoldDailyPnlPnl();
  }
  // Stored with day 7's flag, before anything is shown.
  EXPECT_EQ(Int("goldCount"), 14000);
  EXPECT_EQ(Int("giveGoldDaily7"), 1);
  // The label shows the seven claims of 1000 at this point, while the stored 14000 already
  // includes the bonus of another 7000. The label reaches the full sum only after a further
  // count-up.
  EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, "7000");
  runner.Advance(2.1);
  EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, "14000");
  runner.Advance(2.2);
  EXPECT_EQ(panels().giveGoldDailyPnlGoldCountTxt->text, "14000");
  EXPECT_TRUE(Shown(buttons().extraGoldBg));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DailyGoldTest, ACycleWithAMissedDayGivesNoBonus) {
  FirstStart("2026-05-04 10:00:00");
  SetInt("goldCount", 0);
  // Day 3 is left out. Six claimed days including day 7 are not enough for the bonus, so the purse
  // ends at 1000.
  for (const int k : {1, 2, 4, 5, 6}) SetFlag(k, 1);
  OpenAt(At("2026-05-10 09:00:00"));
  ASSERT_EQ(Claimable(), std::vector<int>{7});
  Claim(7);
  // Longer than the 4.3 s after which the full cycle's test sees the bonus, so one that came late
  // would be noticed here.
  runner.Advance(5.0);
  EXPECT_EQ(Int("goldCount"), 1000);
  EXPECT_TRUE(Hidden(buttons().extraGoldBg));
}

TEST_F(DailyGoldTest, OpensFromTheTableAndFromTheBetPanelWithAClick) {
  FirstStart("2026-05-04 10:00:00");
  SetInt("sound", 1);
  for (const char* button : {"okeyGoldBtn", "betOkeyGoldBtn"}) {
    panels().OpenBetPnl();
    // Taken after OpenBetPnl, so the one extra sound belongs to the button pressed next.
    const int clicks = OneShots(buttons().buttonAS);
    engine.activeScene()->Find(button)->GetComponent<platform::Button>()->Click();
    runner.Advance(0.3);
    EXPECT_TRUE(Shown(panels().giveGoldDailyPnl)) << button;
    EXPECT_EQ(OneShots(buttons().buttonAS), clicks + 1) << button;
    panels().CloseGiveGoldDailyPnlPnl();
    runner.Advance(0.3);
  }
}

TEST_F(DailyGoldTest, AStoredDateThatIsNoDateIsReportedAndThePanelStaysShut) {
  FirstStart("2026-05-04 10:00:00");
  // Only day 4 gets a text in another format, while the other six dates stay valid. A single
  // unreadable date is enough to keep the panel shut, and openPnl must stay false along with it.
  platform::PlayerPrefs::SetString("giveGoldDaily4Dtm", "05/07/2026 10:00");
  OpenAt(At("2026-05-05 10:00:00"));
  EXPECT_FALSE(NothingFailed());
  EXPECT_FALSE(panels().openPnl);
  EXPECT_TRUE(Hidden(panels().giveGoldDailyPnl));
}

}  // namespace
}  // namespace okey::testing
