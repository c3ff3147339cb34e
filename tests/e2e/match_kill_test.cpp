#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hand/match_scene.h"
#include "hand/scripted_match.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_preferences.h"
#include "scenes/table_scene.h"

namespace okey {
namespace {

using nlohmann::json;

constexpr int kMatches = 40;
constexpr double kFrame = 1.0 / 60.0;

// A cycle of matches that wins and loses gold by every way a hand ends, with
// a dealer stake in each (hand 2 follows seat 4's deal).
MatchScript ScriptOf(int match) {
  static const std::vector<std::pair<int, std::vector<std::string>>> kCycle = {
      {100, {"pile", "human|2:5+"}},
      {50, {"seat3", "pile|2:4+"}},
      {250, {"human-ok", "seat2|1:6+"}},
      {100, {"pile", "pile|1:2+", "seat4-ok"}},
  };
  const auto& [bet, hands] = kCycle[static_cast<std::size_t>(match) % kCycle.size()];
  MatchScript script{.bet = bet, .gameMode = 1, .hands = {}};
  for (const std::string& hand : hands) script.hands.push_back(ParseScriptedHand(hand));
  return script;
}

// What the store holds that a kill must never spoil.
json Money() {
  json report = MatchReport();
  return {{"gold", report["gold"]}, {"returnTheGold", report["returnTheGold"]},
          {"gameCount", report["gameCount"]}, {"statistics", report["statistics"]}};
}

// One start of the table scene: the first-run defaults and the start-up
// refund run; then, if asked, the remaining matches are played.
bool StartTable(bool playOn) {
  platform::RecordingErrorSink errors;
  platform::ErrorSink* previous = platform::SetErrorSink(&errors);
  bool played = true;
  {
    platform::Engine engine(11);
    engine.RegisterScene(kTableSceneIndex, BuildMatchTable);
    engine.LoadScene(kTableSceneIndex);
    engine.Frame(kFrame);
    while (playOn && played && platform::PlayerPrefs::GetInt("gameCount") < kMatches) {
      played = PlayScriptedMatch(engine, ScriptOf(platform::PlayerPrefs::GetInt("gameCount")));
    }
  }
  platform::SetErrorSink(previous);
  return played && errors.reports.empty();
}

// The store after each number of finished matches, with nothing at stake.
std::vector<json> Reference() {
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  std::vector<json> after;
  {
    platform::Engine engine(11);
    engine.RegisterScene(kTableSceneIndex, BuildMatchTable);
    engine.LoadScene(kTableSceneIndex);
    engine.Frame(kFrame);
    after.push_back(Money());
    for (int match = 0; match < kMatches; ++match) {
      const MatchScript script = ScriptOf(match);
      EXPECT_GE(platform::PlayerPrefs::GetInt("goldCount"), script.bet) << "the cycle must never need a refill";
      EXPECT_TRUE(PlayScriptedMatch(engine, script));
      after.push_back(Money());
    }
  }
  platform::PlayerPrefs::Install(nullptr);
  return after;
}

class TempFile {
 public:
  TempFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "okey-kill-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp directory");
    directory_ = pattern;
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::filesystem::path path() const { return directory_ / "preferences.sqlite3"; }

 private:
  std::filesystem::path directory_;
};

// A player's process is killed at random moments of a run of matches and
// started again on the same store: each time the start-up refund must leave
// exactly what the finished matches earned, the unfinished one's stakes
// back in the purse, never twice and never none.
TEST(MatchKill, GoldSurvivesAKillAtAnyMoment) {
  const std::vector<json> expected = Reference();
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kMatches + 1));
  TempFile file;
  std::mt19937 chance(20240601);
  std::uniform_int_distribution<int> killAfterMicroseconds(100, 8000);
  int kills = 0;
  for (int round = 0; round < 400; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      platform::SqlitePreferences store(file.path());
      platform::PlayerPrefs::Install(&store);
      const bool ok = StartTable(true);
      platform::PlayerPrefs::Install(nullptr);
      _exit(ok ? 0 : 3);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(chance)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) ++kills;
    ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the matches failed in round " << round;

    platform::SqlitePreferences store(file.path());
    platform::PlayerPrefs::Install(&store);
    ASSERT_TRUE(StartTable(false));
    const json money = Money();
    platform::PlayerPrefs::Install(nullptr);
    const int finished = money["gameCount"];
    ASSERT_LE(finished, kMatches);
    EXPECT_EQ(money, expected[static_cast<std::size_t>(finished)]) << "after round " << round;
    if (finished == kMatches) break;
  }
  EXPECT_GT(kills, 0);
  std::printf("kills %d\n", kills);
}

}  // namespace
}  // namespace okey
