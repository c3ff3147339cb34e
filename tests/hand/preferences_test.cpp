/*
 * Checks what a start of the game writes to the stored preferences, and that the key table agrees
 * with it. The fixture puts an in-memory store behind the static PlayerPrefs and pins the clock,
 * so stored dates can be compared exactly. Its tests run SetPlayerPrefs or SetSystemLanguage
 * against that store and read the results back through PlayerPrefs. The PreferenceKeysTest cases
 * need no store: they look only at kPreferenceKeys, FindPreferenceKey and the seat keys of the
 * match.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "hand/match_keys.h"
#include "hand/preference_keys.h"
#include "hand/set_player_prefs.h"
#include "hand/set_system_language.h"
#include "platform/core/guard.h"
#include "platform/services/datetime.h"
#include "platform/services/scoped_environment.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

// The store and the clock are process-wide state, so the constructor sets both and the destructor
// resets both. The destructor body runs before the members are destroyed, which means PlayerPrefs
// lets go of the store while it still exists.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    PlayerPrefs::Install(&store);
    platform::LocalClock::SetNowForTests(kLaunch);
  }
  ~PreferencesTest() override {
    platform::LocalClock::SetNowForTests(std::nullopt);
    PlayerPrefs::Install(nullptr);
  }

  void FirstRunDefaults() { SetPlayerPrefs().SetIt(); }

  // LC_ALL and LC_MESSAGES take precedence over LANG in the usual locale lookup, so both are unset
  // first; otherwise the settings of the machine running the tests could decide the language.
  // SetIt has to run while the scoped environment is alive.
  void StartWithDeviceLanguage(const std::string& lang) {
    platform::testing::ScopedEnvironment environment;
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", lang);
    SetSystemLanguage().SetIt();
  }

  // Late in the evening before a leap day, so that offsets of a few hours cross midnight and
  // offsets of days cross 29 February and the end of the month.
  static constexpr platform::DateTime kLaunch{2024, 2, 28, 22, 15, 30};
  platform::MemoryPreferences store;
  platform::RecordingErrorSink errors;
  // Declared after the sink it refers to, so it is built after it and destroyed before it.
  platform::ScopedErrorSink sinkScope{errors};
};

TEST_F(PreferencesTest, AFirstRunWritesEveryDefaultWithItsType) {
  FirstRunDefaults();
  const std::pair<const char*, int> ints[] = {
      {"sound", 1},          {"NoRaiseBet", 1},     {"gameMode", 1},          {"numberOfStarts", 5},
      {"whichPartGame", 0},  {"bgColor", 1},        {"bgPattern", 1},         {"player1Avatar", 8},
      {"player2Avatar", 11}, {"player3Avatar", 13}, {"player4Avatar", 2},     {"firstPlay", 0},
      {"rateTheGame", 0},    {"rateTheGameShowPnl", 3}, {"suggestionOtherOurGames", 0},
      {"goldCount", 1000},   {"betAmount", 50},     {"gameCount", 0},         {"showRatePanel", 2},
      {"showOtherPanel", 5}, {"showSharePanel", 3}, {"returnTheGold", 0}};
  for (const auto& [key, value] : ints) {
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // The fallback -99 is no default in the list, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -99), value) << key;
  }
  EXPECT_EQ(PlayerPrefs::GetFloat("GameFast"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("gameSpeed"), "Fast");
  // "Language" is not yet written on a first launch, so the names are English.
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Player 1");
  EXPECT_EQ(PlayerPrefs::GetString("P2Name"), "Player 2");
  EXPECT_EQ(PlayerPrefs::GetString("P3Name"), "Player 3");
  EXPECT_EQ(PlayerPrefs::GetString("P4Name"), "Player 4");
  // Day 1 carries the launch time itself and each later day one day more: day 2 is 29 February,
  // day 3 is 1 March and day 7 is 5 March, all at 22:15:30.
  for (int day = 1; day <= 7; ++day) {
    const std::string k = std::to_string(day);
    EXPECT_EQ(PlayerPrefs::GetInt("giveGoldDaily" + k, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("giveGoldDaily" + k + "Dtm"), platform::ToText(platform::AddDays(kLaunch, day - 1)));
  }
  // From 22:15:30 on the 28th, this date lies 24 hours ahead, the next one 3 hours and the last
  // one 6 hours.
  EXPECT_EQ(PlayerPrefs::GetString("goldDate"), "2024-02-29 22:15:30");
  EXPECT_EQ(PlayerPrefs::GetString("rateTheGameShowPnlDate"), "2024-02-29 01:15:30");
  EXPECT_EQ(PlayerPrefs::GetString("suggestionOtherOurGamesdate"), "2024-02-29 04:15:30");
  for (const auto& entry : kPreferenceKeys) {
    const std::string key(entry.key);
    // The comparison works both ways: a key with a first-run rule must exist, and a key marked
    // Nothing must not have been written.
    EXPECT_EQ(PlayerPrefs::HasKey(key), entry.firstRun != FirstRun::Nothing) << key;
    if (entry.type == PreferenceType::Date) {
      EXPECT_TRUE(platform::ParseText(PlayerPrefs::GetString(key))) << key;
    }
  }
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(PreferencesTest, NamesFollowTheLanguageStoredWhenTheDefaultsRun) {
  PlayerPrefs::SetString("Language", "Turkish");
  FirstRunDefaults();
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Oyuncu 1");
  EXPECT_EQ(PlayerPrefs::GetString("P4Name"), "Oyuncu 4");
}

// The second run changes a key only if it is absent. The deleted goldCount returns as 1000, while
// the changed values survive, even a sound of 0 and a goldDate that is no date at all: presence
// decides, not content.
TEST_F(PreferencesTest, ALaterStartWritesOnlyTheKeysThatWentMissing) {
  FirstRunDefaults();
  PlayerPrefs::SetInt("sound", 0);
  PlayerPrefs::SetString("Name", "Ayşe");
  PlayerPrefs::SetString("goldDate", "kept as it is");
  PlayerPrefs::SetInt("betAmount", 2500);
  PlayerPrefs::DeleteKey("goldCount");
  // With the clock moved on by years, a date written again would differ from the launch date, so
  // the last check below would notice it.
  platform::LocalClock::SetNowForTests(platform::DateTime{2030, 1, 1});
  FirstRunDefaults();
  EXPECT_EQ(PlayerPrefs::GetInt("goldCount"), 1000);
  EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ayşe");
  EXPECT_EQ(PlayerPrefs::GetString("goldDate"), "kept as it is");
  EXPECT_EQ(PlayerPrefs::GetInt("betAmount"), 2500);
  EXPECT_EQ(PlayerPrefs::GetString("giveGoldDaily1Dtm"), platform::ToText(kLaunch));
}

// Unlike the first-run defaults, the language is overwritten even when a value is stored. Putting
// another text there before each case proves that the start wrote it, and that no case passes on
// the result of the one before.
TEST_F(PreferencesTest, TheLanguageFollowsTheDeviceAtEveryStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"tr_TR.UTF-8", "Turkish"}, {"en_US.UTF-8", "English"}, {"de_DE.UTF-8", "English"}, {"C", "English"}};
  for (const auto& [lang, language] : cases) {
    PlayerPrefs::SetString("Language", "something else");
    StartWithDeviceLanguage(lang);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), language) << lang;
  }
}

TEST(PreferenceKeysTest, EveryKeyIsListedOnce) {
  std::set<std::string_view> keys;
  // insert reports false in second when the key is already in the set, which names the duplicate.
  for (const auto& entry : kPreferenceKeys) EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
}

// The odd spellings are the keys stores already hold; "correcting" one
// would lose the player's value.
TEST(PreferenceKeysTest, OddSpellingsAndKeysWithoutDefaultKeepTheirKind) {
  struct Expected {
    const char* key;
    PreferenceType type;
    FirstRun firstRun;
  };
  const Expected cases[] = {
      {"p1fourtht", PreferenceType::Int, FirstRun::Nothing},
      {"p4fourtht", PreferenceType::Int, FirstRun::Nothing},
      {"player1TotolScore", PreferenceType::Int, FirstRun::Nothing},
      {"player4TotolScore", PreferenceType::Int, FirstRun::Nothing},
      {"suggestionOtherOurGamesdate", PreferenceType::Date, FirstRun::HoursFromNow},
      {"GameFast", PreferenceType::Float, FirstRun::Value},
      {"gameSpeed", PreferenceType::Text, FirstRun::Value},
      {"Name", PreferenceType::Text, FirstRun::SeatName},
      {"Language", PreferenceType::Text, FirstRun::Nothing},
      {"SetOpenTime", PreferenceType::Text, FirstRun::Nothing},
      {"deviceinfo1", PreferenceType::Int, FirstRun::Nothing},
      {"player3RemainingNumber", PreferenceType::Int, FirstRun::Nothing},
  };
  for (const Expected& expected : cases) {
    const PreferenceKey* entry = FindPreferenceKey(expected.key);
    // An ASSERT, because the lines after it dereference the entry; a missing key ends the test
    // here.
    ASSERT_NE(entry, nullptr) << expected.key;
    EXPECT_EQ(entry->type, expected.type) << expected.key;
    EXPECT_EQ(entry->firstRun, expected.firstRun) << expected.key;
  }
  // The tidied spelling of p1fourtht must stay unknown to the table.
  EXPECT_EQ(FindPreferenceKey("p1fourth"), nullptr);
}

// The match builds its key names apart from the table, so a key added or renamed on one side only
// fails here. Seats count from 1 to kSeats. The numeric keys, including one for each hand, must be
// of type Int, and the name key must get its default by seat.
TEST(PreferenceKeysTest, EverySeatKeyOfTheMatchIsInTheTable) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatKeys& keys = KeysOfSeat(seat);
    std::vector<std::string> ints = {keys.avatar,       keys.total,       keys.firstPlaces,
                                     keys.secondPlaces, keys.thirdPlaces, keys.points};
    ints.insert(ints.end(), keys.hands.begin(), keys.hands.end());
    for (const std::string& key : ints) {
      const PreferenceKey* entry = FindPreferenceKey(key);
      ASSERT_NE(entry, nullptr) << key;
      EXPECT_EQ(entry->type, PreferenceType::Int) << key;
    }
    const PreferenceKey* name = FindPreferenceKey(keys.name);
    ASSERT_NE(name, nullptr) << keys.name;
    EXPECT_EQ(name->firstRun, FirstRun::SeatName) << keys.name;
  }
}

}  // namespace
}  // namespace okey::testing
