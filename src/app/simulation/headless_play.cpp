/*
 * Plays whole matches of the game scene from the command line and reports them as JSON. The two
 * commands turn their options into a run on a HeadlessTable, which sets up the store, the engine
 * and the driver. A match's choices reach the game through PlayerPrefs, the driver then plays it
 * hand by hand, and the results are read back from the scene's shared objects. Those objects and
 * the installed store are global, so one table must be gone before the next is built, and every
 * report must be put together while its table still lives.
 */
#include "app/simulation/headless_play.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "hand/command_options.h"
#include "hand/match_keys.h"
#include "hand/play_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "app/simulation/whole_hand_driver.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "table/stone_manager.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A deal lets play begin after the pile's 1 s count-up; a hand of a
// hundred turns at Slow lasts minutes of game time. Far beyond either
// means it hangs.
constexpr double kDealLimitSeconds = 30.0;
constexpr double kHandLimitSeconds = 15.0 * 60.0;
// Serves twice: as the dearest bet the play command accepts and as the level the soak refills the
// purse to.
constexpr int kFirstRunGold = 1000;
constexpr int kSoakMatchHands = 6;

// The game scene on a fresh in-memory store with first-run defaults, its
// failures recorded; everything a headless match needs for its lifetime.
class HeadlessTable {
 public:
  // The store goes in before the scene loads, so that whatever the scene reads or writes through
  // PlayerPrefs lands in it.
  HeadlessTable(std::uint64_t seed, TableChecks checks) : engine_(seed) {
    PlayerPrefs::Install(&store_);
    RegisterGameScenes(engine_);
    engine_.LoadScene(kTableSceneIndex);
    engine_.Frame(kFrameSeconds);
    driver_.emplace(engine_, checks);
  }
  // Teardown runs backwards: the driver refers to the engine, so it goes first, and the scene
  // unloads while its store is still installed. The store is uninstalled before the member dies,
  // or PlayerPrefs would keep a dangling pointer.
  ~HeadlessTable() {
    driver_.reset();
    engine_.activeScene()->Unload();
    PlayerPrefs::Install(nullptr);
  }
  // A copy would leave PlayerPrefs and the driver pointing into the first table.
  HeadlessTable(const HeadlessTable&) = delete;
  HeadlessTable& operator=(const HeadlessTable&) = delete;

  WholeHandDriver& driver() { return *driver_; }
  platform::Engine& engine() { return engine_; }
  const std::vector<std::string>& errors() const { return errors_.reports; }

 private:
  // The order of these members matters. The sink and its scope come before the engine, so they are
  // built earlier and destroyed later, and errors raised while the engine is built or torn down
  // still find the sink.
  platform::RecordingErrorSink errors_;
  platform::ScopedErrorSink sinkScope_{errors_};
  platform::MemoryPreferences store_;
  platform::Engine engine_;
  // Optional because it is built only after the first frame and must be gone before the scene
  // unloads.
  std::optional<WholeHandDriver> driver_;
};

// The bet panel shows the stored choice and its play control starts the
// match, as when the player presses it.
void StartMatch(int gameMode, int bet, int hands, bool fast) {
  // The calls below take no arguments, so the choices have to be stored before either is made.
  PlayerPrefs::SetInt("gameMode", gameMode);
  PlayerPrefs::SetInt("betAmount", bet);
  PlayerPrefs::SetInt("numberOfStarts", hands);
  PlayerPrefs::SetString("gameSpeed", fast ? "Fast" : "Slow");
  The(PanelControl::panelControl).OpenBetPnl();
  The(StartTheGame::startTheGame).StartANewGame();
}

const char* EndedBy(int finisher) {
  static const char* const kNames[] = {"pile", "human", "seat2", "seat3", "seat4"};
  return kNames[finisher];
}

// The finisher is the one seat with a negative hand score (0: the pile).
int Finisher(const PlayManager& scores) {
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (scores.pScore[seat] < 0) return seat;
  }
  return 0;
}

