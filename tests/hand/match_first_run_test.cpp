#include <gtest/gtest.h>

#include <string>

#include "hand/gold_manager.h"
#include "hand/match_fixture.h"
#include "platform/ui/text.h"
#include "platform/services/scoped_environment.h"
#include "platform/store/player_prefs.h"

namespace okey::testing {
namespace {

struct FirstRunCase {
  const char* locale;
  const char* language;
  const char* firstSeat;
  const char* fourthSeat;
};

class FirstRunNamesTest : public MatchTest, public ::testing::WithParamInterface<FirstRunCase> {};

// The scene sets the language before it writes the first-run defaults, so
// the default seat names are those of the system's language.
TEST_P(FirstRunNamesTest, DefaultSeatNamesFollowTheSystemLanguage) {
  platform::testing::ScopedEnvironment environment;
  environment.Set("LC_ALL", GetParam().locale);
  Begin();
  EXPECT_EQ(platform::PlayerPrefs::GetString("Language"), GetParam().language);
  EXPECT_EQ(platform::PlayerPrefs::GetString("Name"), GetParam().firstSeat);
  EXPECT_EQ(platform::PlayerPrefs::GetString("P4Name"), GetParam().fourthSeat);
  EXPECT_TRUE(errors.reports.empty());
}

// The bet panel of a first run shows the default purse, not an empty one:
// the defaults are in the store before the match flow opens the panel.
TEST_F(MatchTest, AFirstRunOpensTheBetPanelWithTheDefaultPurse) {
  Begin();
  runner.FastForward(2.0);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("goldCount"), 1000);
  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, "1000");
  EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, "1000");
  EXPECT_TRUE(errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, FirstRunNamesTest,
                         ::testing::Values(FirstRunCase{"tr_TR.UTF-8", "Turkish", "Oyuncu 1", "Oyuncu 4"},
                                           FirstRunCase{"en_GB.UTF-8", "English", "Player 1", "Player 4"}));

}  // namespace
}  // namespace okey::testing
