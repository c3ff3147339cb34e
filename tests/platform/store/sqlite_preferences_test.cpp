/*
 * Tests SqlitePreferences on real files: what survives closing, a failed batch or a killed
 * process, and what happens when the file is damaged or its place is unusable. Most tests open a
 * store in an inner scope, so that it is closed, and then open a second one on the same path to
 * read what reached the disk. The byte helpers prepare or change files without going through a
 * store, and KeptAside finds the copies that a store moved away. RunInKilledChild does its work in
 * a forked process, so that a SIGKILL does not end the test run.
 */
#include "platform/store/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/services/scoped_environment.h"
#include "platform/store/temp_directory.h"

namespace platform {
namespace {

using testing::ScopedEnvironment;
using testing::TempDirectory;

// Binary mode and stream buffer iterators pass whitespace, NULs and line ends through unchanged. A
// file that cannot be opened reads as empty.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, and the temporary stream closes it before the function returns. The
// folder has to exist already.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

void OverwriteBytes(const std::filesystem::path& file, std::streamoff at, std::size_t count) {
  // Opening for both reading and writing keeps the existing content; with out alone the file would
  // be emptied first.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(at);
  io << std::string(count, '\x5a');
}

// Looks beside the file for names that begin with its own name and ".damaged-". The -wal and -shm
// companions are left out so that one damaged store counts once. The folder must exist or the
// iterator throws, and the order of the result is not defined.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> aside;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      aside.push_back(entry.path());
    }
  }
  return aside;
}

// Runs `work` in a child process that ends by SIGKILL, as a crash or a
// killed game would, and waits for it.
void RunInKilledChild(const std::function<void()>& work) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      work();
    } catch (...) {
      // _exit skips destructors and exit handlers, so the child does not delete the parent's temp
      // directory or go on with the test run. Code 2 means that `work` threw, 3 that the signal
      // did not end the process; both fail the WIFSIGNALED check below.
      _exit(2);
    }
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  // The ASSERT macros return from this helper alone; the calling test goes on after a failure
  // here.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with status " << status;
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

class SqlitePreferencesTest : public ::testing::Test {
 protected:
  // The "okey" folder is not made here. Tests that write the file by hand create it first, and the
  // others leave that to the store.
  std::filesystem::path file() const { return directory_.path() / "okey" / "preferences.sqlite3"; }

 private:
  TempDirectory directory_;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveClosingAndReopening) {
  {
    SqlitePreferences store(file());
    store.SetInt("goldCount", 1250);
    store.SetFloat("GameFast", 1.0f);
    store.SetString("gameSpeed", "Fast");
    store.SetString("Name", "Oyuncu 1");
    store.DeleteKey("Name");
  }
  SqlitePreferences reopened(file());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1250);
  EXPECT_EQ(reopened.GetFloat("GameFast"), 1.0f);
  EXPECT_EQ(reopened.GetString("gameSpeed"), "Fast");
  EXPECT_FALSE(reopened.HasKey("Name"));
  // The type has to survive the reopening too: "Fast" read as an int still gives the fallback.
  EXPECT_EQ(reopened.GetInt("gameSpeed", 3), 3);
}

TEST_F(SqlitePreferencesTest, FailedBatchLeavesNothingBehindAfterReopen) {
  {
    SqlitePreferences store(file());
    store.SetInt("goldCount", 1000);
    EXPECT_THROW(store.Batch([&] {
      store.SetInt("goldCount", 0);
      store.SetInt("returnTheGold", 1000);
      throw std::runtime_error("failed half way");
    }),
                 std::runtime_error);
    // No transaction may be left open: this set must be committed on its own.
    store.SetInt("gameCount", 1);
  }
  SqlitePreferences reopened(file());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1000);
  EXPECT_FALSE(reopened.HasKey("returnTheGold"));
  EXPECT_EQ(reopened.GetInt("gameCount"), 1);
}

TEST_F(SqlitePreferencesTest, SetIsDurableOnceItReturnsEvenIfTheProcessIsKilled) {
  RunInKilledChild([&] {
    SqlitePreferences store(file());
    store.SetInt("goldCount", 1234);
    store.SetString("SetOpenTime", "1767225600");
  });
  SqlitePreferences reopened(file());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1234);
  EXPECT_EQ(reopened.GetString("SetOpenTime"), "1767225600");
}

TEST_F(SqlitePreferencesTest, BatchCutShortByAKillLandsNothing) {
  {
    // Closed before the fork below, because an SQLite connection must not be carried into a child
    // process.
    SqlitePreferences store(file());
    store.SetInt("goldCount", 1000);
  }
  RunInKilledChild([&] {
    SqlitePreferences store(file());
    store.Batch([&] {
      store.SetInt("goldCount", 950);
      store.SetInt("returnTheGold", 50);
      // Kills the child inside the callback, before Batch can commit, so no destructor or rollback
      // code runs. The reopened file must still show 1000.
      raise(SIGKILL);
    });
  });
  SqlitePreferences reopened(file());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1000);
  EXPECT_FALSE(reopened.HasKey("returnTheGold"));
}

