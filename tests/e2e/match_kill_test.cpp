#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "hand/scripted_match.h"
#include "match_kill_store.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "platform/store/sqlite_preferences.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"

namespace okey {
namespace {

using nlohmann::json;

constexpr int kMatches = 200;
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

// The pot a scripted match's okey finish takes, and at which hand: the pot
// grows by one bet a hand. 0 when the match has none.
struct PotWin {
  int hand = 0;
  int pot = 0;
};

PotWin PotWinOf(int match) {
  const MatchScript script = ScriptOf(match);
  for (std::size_t i = 0; i < script.hands.size(); ++i) {
    if (script.hands[i].finisher == 1 && script.hands[i].ok) {
      return {static_cast<int>(i) + 1, script.bet * static_cast<int>(i + 1)};
    }
  }
  return {};
}

// What the store holds that a kill must never spoil.
json Money() {
  json report = MatchReport();
  return {{"gold", report["gold"]},
          {"returnTheGold", report["returnTheGold"]},
          {"gameCount", report["gameCount"]},
          {"statistics", report["statistics"]}};
}

// One start of the table scene: the first-run defaults and the start-up
// refund run; then, if asked, the remaining matches are played.
bool StartTable(bool playOn) {
  platform::RecordingErrorSink errors;
  bool played = true;
  {
    platform::ScopedErrorSink installed(errors);
    platform::Engine engine(11);
    RegisterGameScenes(engine);
    engine.LoadScene(kTableSceneIndex);
    engine.Frame(kFrame);
    while (playOn && played && platform::PlayerPrefs::GetInt("gameCount") < kMatches) {
      played = PlayScriptedMatch(engine, ScriptOf(platform::PlayerPrefs::GetInt("gameCount")));
    }
  }
  return played && errors.reports.empty();
}

// The store after each number of finished matches, with nothing at stake.
std::vector<json> Reference() {
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  std::vector<json> after;
  {
    platform::Engine engine(11);
    RegisterGameScenes(engine);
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
  // Log-uniform from 0.2 ms to 20 ms: kills land in the start-up, in the
  // first matches of a run and a few matches on.
  std::uniform_real_distribution<double> killAfterLog(std::log(200.0), std::log(20000.0));
  std::uniform_int_distribution<int> killAfterCommits(1, 40);
  int kills = 0;
  // Restarts that found a match cut short, and of those the ones cut after
  // one of its hands was scored: the kills must land inside matches too.
  int midMatch = 0;
  int afterAHand = 0;
  int finished = 0;
  int potsKept = 0;
  for (int round = 0; round < 150; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // Even rounds die at a random moment, odd ones right after a random
    // commit: between any two durable steps of the run.
    const bool byCommit = round % 2 == 1;
    const int commits = killAfterCommits(chance);
    if (child == 0) {
      platform::SqlitePreferences file_store(file.path());
      testing::KillAfterCommits store(file_store, byCommit ? commits : -1);
      platform::PlayerPrefs::Install(&store);
      const bool ok = StartTable(true);
      platform::PlayerPrefs::Install(nullptr);
      _exit(ok ? 0 : 3);
    }
    if (!byCommit) {
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(std::exp(killAfterLog(chance)))));
      kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) ++kills;
    ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "the matches failed in round " << round;

    platform::SqlitePreferences store(file.path());
    platform::PlayerPrefs::Install(&store);
    const int stakes = platform::PlayerPrefs::GetInt("returnTheGold");
    const int handsScored = platform::PlayerPrefs::GetInt("whichPartGame");
    const bool firstStart = !platform::PlayerPrefs::HasKey("goldCount");
    if (stakes > 0) ++midMatch;
    if (stakes > 0 && handsScored > 0) ++afterAHand;
    const int goldBefore = platform::PlayerPrefs::GetInt("goldCount");
    ASSERT_TRUE(StartTable(false));
    json money = Money();
    platform::PlayerPrefs::Install(nullptr);
    finished = money["gameCount"];
    ASSERT_LE(finished, kMatches);
    // The refund: exactly the stakes held, once.
    EXPECT_EQ(money["returnTheGold"], 0);
    if (!firstStart) {
      EXPECT_EQ(money["gold"], goldBefore + stakes) << "after round " << round;
    }
    // With a match cut short, its stakes came back: the purse is as the
    // finished matches left it, plus a pot its okey finish had taken (kept
    // for good: the match is played again from the larger purse). The pot
    // and its hand's scores are two commits, so a kill between them may
    // find the pot taken or not.
    json promised = expected[static_cast<std::size_t>(finished)];
    promised["gold"] = promised["gold"].get<int>() + potsKept;
    const PotWin win = PotWinOf(finished);
    if (stakes > 0 && win.hand > 0 && handsScored >= win.hand - 1) {
      const int withPot = promised["gold"].get<int>() + win.pot;
      if (handsScored >= win.hand || money["gold"] == withPot) {
        promised["gold"] = withPot;
        potsKept += win.pot;
      }
    }
    EXPECT_EQ(money, promised) << "after round " << round << " with " << handsScored << " hands scored";
    if (finished == kMatches) break;
  }
  EXPECT_GT(kills, 0);
  EXPECT_GT(midMatch, 0);
  EXPECT_GT(afterAHand, 0);
}

// The start-up refund of an unfinished match's stake moves two keys. A
// kill right after any commit of a start finds it given back whole or not
// at all, and the next start leaves the stake in the purse exactly once.
TEST(MatchKill, TheStartUpRefundLandsWholeOrNotAtAll) {
  constexpr int kGold = 500;
  constexpr int kStake = 150;
  for (int commits = 1; commits <= 6; ++commits) {
    SCOPED_TRACE("killed after commit " + std::to_string(commits));
    TempFile file;
    {
      platform::SqlitePreferences store(file.path());
      platform::PlayerPrefs::Install(&store);
      ASSERT_TRUE(StartTable(false));
      platform::PlayerPrefs::SetInt("goldCount", kGold);
      platform::PlayerPrefs::SetInt("returnTheGold", kStake);
      platform::PlayerPrefs::Install(nullptr);
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      platform::SqlitePreferences file_store(file.path());
      testing::KillAfterCommits store(file_store, commits);
      platform::PlayerPrefs::Install(&store);
      const bool ok = StartTable(false);
      platform::PlayerPrefs::Install(nullptr);
      _exit(ok ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);

    platform::SqlitePreferences store(file.path());
    platform::PlayerPrefs::Install(&store);
    const int gold = platform::PlayerPrefs::GetInt("goldCount");
    const int stake = platform::PlayerPrefs::GetInt("returnTheGold");
    EXPECT_TRUE((gold == kGold && stake == kStake) || (gold == kGold + kStake && stake == 0))
        << gold << " gold, " << stake << " at stake";
    ASSERT_TRUE(StartTable(false));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("goldCount"), kGold + kStake);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("returnTheGold"), 0);
    platform::PlayerPrefs::Install(nullptr);
  }
}

}  // namespace
}  // namespace okey