// Reads the live table, so it has to run before the next hand is dealt.
nlohmann::json HandReport(WholeHandDriver& driver, double playStart, std::int64_t firstFrame) {
  const PlayManager& scores = The(PlayManager::playManager);
  const StartPlayer& seats = The(StartPlayer::startPlayer);
  StoneManager& table = The(StoneManager::stoneManager);
  const int finisher = Finisher(scores);
  nlohmann::json scoreList = nlohmann::json::array();
  nlohmann::json opened = nlohmann::json::array();
  nlohmann::json layOffs = nlohmann::json::array();
  // Turns are the stones lying in the four seats' discard lists: 12, 11, 11 and 11 give 45.
  int turns = table.player1Discarded.Count();
  for (int seat = 1; seat <= kSeats; ++seat) {
    scoreList.push_back(scores.pScore[seat]);
    opened.push_back(seats.openHandP[seat]);
    layOffs.push_back(seat == 1 ? driver.human().layOffs() : seats.layOffCntP[seat]);
    if (seat > 1) turns += table.playerDiscarded(seat).Count();
  }
  // An okey finish scores the finisher -202 (twice that for a first turn).
  const bool okey = finisher != 0 && (scores.pScore[finisher] == -202 || scores.pScore[finisher] == -404);
  // With seat 3 at -404, this gives endedBy "seat3" and okey true.
  return {{"endedBy", EndedBy(finisher)},
          {"okey", okey},
          {"scores", scoreList},
          {"turns", turns},
          {"frames", platform::Engine::Current().clock().frameCount() - firstFrame},
          {"gameSeconds", driver.now() - playStart},
          {"opened", opened},
          {"layOffs", layOffs}};
}

// Totals of 40, -10, 40 and 5 for seats 1 to 4 come out in the order 2, 4, 1, 3.
nlohmann::json Standings() {
  nlohmann::json seats = nlohmann::json::array();
  for (int seat = 1; seat <= kSeats; ++seat) {
    const SeatKeys& keys = KeysOfSeat(seat);
    seats.push_back(
        {{"seat", seat}, {"name", PlayerPrefs::GetString(keys.name)}, {"total", PlayerPrefs::GetInt(keys.total)}});
  }
  // Lowest total first; a tie keeps seat order.
  std::stable_sort(seats.begin(), seats.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["total"] < b["total"]; });
  return seats;
}

nlohmann::json Lines(const std::vector<std::string>& lines) {
  // Made an array explicitly: a default json value is null, and an empty list would print as null
  // instead of [].
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& line : lines) list.push_back(line);
  return list;
}

constexpr std::string_view kPlayUsage =
    "usage: okey-headless play --seed S [--mode M] [--bet B] [--hands N] [--speed fast|slow]\n"
    "  M 1 to 3 (default 1), B one of the mode's three bets (default its first),\n"
    "  N the match's hands, 1 to 6 (default 5)\n";
constexpr std::string_view kSoakUsage = "usage: okey-headless soak --seed S --hands N\n";

}  // namespace

nlohmann::json HeadlessPlay(const PlayOptions& options) {
  HeadlessTable headless(options.seed, options.checks);
  WholeHandDriver& driver = headless.driver();
  StartTheGame& match = The(StartTheGame::startTheGame);
  StartMatch(options.gameMode, options.bet, options.hands, options.fast);
  nlohmann::json hands = nlohmann::json::array();
  for (int hand = 1; hand <= options.hands; ++hand) {
    // StartMatch has already dealt the first hand.
    if (hand > 1) match.StartContinueGame();
    // A deal that hangs leaves no report, so the list may be shorter than the hands asked for.
    if (!driver.WaitForPlay(kDealLimitSeconds)) break;
    driver.human().ResetHand();
    // Both marks are taken once play has begun, which keeps the deal out of the hand's frames and
    // seconds.
    const double playStart = driver.now();
    const std::int64_t firstFrame = headless.engine().clock().frameCount();
    const bool ended = driver.PlayHand(kHandLimitSeconds);
    nlohmann::json report = HandReport(driver, playStart, firstFrame);
    // A hand cut off by the limit usually has no negative score and would otherwise read as ended
    // by the pile.
    if (!ended) report["endedBy"] = nullptr;
    hands.push_back(report);
    if (!ended) break;
  }
  return {{"hands", hands},
          {"standings", Standings()},
          {"gold", PlayerPrefs::GetInt("goldCount")},
          {"violations", Lines(driver.watch().violations())},
          {"errors", Lines(headless.errors())}};
}