TEST_F(SqlitePreferencesTest, GarbageFileIsKeptAsideAndANewStoreWorks) {
  std::filesystem::create_directories(file().parent_path());
  const std::string garbage(3000, '\x13');
  WriteBytes(file(), garbage);

  {
    SqlitePreferences store(file());
    EXPECT_FALSE(store.HasKey("goldCount"));
    store.SetInt("goldCount", 1000);
  }
  const auto aside = KeptAside(file());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), garbage);
  SqlitePreferences reopened(file());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1000);
  // Reopening the healthy new file must not move anything else aside, so the count stays at 1.
  EXPECT_EQ(KeptAside(file()).size(), 1u);
}

TEST_F(SqlitePreferencesTest, StoreWithDamagedPagesIsKeptAside) {
  {
    SqlitePreferences store(file());
    // 400 values of 200 bytes make about 80 KB, enough to spread the table over many pages. One
    // batch writes them as a unit.
    store.Batch([&] {
      for (int key = 0; key < 400; ++key) {
        store.SetString("key" + std::to_string(key), std::string(200, 'v'));
      }
    });
  }
  // The page after the header page is the table's root.
  OverwriteBytes(file(), 4096, 4096);

  SqlitePreferences store(file());
  EXPECT_FALSE(store.HasKey("key1"));
  store.SetInt("goldCount", 1000);
  EXPECT_EQ(store.GetInt("goldCount"), 1000);
  EXPECT_EQ(KeptAside(file()).size(), 1u);
}

// The file is a sound SQLite database, but its preferences table has a single name column. Being
// readable is not enough; the table must have the shape the store expects.
TEST_F(SqlitePreferencesTest, DatabaseOfAnotherShapeIsKeptAside) {
  std::filesystem::create_directories(file().parent_path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE preferences (name TEXT)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);

  SqlitePreferences store(file());
  store.SetInt("goldCount", 1000);
  EXPECT_EQ(store.GetInt("goldCount"), 1000);
  EXPECT_EQ(KeptAside(file()).size(), 1u);
}

// The second copy must not replace the first, though both come from the same path. The contents
// are only checked to differ, since KeptAside gives no fixed order.
TEST_F(SqlitePreferencesTest, EachDamageKeepsItsOwnCopy) {
  std::filesystem::create_directories(file().parent_path());
  WriteBytes(file(), "first damage");
  { SqlitePreferences store(file()); }
  WriteBytes(file(), "second damage");
  { SqlitePreferences store(file()); }
  const auto aside = KeptAside(file());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(ReadBytes(aside[0]), ReadBytes(aside[1]));
}

// None of these is damage: nothing is moved aside, and the message names
// the file and the cause.
TEST_F(SqlitePreferencesTest, UnusableStoreThrowsOneMessageNamingTheFileAndTheCause) {
  // `arrange` runs after the folder has been removed and sets up one obstacle; `cause` is a piece
  // of the message that must follow from it.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* cause;
    bool needsUnprivileged;
  };
  const std::filesystem::path folder = file().parent_path();
  const std::vector<Case> cases = {
      {"a folder in the file's place", [&] { std::filesystem::create_directories(file()); },
       "a folder is in its place", false},
      {"a file in the folder's place", [&] { WriteBytes(folder, "not a folder"); }, "its folder cannot be made",
       false},
      {"a read-only file",
       [&] {
         { SqlitePreferences store(file()); }
         // Replaces all permission bits, leaving the owner the right to read and nothing else.
         std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
       },
       "it cannot be written", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Permissions do not bind root.
    if (c.needsUnprivileged && geteuid() == 0) continue;
    // Also copes with a missing path and with the plain file that one case puts in the folder's
    // place.
    std::filesystem::remove_all(folder);
    c.arrange();
    try {
      SqlitePreferences store(file());
      ADD_FAILURE() << "the store opened";
    } catch (const std::runtime_error& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find(file().string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
    // In the case where a file stands in the folder's place there is nothing to list, and
    // KeptAside would throw.
    if (std::filesystem::is_directory(folder)) {
      EXPECT_TRUE(KeptAside(file()).empty());
    }
  }
  // With the obstacles cleared, the same path must work again in the same process.
  std::filesystem::remove_all(folder);
  SqlitePreferences store(file());
  store.SetInt("goldCount", 1000);
  EXPECT_EQ(store.GetInt("goldCount"), 1000);
}

TEST(SqlitePreferencesDefaultFile, FollowsTheDataDirectory) {
  // An empty optional stands for an unset variable. Unset, empty and relative values all fall back
  // to .local/share under HOME; an absolute path is used as it is.
  struct Case {
    std::optional<std::string> dataHome;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/data", "/data/okey/preferences.sqlite3"},
      {std::nullopt, "/home/ayse/.local/share/okey/preferences.sqlite3"},
      {"", "/home/ayse/.local/share/okey/preferences.sqlite3"},
      {"relative/data", "/home/ayse/.local/share/okey/preferences.sqlite3"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/ayse");
    environment.Set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(SqlitePreferences::DefaultFile(), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)");
  }
}

}  // namespace
}  // namespace platform
