/*
 * Runs one set of typed tests against both backends through the Preferences interface, so the
 * memory store and the SQLite store have to agree on defaults, types, deletes and batches. Each
 * typed test gets a fixture with its own temp directory and a new store from MakeStore. Batches
 * are made to fail by throwing Rejected out of the callback, and the store is then read to see
 * what was taken back. The plain tests at the end use MemoryPreferences alone and press on how it
 * tells keys apart and on the answer it keeps between reads.
 */
#include "platform/store/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/store/memory_preferences.h"
#include "platform/store/sqlite_preferences.h"
#include "platform/store/temp_directory.h"

namespace platform {
namespace {

using testing::TempDirectory;

// The branch is chosen at compile time from the fixture's type parameter. The directory matters to
// the SQLite store alone; the memory store is built without it.
template <typename Backend>
std::unique_ptr<Preferences> MakeStore(const TempDirectory& directory) {
  if constexpr (std::is_same_v<Backend, SqlitePreferences>) {
    return std::make_unique<SqlitePreferences>(directory.path() / "preferences.sqlite3");
  } else {
    return std::make_unique<MemoryPreferences>();
  }
}

template <typename Backend>
class PreferencesTest : public ::testing::Test {
 protected:
  Preferences& store() { return *store_; }

 private:
  // Must stay declared before store_: members are initialised in this order and MakeStore reads
  // the path. Destruction runs the other way round, so the store is gone before its directory is
  // deleted.
  TempDirectory directory_;
  std::unique_ptr<Preferences> store_ = MakeStore<Backend>(directory_);
};

using Backends = ::testing::Types<MemoryPreferences, SqlitePreferences>;
// Instantiates the typed tests below once per type in Backends. The fixture is then a dependent
// base class, which is why the tests have to write this->store().
TYPED_TEST_SUITE(PreferencesTest, Backends);

// A type of its own, so that the catch clauses and EXPECT_THROW match just the throw made by the
// test. A runtime_error raised by the store itself is not a Rejected and still fails the test.
struct Rejected : std::runtime_error {
  Rejected() : std::runtime_error("rejected") {}
};

TYPED_TEST(PreferencesTest, MissingKeysReadAsTheGivenDefault) {
  Preferences& store = this->store();
  EXPECT_FALSE(store.HasKey("goldCount"));
  EXPECT_EQ(store.GetInt("goldCount"), 0);
  // The read above must not have stored its 0: the same key with another fallback has to give that
  // fallback, 1000.
  EXPECT_EQ(store.GetInt("goldCount", 1000), 1000);
  EXPECT_EQ(store.GetFloat("GameFast"), 0.0f);
  EXPECT_EQ(store.GetFloat("GameFast", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("Name"), "");
  EXPECT_EQ(store.GetString("Name", "Player 1"), "Player 1");
}

TYPED_TEST(PreferencesTest, ValuesReadBackExactly) {
  Preferences& store = this->store();
  // The length is passed because the constructor taking a plain C string would stop at the NUL and
  // keep just "a".
  const std::string withNul("a\0b", 3);
  store.SetInt("min", std::numeric_limits<int>::min());
  store.SetInt("max", std::numeric_limits<int>::max());
  // 0.1f has no exact binary form and is compared with EXPECT_EQ below, so a store that went
  // through rounded decimal text could fail here.
  store.SetFloat("tenth", 0.1f);
  store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
  // SQLite turns a NaN bound as a double into NULL, so this value needs care in a backend that has
  // to give it back as NaN.
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  store.SetString("empty", "");
  store.SetString("Name", "Oyuncu 1 ğüşiöç ĞÜŞİÖÇ");
  store.SetString("nul", withNul);
  // Quotes, semicolons and SQL words stand in both the key and the value. They have to be kept as
  // plain data, which pasting them into a statement's text would not do.
  store.SetString("'; DROP TABLE preferences; --", "\"); DELETE FROM preferences; --");

  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so EXPECT_EQ cannot be used. The fallback is an ordinary number, so
  // a lost value would show as 1.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
  EXPECT_TRUE(store.HasKey("empty"));
  // The fallback differs from the stored text, so getting "" proves that the key was found and not
  // defaulted.
  EXPECT_EQ(store.GetString("empty", "missing"), "");
  EXPECT_EQ(store.GetString("Name"), "Oyuncu 1 ğüşiöç ĞÜŞİÖÇ");
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_EQ(store.GetString("'; DROP TABLE preferences; --"),
            "\"); DELETE FROM preferences; --");
}

// A getter of the wrong type answers as if the key were missing, while HasKey still reports it.
// Nothing is converted: "1767225600" would fit an int, yet GetInt gives the fallback -1.
TYPED_TEST(PreferencesTest, ReadingAsAnotherTypeGivesTheMissingDefault) {
  Preferences& store = this->store();
  store.SetString("SetOpenTime", "1767225600");
  EXPECT_TRUE(store.HasKey("SetOpenTime"));
  EXPECT_EQ(store.GetInt("SetOpenTime", -1), -1);
  EXPECT_EQ(store.GetFloat("SetOpenTime", 2.5f), 2.5f);

  // A whole number on purpose: 1.0f could become the int 1 without loss, and GetInt must still
  // give its default 0.
  store.SetFloat("GameFast", 1.0f);
  EXPECT_EQ(store.GetInt("GameFast"), 0);
  EXPECT_EQ(store.GetString("GameFast"), "");

  // A set of another type replaces the value and its type.
  store.SetInt("SetOpenTime", 7);
  EXPECT_EQ(store.GetInt("SetOpenTime"), 7);
  EXPECT_EQ(store.GetString("SetOpenTime", "none"), "none");
}

TYPED_TEST(PreferencesTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEverything) {
  Preferences& store = this->store();
  store.SetInt("goldCount", 1000);
  store.SetString("Name", "Player 1");
  store.DeleteKey("goldCount");
  // Deleting a key that was never set has to pass quietly and leave the others alone.
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.HasKey("goldCount"));
  EXPECT_EQ(store.GetInt("goldCount", 5), 5);
  EXPECT_EQ(store.GetString("Name"), "Player 1");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Name"));
}

// The exception must come out of Batch with its type unchanged, after the changes are undone. The
// first batch covers an overwritten value, an added key and a deleted key; the second covers
// DeleteAll, which has to bring back keys the callback never named.
TYPED_TEST(PreferencesTest, BatchThatThrowsLeavesTheStoreAsBefore) {
  Preferences& store = this->store();
  store.SetInt("goldCount", 1000);
  store.SetString("Name", "Player 1");

  EXPECT_THROW(store.Batch([&] {
    store.SetInt("goldCount", 50);
    store.SetInt("betAmount", 50);
    store.DeleteKey("Name");
    throw Rejected();
  }),
               Rejected);
  EXPECT_EQ(store.GetInt("goldCount"), 1000);
  EXPECT_FALSE(store.HasKey("betAmount"));
  EXPECT_EQ(store.GetString("Name"), "Player 1");

  EXPECT_THROW(store.Batch([&] {
    store.DeleteAll();
    throw Rejected();
  }),
               Rejected);
  EXPECT_EQ(store.GetInt("goldCount"), 1000);
  EXPECT_EQ(store.GetString("Name"), "Player 1");
}

TYPED_TEST(PreferencesTest, BatchThatThrowsTakesBackEveryChangeToTheSameKeys) {
  Preferences& store = this->store();
  store.SetInt("goldCount", 1000);
  store.SetString("Name", "Player 1");
  // A batch that ended normally moves the point to return to: the failing batch below must go back
  // to 900, not to 1000.
  store.Batch([&] { store.SetInt("goldCount", 900); });

  // goldCount runs through 850, "none", deleted, 1 and cleared. The rollback has to reach the
  // state before the batch and not one of these steps, so an undo that kept just the last replaced
  // value would fail. betAmount and returnTheGold did not exist before and must be gone again.
  EXPECT_THROW(store.Batch([&] {
    store.SetInt("goldCount", 850);
    store.SetString("goldCount", "none");
    store.DeleteKey("goldCount");
    store.SetInt("goldCount", 1);
    store.SetInt("betAmount", 50);
    store.DeleteKey("betAmount");
    store.SetFloat("betAmount", 2.0f);
    store.DeleteAll();
    store.SetString("Name", "Player 2");
    store.SetInt("returnTheGold", 50);
    throw Rejected();
  }),
               Rejected);
  EXPECT_EQ(store.GetInt("goldCount"), 900);
  EXPECT_EQ(store.GetString("Name"), "Player 1");
  EXPECT_FALSE(store.HasKey("betAmount"));
  EXPECT_FALSE(store.HasKey("returnTheGold"));

  // The store goes on as before after the rollback.
  store.Batch([&] { store.SetInt("betAmount", 100); });
  EXPECT_EQ(store.GetInt("betAmount"), 100);
}

TYPED_TEST(PreferencesTest, BatchSetsAreVisibleInsideAndLandTogether) {
  Preferences& store = this->store();
  store.Batch([&] {
    store.SetInt("goldCount", 950);
    // Reads inside the callback see the batch's own changes before it has ended.
    EXPECT_EQ(store.GetInt("goldCount"), 950);
    store.SetInt("returnTheGold", 50);
  });
  EXPECT_EQ(store.GetInt("goldCount"), 950);
  EXPECT_EQ(store.GetInt("returnTheGold"), 50);
}

TYPED_TEST(PreferencesTest, NestedBatchJoinsTheOuterOne) {
  Preferences& store = this->store();
  EXPECT_THROW(store.Batch([&] {
    // The inner batch ends normally, but that does not make its set final: the outer throw still
    // takes "inner" back.
    store.Batch([&] { store.SetInt("inner", 1); });
    store.SetInt("outer", 1);
    throw Rejected();
  }),
               Rejected);
  EXPECT_FALSE(store.HasKey("inner"));
  EXPECT_FALSE(store.HasKey("outer"));
}

// The inner exception is caught inside the outer callback, so the outer batch ends normally and
// keeps its changes. "before" goes from 1 to 2 and back to 1, the value the outer batch gave it.
TYPED_TEST(PreferencesTest, FailedInnerBatchUndoesOnlyItsOwnSets) {
  Preferences& store = this->store();
  store.Batch([&] {
    store.SetInt("before", 1);
    try {
      store.Batch([&] {
        store.SetInt("inner", 1);
        store.SetInt("before", 2);
        throw Rejected();
      });
    } catch (const Rejected&) {
    }
    store.SetInt("after", 1);
  });
  EXPECT_EQ(store.GetInt("before"), 1);
  EXPECT_FALSE(store.HasKey("inner"));
  EXPECT_EQ(store.GetInt("after"), 1);
}

// Here the keys had values before either batch. goldCount goes 1000, 900, 800 and must return to
// 900, where the inner batch began. For Name the inner batch began with a deleted key, so its
// rollback must restore the absence and not "Player 1".
TYPED_TEST(PreferencesTest, FailedInnerBatchLeavesTheOuterBatchsChangesToTheSameKey) {
  Preferences& store = this->store();
  store.SetInt("goldCount", 1000);
  store.SetString("Name", "Player 1");
  store.Batch([&] {
    store.SetInt("goldCount", 900);
    store.DeleteKey("Name");
    try {
      store.Batch([&] {
        store.SetInt("goldCount", 800);
        store.SetString("Name", "Player 2");
        throw Rejected();
      });
    } catch (const Rejected&) {
    }
    EXPECT_EQ(store.GetInt("goldCount"), 900);
    EXPECT_FALSE(store.HasKey("Name"));
  });
  EXPECT_EQ(store.GetInt("goldCount"), 900);
}

// The memory store hashes and compares keys a few bytes at a time, from
// both ends: keys one byte apart, wherever that byte is, and keys that
// only differ in length stay apart.
TEST(MemoryPreferencesKeys, KeysOneByteApartAnywhereReadApart) {
  MemoryPreferences store;
  // Each key is paired with its index as the value, so no two keys share one. "kk" gets 3, and its
  // variants with a NUL in the first or second place get 4 and 5. Lengths 0 to 24 give 325 keys in
  // all.
  std::vector<std::pair<std::string, int>> written;
  for (std::size_t length = 0; length <= 24; ++length) {
    const std::string base(length, 'k');
    written.emplace_back(base, static_cast<int>(written.size()));
    for (std::size_t at = 0; at < length; ++at) {
      std::string other = base;
      // A NUL also tests the length: "k" and "k" followed by a NUL would look alike if short keys
      // were padded with zeros and the length left out.
      other[at] = '\0';
      written.emplace_back(other, static_cast<int>(written.size()));
    }
  }
  for (const auto& [key, value] : written) store.SetInt(key, value);
  // Reading starts after the last write, so two keys taken for one would show up as the later
  // key's value.
  for (const auto& [key, value] : written) {
    EXPECT_EQ(store.GetInt(key, -1), value) << "key of length " << key.size();
  }
  // One byte longer than the longest key written; the next key differs from a written one in its
  // last byte alone.
  EXPECT_FALSE(store.HasKey(std::string(25, 'k')));
  EXPECT_FALSE(store.HasKey("kkq"));
}

// The memory store keeps its last answer for a key while no store changes:
// each kind of change, made after the key was read twice, is seen by the
// next read. A set after it, which changes the entry the kept answer points
// at, lands in the store, and a batch taken back puts back what it replaced.
TEST(MemoryPreferencesKeptAnswers, EveryKindOfChangeIsReadAgain) {
  // Each case starts with "sound" at 1. `expected` is what GetInt with fallback -1 must give after
  // `make`, so -1 stands for a key that is deleted or holds another type.
  struct Case {
    const char* change;
    std::function<void(Preferences&)> make;
    int expected;
  };
  const std::vector<Case> cases = {
      {"set again", [](Preferences& store) { store.SetInt("sound", 0); }, 0},
      {"set as another type", [](Preferences& store) { store.SetString("sound", "1"); }, -1},
      {"deleted", [](Preferences& store) { store.DeleteKey("sound"); }, -1},
      {"all deleted", [](Preferences& store) { store.DeleteAll(); }, -1},
      {"set in a batch taken back",
       [](Preferences& store) {
         try {
           store.Batch([&] {
             store.SetInt("sound", 5);
             // This read lets the store keep an answer from inside the batch. The rollback must
             // drop it, or the next read would still give 5.
             EXPECT_EQ(store.GetInt("sound", -1), 5);
             throw Rejected();
           });
         } catch (const Rejected&) {
         }
       },
       1},
      {"deleted in a batch taken back",
       [](Preferences& store) {
         try {
           store.Batch([&] {
             store.DeleteKey("sound");
             // Here the answer that could be kept is that the key is missing, and it must not
             // outlive the rollback.
             EXPECT_EQ(store.GetInt("sound", -1), -1);
             throw Rejected();
           });
         } catch (const Rejected&) {
         }
       },
       1},
      {"all deleted in a batch taken back",
       [](Preferences& store) {
         try {
           store.Batch([&] {
             store.DeleteAll();
             EXPECT_EQ(store.GetInt("sound", -1), -1);
             throw Rejected();
           });
         } catch (const Rejected&) {
         }
       },
       1},
      {"deleted and set again",
       [](Preferences& store) {
         store.DeleteKey("sound");
         store.SetInt("sound", 4);
       },
       4},
      {"another key set", [](Preferences& store) { store.SetInt("NoRaiseBet", 1); }, 1},
      {"another key deleted", [](Preferences& store) { store.DeleteKey("gameMode"); }, 1},
      // The table grows many times over, and shrinks back.
      {"many other keys set and deleted",
       [](Preferences& store) {
         // 150 of the 300 keys remain afterwards. "sound" is not touched and must still read 1,
         // wherever its entry ends up.
         for (int i = 0; i < 300; ++i) store.SetInt("key" + std::to_string(i), i);
         for (int i = 0; i < 300; i += 2) store.DeleteKey("key" + std::to_string(i));
       },
       1},
  };
  for (const Case& c : cases) {
    MemoryPreferences store;
    store.SetInt("gameMode", 2);
    store.SetInt("sound", 1);
    EXPECT_EQ(store.GetInt("sound", -1), 1);
    // The second read is the one that can be served from the kept answer.
    EXPECT_EQ(store.GetInt("sound", -1), 1);
    c.make(store);
    EXPECT_EQ(store.GetInt("sound", -1), c.expected) << c.change;
    // Read again because the first read after the change may itself have been kept.
    EXPECT_EQ(store.GetInt("sound", -1), c.expected) << c.change;

    store.SetInt("sound", 9);
    EXPECT_EQ(store.GetInt("sound", -1), 9) << c.change;
    try {
      store.Batch([&] {
        // Two sets in one batch: the rollback must give 9, the value before the batch, and not the
        // 10 that the second set replaced.
        store.SetInt("sound", 10);
        store.SetInt("sound", 11);
        EXPECT_EQ(store.GetInt("sound", -1), 11) << c.change;
        throw Rejected();
      });
    } catch (const Rejected&) {
    }
    EXPECT_EQ(store.GetInt("sound", -1), 9) << c.change;
  }
}

TEST(MemoryPreferencesKeptAnswers, AMissingKeyOnceSetIsFound) {
  MemoryPreferences store;
  EXPECT_FALSE(store.HasKey("NoRaiseBet"));
  // The store may keep the fact that a key is missing, so a later set has to replace that answer
  // too.
  EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 7);
  try {
    store.Batch([&] {
      store.SetInt("NoRaiseBet", 3);
      EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 3);
      throw Rejected();
    });
  } catch (const Rejected&) {
  }
  EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 7);
  // Other keys coming and going leave it missing.
  store.SetInt("sound", 1);
  store.DeleteKey("sound");
  EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 7);
  // Added in a batch taken back, it is missing again, and a later set
  // outside a batch adds it anew.
  try {
    store.Batch([&] {
      store.SetInt("NoRaiseBet", 4);
      // Replaces a value that the batch itself added. The rollback has to remove the key
      // altogether and not go back to 4.
      store.SetInt("NoRaiseBet", 5);
      throw Rejected();
    });
  } catch (const Rejected&) {
  }
  EXPECT_FALSE(store.HasKey("NoRaiseBet"));
  store.SetInt("NoRaiseBet", 1);
  EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 1);
  // Set in another store: this one's answer stays its own.
  MemoryPreferences other;
  // Two stores alive at once with the same key, so a kept answer shared between them would show
  // here.
  other.SetInt("NoRaiseBet", 2);
  EXPECT_EQ(store.GetInt("NoRaiseBet", 7), 1);
  EXPECT_EQ(other.GetInt("NoRaiseBet", 7), 2);
}

}  // namespace
}  // namespace platform
