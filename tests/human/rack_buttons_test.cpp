/*
 * Checks how the rack buttons answer presses: the lock-out counted in frames of play, the block by
 * an open panel, the gates of turn and opening, sorting out of turn, and the variant shown for the
 * system language. The button tests lay a rack, let the lock-out pass, tap, then compare stone
 * places, toast text or open melds. Where the exact frame matters, the runner is stepped by hand
 * instead of through Unlock.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "human/buttons_fixture.h"
#include "platform/core/audio.h"
#include "platform/services/scoped_environment.h"

namespace okey::testing {
namespace {

// Positions come in list order, not left to right, so two snapshots of one list differ as soon as
// a single stone has moved.
std::vector<platform::Vector3> Places(const StoneList& stones) {
  std::vector<platform::Vector3> places;
  for (const Stone* stone : stones) places.push_back(stone->transform().position());
  return places;
}

// Scattered so that sorting by pairs surely moves them.
constexpr const char* kScattered = "R5 . K2 . R5 . K2 . Y9";

TEST_F(ButtonsTest, DuringTheLockOutAPressOnlyGrowsTheButtonAndClicks) {
  const StoneList rack = LayTop(kScattered);
  const auto before = Places(rack);
  platform::GameObject& sort = Button("reOrderTwin");
  const std::size_t clicks = hand().buttonAS->calls.size();
  // The press lands on the 99th frame of play.
  runner.Step(98);
  script.Press(sort.transform().position());
  EXPECT_EQ(sort.transform().localScale(), (platform::Vector3{1.3f, 1.3f, 1.0f}));
  EXPECT_EQ(hand().buttonAS->calls.size(), clicks + 1);
  script.Release();
  // Long enough for the lock-out to end too: the early press must not be carried out late, while
  // the new tap below must sort.
  runner.FastForward(1.5);
  EXPECT_EQ(Places(rack), before);
  EXPECT_EQ(sort.transform().localScale(), (platform::Vector3{0.8f, 0.82f, 1.0f}));
  EXPECT_EQ(seats().t, 10.0f);
  TapAndSettle("reOrderTwin");
  EXPECT_NE(Places(rack), before);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ButtonsTest, TheLockOutEndsOnTheHundredthFrameOfPlayExactly) {
  runner.Step(99);
  EXPECT_LT(seats().t, 10.0f);
  runner.Step(1);
  EXPECT_EQ(seats().t, 10.0f);
  // Frames without play do not count.
  seats().t = 0;
  // 150 frames would be more than enough to end the lock-out if they counted.
  match().gameState = false;
  runner.Step(150);
  EXPECT_EQ(seats().t, 0.0f);
}

TEST_F(ButtonsTest, WhileAPanelIsOpenNoPressIsSeenButTheLockOutRuns) {
  LayTop("R9 R10 R11 R12 R13 . B10 B11 B12 B13 . K1");
  // Set before Unlock, so the whole lock-out runs with the panel open; t at 10 then shows that the
  // panel alone holds the press back.
  panels().openPnl = true;
  Unlock();
  EXPECT_EQ(seats().t, 10.0f);
  platform::GameObject& open = Button("openToSerialBtn");
  TapAndSettle("openToSerialBtn");
  EXPECT_EQ(open.transform().localScale(), (platform::Vector3{0.8f, 0.82f, 1.0f}));
  EXPECT_EQ(OpenMelds(), 0);
  EXPECT_EQ(RackCount(), 10);
}

struct GateCase {
  const char* button;
  int order;
  bool opened;
  int message;  // 0: no message
};

TEST_F(ButtonsTest, OpeningAndLayOffWaitForTheTurnAndLayOffForTheOpening) {
  // The third row has opened and so fails on the turn alone, the fourth has the turn but no
  // opening, and the last passes both gates.
  const GateCase kGates[] = {
      {"openToSerialBtn", 2, false, 1}, {"openToTwinBtn", 3, false, 1}, {"addStoneToPerBtn", 4, true, 1},
      {"addStoneToPerBtn", 1, false, 14}, {"addStoneToPerBtn", 1, true, 0},
  };
  LayTop("R9 R10 R11 R12 R13 . B10 B11 B12 B13 . K1");
  Unlock();
  for (const GateCase& gate : kGates) {
    match().order = gate.order;
    seats().openHandP[1] = gate.opened;
    // Several rows expect the same message, so one left from the row before would hide a missing
    // one.
    toast().tx.clear();
    TapAndSettle(gate.button);
    EXPECT_EQ(toast().tx, gate.message ? Message(gate.message) : "") << gate.button << " " << gate.order;
    EXPECT_EQ(OpenMelds(), 0) << gate.button;
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ButtonsTest, SortingWorksInAComputerSeatsTurn) {
  const StoneList rack = LayTop(kScattered);
  const auto before = Places(rack);
  match().order = 3;
  Unlock();
  TapAndSettle("reOrderTwin");
  EXPECT_NE(Places(rack), before);
  // Pairs first, from the upper row's left end.
  EXPECT_EQ(rack[0]->transform().position().x, -9.0f);
  // rack[0] and rack[2] are the two red 5s, as the list skips free slots.
  EXPECT_EQ(rack[2]->transform().position().x, -8.0f);
  EXPECT_TRUE(NothingFailed());
}

// Both texts are name suffixes: under en_GB "reOrderTwin1" is active and "reOrderTwin" is not.
struct LanguageCase {
  const char* locale;
  const char* shown;
  const char* hidden;
};

class ButtonLanguageTest : public MatchTest, public ::testing::WithParamInterface<LanguageCase> {};

// Both variants carry one tag; only the shown one can be hit.
TEST_P(ButtonLanguageTest, TheButtonsOfTheSystemLanguageAreShown) {
  platform::testing::ScopedEnvironment environment;
  environment.Set("LC_ALL", GetParam().locale);
  Begin();
  for (const char* name : {"reOrderSerial", "reOrderTwin", "openToSerialBtn", "openToTwinBtn", "addStoneToPerBtn"}) {
    const std::string shown = std::string(name) + GetParam().shown;
    const std::string hidden = std::string(name) + GetParam().hidden;
    platform::GameObject* shownButton = engine.activeScene()->Find(shown);
    platform::GameObject* hiddenButton = engine.activeScene()->Find(hidden);
    ASSERT_TRUE(shownButton && hiddenButton) << name;
    EXPECT_TRUE(shownButton->activeInHierarchy()) << shown;
    EXPECT_FALSE(hiddenButton->activeInHierarchy()) << hidden;
    EXPECT_EQ(shownButton->tag, name);
    EXPECT_EQ(hiddenButton->tag, name);
  }
  EXPECT_TRUE(errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ButtonLanguageTest,
                         ::testing::Values(LanguageCase{"tr_TR.UTF-8", "", "1"}, LanguageCase{"en_GB.UTF-8", "1", ""},
                                           LanguageCase{"C", "1", ""}),
                         [](const auto& info) {
                           std::string name = info.param.locale;
                           // Test names may not hold dots or dashes, so "tr_TR.UTF-8" becomes
                           // "trTRUTF8"; the cast keeps isalnum defined for negative chars.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace okey::testing
