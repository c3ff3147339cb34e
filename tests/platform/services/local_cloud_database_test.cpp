#include "platform/services/local_cloud_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/main_thread.h"
#include "platform/services/analytics.h"
#include "platform/services/anonymous_auth.h"

namespace platform {
namespace {

using Tree = CloudDatabase::Tree;

class LocalFilesTest : public ::testing::Test {
 protected:
  LocalFilesTest() {
    // The random number keeps test processes that run side by side from sharing a folder.
    folder = std::filesystem::temp_directory_path() / ("okey-cloud-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    MainThread::DiscardPending();
  }
  ~LocalFilesTest() override {
    // Queued callbacks may refer to locals of the finished test, so they are dropped and not run.
    MainThread::DiscardPending();
    std::filesystem::remove_all(folder);
  }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
};

TEST(PushKeys, StayUniqueAndInOrderWithinAMillisecondAndAcrossAClockStepBack) {
  PushKeyMaker keys;
  std::vector<std::string> made;
  // All five hundred keys are made for the same millisecond, so their order and uniqueness cannot
  // come from the time alone.
  for (int i = 0; i < 500; ++i) made.push_back(keys.Next(1'700'000'000'000));
  made.push_back(keys.Next(1'700'000'000'001));
  // The clock steps back here, yet this key must still sort after the one made before it.
  made.push_back(keys.Next(1'600'000'000'000));
  made.push_back(keys.Next(1'800'000'000'000));
  EXPECT_TRUE(std::is_sorted(made.begin(), made.end()));
  // is_sorted lets equal neighbours pass, so the size of the set shows separately that no key came
  // twice.
  EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
  for (const std::string& key : made) EXPECT_EQ(key.size(), 20u);
}

TEST_F(LocalFilesTest, AWriteIsSavedWholeAndItsResultComesOnTheMainThread) {
  const std::filesystem::path file = folder / "cloud.json";
  LocalCloudDatabase database(file);
  std::optional<bool> written;
  const std::string key = database.PushKey("errorLog");
  database.UpdateChildren("errorLog/" + key, Tree{{"name", "desk"}, {"version", 3}},
                          [&](bool ok) { written = ok; });
  // The result is missing after the call and again after Flush. The write may be done by then, but
  // its callback waits for RunPending.
  EXPECT_FALSE(written.has_value());
  database.Flush();
  EXPECT_FALSE(written.has_value());
  MainThread::RunPending();
  EXPECT_EQ(written, true);

  const Tree saved = Tree::parse(Read(file));
  EXPECT_EQ(saved["errorLog"][key]["name"], "desk");
  EXPECT_EQ(saved["errorLog"][key]["version"], 3);
  // Nothing may be left under the temporary name once the write has been reported as done.
  EXPECT_FALSE(std::filesystem::exists(folder / "cloud.json.tmp"));
}

TEST_F(LocalFilesTest, WritesStartedJustBeforeTheEndAreOnDiskWhenTheStoreIsGone) {
  const std::filesystem::path file = folder / "cloud.json";
  std::vector<std::string> keys;
  {
    LocalCloudDatabase database(file);
    for (int i = 0; i < 20; ++i) {
      keys.push_back(database.PushKey("errorLog"));
      // There is no callback and no Flush, so the destructor at the end of the block has to finish
      // these writes, or the reopened store would come up short.
      database.UpdateChildren("errorLog/" + keys.back(), Tree{{"n", i}}, {});
    }
  }
  LocalCloudDatabase reopened(file);
  const Tree log = reopened.ValueAt("errorLog");
  ASSERT_EQ(log.size(), keys.size());
  int n = 0;
  // Walks the children as they were loaded. Matching both the key and the number at each step
  // shows that no record was lost or moved.
  for (const auto& [key, record] : log.items()) {
    EXPECT_EQ(key, keys[static_cast<std::size_t>(n)]);
    EXPECT_EQ(record["n"], n++);
  }
}

TEST_F(LocalFilesTest, ReadsAnswerOnTheMainThreadWithWhatIsStoredOrNull) {
  LocalCloudDatabase database(folder / "cloud.json");
  database.UpdateChildren("forceVersionUpdate/android", Tree{{"b", 5}, {"a", 7}}, {});
  std::vector<CloudDatabase::ReadResult> results;
  // No Flush stands between the update and this read, so a read must see a write that was only
  // just accepted.
  database.GetValueOnce("forceVersionUpdate", [&](const CloudDatabase::ReadResult& r) { results.push_back(r); });
  database.GetValueOnce("badDevice", [&](const CloudDatabase::ReadResult& r) { results.push_back(r); });
  EXPECT_TRUE(results.empty());
  MainThread::RunPending();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].ok);
  // Children keep the order they were written in.
  EXPECT_EQ(results[0].value["android"].dump(), R"({"b":5,"a":7})");
  // A path with nothing stored under it is a successful read of null, not a failure.
  EXPECT_TRUE(results[1].ok);
  EXPECT_TRUE(results[1].value.is_null());
}

TEST_F(LocalFilesTest, ADamagedFileIsKeptAsideAndAnUnwritableOneFailsTheWrite) {
  const std::filesystem::path file = folder / "cloud.json";
  std::ofstream(file) << "{\"errorLog\": {";
  {
    LocalCloudDatabase database(file);
    // A file cut off in the middle does not stop the store from opening. It starts empty, and the
    // old bytes stay readable under a numbered name.
    EXPECT_TRUE(database.ValueAt("errorLog").is_null());
    EXPECT_EQ(Read(folder / "cloud.json.damaged-1"), "{\"errorLog\": {");
  }
  // A folder that is a file: nothing can be saved under it.
  std::ofstream(folder / "plain") << "x";
  // The constructor accepts a path that cannot be written. The failure shows up later, as false in
  // the callback of the write.
  LocalCloudDatabase database(folder / "plain" / "cloud.json");
  std::optional<bool> written;
  database.UpdateChildren("deviceinfo/k", Tree{{"name", "desk"}}, [&](bool ok) { written = ok; });
  database.Flush();
  MainThread::RunPending();
  EXPECT_EQ(written, false);
}

TEST_F(LocalFilesTest, ASeedFileSetsTheRemoteValuesAndABadOneChangesNothing) {
  const std::filesystem::path seed = folder / "remote-values.json";
  LocalCloudDatabase database(folder / "cloud.json");
  // This child is gone after the seed, because a top-level key in the seed replaces the whole
  // subtree and does not merge into it. The errorLog entry stays, since the seed does not name
  // that key.
  database.UpdateChildren("badDevice/old", Tree{{"0", "gone"}}, {});
  database.UpdateChildren("errorLog/k", Tree{{"errMsg", "kept"}}, {});
  std::ofstream(seed) << R"({"badDevice": {"list": {"0": "Pixel 3"}}, "forceVersionUpdate": {"v": {"min": 200}}})";
  database.ApplySeed(seed);
  EXPECT_EQ(database.ValueAt("badDevice").dump(), R"({"list":{"0":"Pixel 3"}})");
  EXPECT_EQ(database.ValueAt("forceVersionUpdate/v/min"), 200);
  EXPECT_EQ(database.ValueAt("errorLog/k/errMsg"), "kept");

  // A seed that is cut off and one that does not exist are both ignored without an exception, and
  // the 200 from the first seed stays.
  std::ofstream(seed) << "[1, 2";
  database.ApplySeed(seed);
  database.ApplySeed(folder / "missing.json");
  EXPECT_EQ(database.ValueAt("forceVersionUpdate/v/min"), 200);
}

TEST_F(LocalFilesTest, PathsWithCharactersAKeyCannotHoldAreRefused) {
  LocalCloudDatabase database(folder / "cloud.json");
  // Covers an empty part between two slashes, the characters . # $ [ ] and a control character.
  // The refusal is thrown from the call itself and does not go through the callback.
  for (const std::string path : {"a//b", "a/.b", "a/b#", "$x", "a[0]", "a/\n"}) {
    EXPECT_THROW(database.UpdateChildren(path, Tree{{"k", 1}}, {}), std::invalid_argument) << path;
  }
  // Child names are checked as well as the path; a slash in one would otherwise point a level
  // deeper.
  EXPECT_THROW(database.UpdateChildren("a", Tree{{"k/j", 1}}, {}), std::invalid_argument);
}

TEST_F(LocalFilesTest, TheAnonymousIdIsIssuedOnceAndFoundByLaterRuns) {
  const std::filesystem::path file = folder / "user-id";
  std::optional<std::string> issued;
  {
    LocalAnonymousAuth auth(file);
    // Opening the store issues no id. That takes a sign-in, whose answer comes through the
    // main-thread queue.
    EXPECT_FALSE(auth.currentUser().has_value());
    auth.SignInAnonymously([&](const AnonymousAuth::SignInResult& result) {
      if (result.ok) issued = result.userId;
    });
    EXPECT_FALSE(issued.has_value());
    MainThread::RunPending();
    ASSERT_TRUE(issued.has_value());
    EXPECT_EQ(issued->size(), 28u);
  }
  // A new object on the same file finds the id without signing in, so a later run keeps the same
  // user.
  EXPECT_EQ(LocalAnonymousAuth(file).currentUser(), issued);
  std::ofstream(file) << "not an id\n";
  EXPECT_FALSE(LocalAnonymousAuth(file).currentUser().has_value());
}

TEST_F(LocalFilesTest, AnalyticsEventsAreAppendedAsJsonLines) {
  // The logs folder does not exist yet, so it has to be created on the way to the first event.
  LocalAnalytics analytics(folder / "logs" / "analytics.jsonl");
  analytics.LogEvent("login");
  analytics.LogEvent("login");
  std::istringstream lines(Read(folder / "logs" / "analytics.jsonl"));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const Tree event = Tree::parse(line);
    EXPECT_EQ(event["event"], "login");
    // Only the length of the time is checked, because its value differs from run to run.
    EXPECT_EQ(event["time"].get<std::string>().size(), 19u);
  }
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace platform
