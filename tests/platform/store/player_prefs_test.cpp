#include "platform/store/player_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/store/memory_preferences.h"

namespace platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, UseWithoutABackendIsALogicError) {
  PlayerPrefs::Install(nullptr);
  EXPECT_THROW(PlayerPrefs::Current(), std::logic_error);
  EXPECT_THROW(PlayerPrefs::GetInt("goldCount"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::SetInt("goldCount", 1), std::logic_error);
}

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledBackend) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetInt("goldCount", 1000);
  PlayerPrefs::SetFloat("GameFast", 1.0f);
  PlayerPrefs::SetString("Language", "Turkish");
  EXPECT_EQ(backend.GetInt("goldCount"), 1000);
  EXPECT_EQ(PlayerPrefs::GetFloat("GameFast"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "Turkish");
  EXPECT_EQ(PlayerPrefs::GetInt("betAmount", 50), 50);

  EXPECT_THROW(PlayerPrefs::Batch([] {
    PlayerPrefs::SetInt("goldCount", 0);
    PlayerPrefs::DeleteKey("Language");
    throw std::runtime_error("failed");
  }),
               std::runtime_error);
  EXPECT_EQ(PlayerPrefs::GetInt("goldCount"), 1000);
  EXPECT_TRUE(PlayerPrefs::HasKey("Language"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(backend.HasKey("goldCount"));
}

// The answers kept for literal keys must never outlive what they answer.
TEST_F(PlayerPrefsTest, ALiteralKeyReadsEveryKindOfChange) {
  MemoryPreferences backend;
  MemoryPreferences other;
  PlayerPrefs::Install(&backend);
  struct Change {
    const char* what;
    std::function<void()> make;
    int expected;
  };
  const Change changes[] = {
      {"set through the facade", [] { PlayerPrefs::SetInt("sound", 1); }, 1},
      {"set straight on the store", [&] { backend.SetInt("sound", 0); }, 0},
      {"another key set", [] { PlayerPrefs::SetInt("music", 5); }, 0},
      {"set as another type", [] { PlayerPrefs::SetFloat("sound", 1.0f); }, -1},
      {"set back to an int", [] { PlayerPrefs::SetInt("sound", 2); }, 2},
      {"deleted", [] { PlayerPrefs::DeleteKey("sound"); }, -1},
      {"set in a batch", [] { PlayerPrefs::Batch([] { PlayerPrefs::SetInt("sound", 3); }); }, 3},
      {"set in a batch taken back",
       [] {
         try {
           PlayerPrefs::Batch([] {
             PlayerPrefs::SetInt("sound", 4);
             EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 4);
             throw std::runtime_error("failed");
           });
         } catch (const std::runtime_error&) {
         }
       },
       3},
      {"everything deleted", [] { PlayerPrefs::DeleteAll(); }, -1},
      {"another store installed",
       [&] {
         other.SetInt("sound", 7);
         PlayerPrefs::Install(&other);
       },
       7},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), change.expected) << change.what;
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), change.expected) << change.what << ", read again";
  }
}

TEST_F(PlayerPrefsTest, AKeptMissingKeyGivesEachReadsOwnDefault) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetString("Language", "Turkish");
  for (int missing : {5, 7, 0}) {
    EXPECT_EQ(PlayerPrefs::GetInt("betAmount", missing), missing);
    EXPECT_EQ(PlayerPrefs::GetInt("Language", missing), missing);
  }
}

TEST_F(PlayerPrefsTest, ManyConstantKeysReadApart) {
  // More keys than answers are kept, so that some share a place.
  static constexpr int kKeys = 300;
  struct Names {
    char text[kKeys][5];
  };
  static constexpr Names kNames = [] {
    Names names{};
    for (int i = 0; i < kKeys; ++i) {
      names.text[i][0] = 'k';
      names.text[i][1] = static_cast<char>('0' + i / 100);
      names.text[i][2] = static_cast<char>('0' + i / 10 % 10);
      names.text[i][3] = static_cast<char>('0' + i % 10);
    }
    return names;
  }();
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(kNames.text[i], i);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(PlayerPrefs::GetInt(kNames.text[i], -1), i) << kNames.text[i];
  }
}

TEST_F(PlayerPrefsTest, AWritableArrayIsReadByWhatItHoldsNow) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  char key[2] = "a";
  EXPECT_EQ(PlayerPrefs::GetInt(key), 1);
  key[0] = 'b';
  EXPECT_EQ(PlayerPrefs::GetInt(key), 2);
}

// A store that changes under the game, as one another process writes to.
class ChangingPreferences final : public Preferences {
 public:
  int next = 0;

 private:
  const PreferenceValue* Read(const std::string&, std::optional<PreferenceValue>& copy) override {
    copy = next++;
    return &*copy;
  }
  void Write(const std::string&, const PreferenceValue&) override {}
  void Erase(const std::string&) override {}
  void EraseAll() override {}
  void BeginBatch() override {}
  void CommitBatch() override {}
  void RollbackBatch() noexcept override {}
};

TEST_F(PlayerPrefsTest, AStoreOthersMayChangeIsReadEveryTime) {
  ChangingPreferences backend;
  PlayerPrefs::Install(&backend);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
}

}  // namespace
}  // namespace platform