nlohmann::json HeadlessSoak(std::uint64_t seed, int hands, TableChecks checks) {
  const auto began = std::chrono::steady_clock::now();
  HeadlessTable headless(seed, checks);
  WholeHandDriver& driver = headless.driver();
  StartTheGame& match = The(StartTheGame::startTheGame);
  PlayManager& scores = The(PlayManager::playManager);
  int played = 0;
  int unended = 0;
  bool matchRuns = false;
  while (played < hands) {
    // After a hand that hung, or once the match is finished, a new match is started instead.
    if (matchRuns && !scores.isFinish()) {
      match.StartContinueGame();
    } else {
      // A purse too small for the bet is refilled by the bet panel only
      // once it is almost empty; the soak keeps it able to pay.
      if (PlayerPrefs::GetInt("goldCount") < kFirstRunGold) PlayerPrefs::SetInt("goldCount", kFirstRunGold);
      // Speed alternates by blocks of six hands played: a match begun at 0 is fast, at 6 slow, at
      // 12 fast. One begun at 3, after a hang, is fast again.
      StartMatch(1, 50, kSoakMatchHands, (played / kSoakMatchHands) % 2 == 0);
    }
    matchRuns = true;
    if (!driver.WaitForPlay(kDealLimitSeconds)) {
      ++unended;
      // A failed deal counts as played, so the loop ends even if no deal ever succeeds.
      ++played;
      matchRuns = false;
      continue;
    }
    ++played;
    if (!driver.PlayHand(kHandLimitSeconds)) {
      ++unended;
      matchRuns = false;
      // PlayHand gives up with gameState still true, the very flag WaitForPlay waits for, so play
      // is stopped before another match starts.
      match.StopPlay();
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The rate is in wall-clock time and includes building the table.
  return {{"hands", played},
          {"violations", Lines(driver.watch().violations())},
          {"errors", Lines(headless.errors())},
          {"unended", unended},
          {"handsPerSecond", seconds > 0 ? played / seconds : 0.0}};
}

// Returns 2 for refused options before anything is played, 1 when the report holds a violation or
// an error, and 0 otherwise.
int RunPlayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  CommandOptions options("okey-headless play", kPlayUsage, err);
  if (!options.Read(args, {"--seed", "--mode", "--bet", "--hands", "--speed"})) return 2;
  const auto seed = options.Number("--seed", 0, std::nullopt);
  if (!seed) return 2;
  const auto mode = options.Number("--mode", 1, 3, 1);
  if (!mode) return 2;
  const auto hands = options.Number("--hands", 1, 6, 5);
  if (!hands) return 2;
  PlayOptions play{.seed = static_cast<std::uint64_t>(*seed), .gameMode = static_cast<int>(*mode),
                   .bet = 0, .hands = static_cast<int>(*hands), .fast = true};
  // The bets on offer depend on the mode, so the bet is settled only after the mode is known.
  const std::array<int, 3>& offered = BetsOfMode(play.gameMode);
  play.bet = offered[0];
  if (options.Given("--bet")) {
    const auto bet = options.OneOf("--bet", {offered.begin(), offered.end()});
    if (!bet) return 2;
    play.bet = *bet;
  }
  // A bet of exactly 1000 passes, as the purse can just cover it.
  if (play.bet > kFirstRunGold) {
    options.Refuse("--bet " + std::to_string(play.bet) + " is more than the " + std::to_string(kFirstRunGold) +
                   " gold of a first run");
    return 2;
  }
  if (options.Given("--speed")) {
    const std::string_view speed = options.Text("--speed");
    if (speed != "fast" && speed != "slow") {
      options.Refuse("--speed is fast or slow, not \"" + std::string(speed) + "\"");
      return 2;
    }
    play.fast = speed == "fast";
  }
  const nlohmann::json report = HeadlessPlay(play);
  out << report.dump(2) << '\n';
  return report["violations"].empty() && report["errors"].empty() ? 0 : 1;
}

int RunSoakCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  CommandOptions options("okey-headless soak", kSoakUsage, err);
  if (!options.Read(args, {"--seed", "--hands"})) return 2;
  const auto seed = options.Number("--seed", 0, std::nullopt);
  if (!seed) return 2;
  // The ceiling fits an int, so the cast below loses nothing.
  const auto hands = options.Number("--hands", 1, 100000000);
  if (!hands) return 2;
  const nlohmann::json report = HeadlessSoak(static_cast<std::uint64_t>(*seed), static_cast<int>(*hands));
  out << report.dump(2) << '\n';
  // A hand that hangs may leave no violation or error behind, so unended hands fail the run on
  // their own.
  return report["violations"].empty() && report["errors"].empty() && report["unended"] == 0 ? 0 : 1;
}

}  // namespace okey
