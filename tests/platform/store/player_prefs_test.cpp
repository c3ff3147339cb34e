/*
 * Checks the static preferences facade, which forwards to one installed store and keeps answers
 * for constant keys. The tests change values through the facade, straight on the store, in batches
 * and by swapping stores, and then read through the facade to see that no kept answer is out of
 * date. Stores are locals of each test while the installed pointer is shared by the process, so
 * the fixture takes the pointer out at the end.
 */
#include "platform/store/player_prefs.h"

#include <gtest/gtest.h>

#include <array>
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
  // Reads throw as well as writes; a missing store is not treated like a missing key, which would
  // give the default.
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

  // The exception passes out of Batch after both changes are undone, so the gold is 1000 again and
  // the language is still there.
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
  // The steps run in order on the same stores, so each expected value builds on the steps before
  // it. The reads pass -1 as their default, so -1 means that the key is missing or holds another
  // type, as after the SetFloat step.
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
             // This read sees the uncommitted 4 and may leave it among the kept answers. After the
             // rollback the answer must be the 3 of the step before.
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
         // The value goes in before the store is installed, so the swap alone has to replace the
         // -1 kept from the step before.
         other.SetInt("sound", 7);
         PlayerPrefs::Install(&other);
       },
       7},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), change.expected) << change.what;
    // The first read may have to go to the store, and this one can be served from the kept answer,
    // so both ways are compared.
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), change.expected) << change.what << ", read again";
  }
}

// Each literal in one place, so that every read asks by the same address.
std::array<int, 4> ReadFourKeptKeys() {
  // A missing key or one of another type shows as -1, which none of the values stored by the test
  // below can be mistaken for.
  return {PlayerPrefs::GetInt("sound", -1), PlayerPrefs::GetInt("music", -1), PlayerPrefs::GetInt("goldCount", -1),
          PlayerPrefs::GetInt("betAmount", -1)};
}

// Answers kept for several keys at once: a change of one key must reach its
// own answer and leave the others' right, through every path a change takes.
TEST_F(PlayerPrefsTest, KeptAnswersOfSeveralKeysEachFollowTheirOwnKey) {
  MemoryPreferences backend;
  MemoryPreferences other;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetInt("sound", 0);
  PlayerPrefs::SetInt("music", 3);
  PlayerPrefs::SetInt("goldCount", 500);
  struct Change {
    const char* what;
    std::function<void()> make;
    std::array<int, 4> expected;  // sound, music, goldCount, betAmount
  };
  // Runs the given changes in a batch that ends in an exception and then swallows it, so the table
  // goes on with the batch rolled back.
  const auto takenBack = [](const std::function<void()>& sets) {
    try {
      PlayerPrefs::Batch([&] {
        sets();
        throw std::runtime_error("failed");
      });
    } catch (const std::runtime_error&) {
    }
  };
  // Each row starts from what the row before it left, so moving or removing one changes what the
  // later rows should expect.
  const Change changes[] = {
      {"nothing changed yet", [] {}, {0, 3, 500, -1}},
      {"one key set", [] { PlayerPrefs::SetInt("sound", 1); }, {1, 3, 500, -1}},
      {"another key set straight on the store", [&] { backend.SetInt("music", 4); }, {1, 4, 500, -1}},
      {"a missing key added", [] { PlayerPrefs::SetInt("betAmount", 50); }, {1, 4, 500, 50}},
      {"a key set to what it holds", [] { PlayerPrefs::SetInt("betAmount", 50); }, {1, 4, 500, 50}},
      {"two keys set in a batch",
       [] {
         PlayerPrefs::Batch([] {
           PlayerPrefs::SetInt("goldCount", 600);
           PlayerPrefs::SetInt("sound", 0);
         });
       },
       {0, 4, 600, 50}},
      {"a batch taken back after its change was read",
       [&] {
         takenBack([] {
           PlayerPrefs::SetInt("music", 9);
           // Reading all four keys here gives the uncommitted 9 a chance to be kept, so the
           // rollback must bring the answer for music back to 4.
           EXPECT_EQ(ReadFourKeptKeys(), (std::array<int, 4>{0, 9, 600, 50}));
         });
       },
       {0, 4, 600, 50}},
      {"a key added in a batch taken back", [&] { takenBack([] { PlayerPrefs::SetInt("bgColor", 2); }); },
       {0, 4, 600, 50}},
      {"an inner batch taken back inside an outer one that lands",
       [&] {
         // The inner rollback undoes only its own set: sound returns to 0, while the outer
         // goldCount of 700 is committed.
         PlayerPrefs::Batch([&] {
           PlayerPrefs::SetInt("goldCount", 700);
           takenBack([] { PlayerPrefs::SetInt("sound", 5); });
         });
       },
       {0, 4, 700, 50}},
      {"a key erased", [] { PlayerPrefs::DeleteKey("betAmount"); }, {0, 4, 700, -1}},
      {"a key erased straight on the store", [&] { backend.DeleteKey("sound"); }, {-1, 4, 700, -1}},
      {"an erase taken back", [&] { takenBack([] { PlayerPrefs::DeleteKey("music"); }); }, {-1, 4, 700, -1}},
      {"a key set as another type", [] { PlayerPrefs::SetString("music", "loud"); }, {-1, -1, 700, -1}},
      {"a float set beside", [] { PlayerPrefs::SetFloat("GameFast", 1.0f); }, {-1, -1, 700, -1}},
      {"everything erased", [] { PlayerPrefs::DeleteAll(); }, {-1, -1, -1, -1}},
      {"everything set again", [&] { backend.SetInt("sound", 1); backend.SetInt("betAmount", 20); },
       {1, -1, -1, 20}},
      {"another store installed",
       [&] {
         // The first store keeps its sound of 1 and betAmount of 20 while it is out, and is given
         // a music of 1 in the meantime. That makes {1, 1, -1, 20} once it is installed again.
         other.SetInt("goldCount", 9);
         PlayerPrefs::Install(&other);
       },
       {-1, -1, 9, -1}},
      {"the other store changed while installed", [&] { other.SetInt("music", 8); }, {-1, 8, 9, -1}},
      {"the first store changed while not installed", [&] { backend.SetInt("music", 1); }, {-1, 8, 9, -1}},
      {"the first store back", [&] { PlayerPrefs::Install(&backend); }, {1, 1, -1, 20}},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(ReadFourKeptKeys(), change.expected) << change.what;
    EXPECT_EQ(ReadFourKeptKeys(), change.expected) << change.what << ", read again";
  }
}

TEST_F(PlayerPrefsTest, AKeptMissingKeyGivesEachReadsOwnDefault) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetString("Language", "Turkish");
  // The default belongs to the read and not to the kept answer: after a read that gave 5, one that
  // passes 7 must give 7. Language holds a string, so reading it as an int falls back in the same
  // way.
  for (int missing : {5, 7, 0}) {
    EXPECT_EQ(PlayerPrefs::GetInt("betAmount", missing), missing);
    EXPECT_EQ(PlayerPrefs::GetInt("Language", missing), missing);
  }
}

TEST_F(PlayerPrefsTest, ManyConstantKeysReadApart) {
  // More keys than answers are kept, so that some share a place.
  static constexpr int kKeys = 300;
  struct Names {
    // Five characters hold the k, three digits and a closing zero, which the empty initialiser
    // below puts in place.
    char text[kKeys][5];
  };
  // Built at compile time, so every key is a constant array at a fixed address. The divisions
  // split the number into digits, so i = 207 gives k207.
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
  // The second pass reads each key after all the others have had their turn at the kept places.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(PlayerPrefs::GetInt(kNames.text[i], -1), i) << kNames.text[i];
  }
  // More keys than groups of changes, too: after each key's set, every key
  // reads its own value, those that share the set key's group as well.
  for (int set = 0; set < kKeys; ++set) {
    // Keys up to this one are negated and the later ones still hold their first value: after set =
    // 2, key 2 reads -2 and key 3 reads 3.
    PlayerPrefs::SetInt(kNames.text[set], -set);
    for (int i = 0; i < kKeys; ++i) {
      ASSERT_EQ(PlayerPrefs::GetInt(kNames.text[i], 0), i <= set ? -i : i) << kNames.text[i] << " after " << set;
    }
  }
}

TEST_F(PlayerPrefsTest, AWritableArrayIsReadByWhatItHoldsNow) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  // The array is not constant, so the same address can hold another key later. An answer kept by
  // address would wrongly give 1 at the second read.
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
  // Hands out the next number at each read, through the caller's copy, so a repeated number would
  // give away a kept answer.
  const PreferenceValue* Read(const std::string&, std::optional<PreferenceValue>& copy) override {
    copy = next++;
    return &*copy;
  }
  // Writes, erasures and batches do nothing; only reading moves this store on.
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
  // The key is a literal, yet the second read must reach the store again and get 1.
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
}

}  // namespace
}  // namespace platform
