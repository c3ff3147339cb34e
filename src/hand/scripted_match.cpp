/*
 * Plays a whole match from a written script, without a screen, and reports the result as JSON.
 * RunMatchCommand checks the arguments and has ParseScriptedHand turn each hand text into racks
 * and a way to end. HeadlessMatch then sets up a store in memory and an engine, and
 * PlayScriptedMatch deals each hand, swaps the dealt racks for the scripted ones and ends the hand
 * through the game's own code. MatchReport reads the outcome from the store, so it must run while
 * that store is still installed.
 */
#include "hand/scripted_match.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "hand/command_options.h"
#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/match_keys.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/engine.h"
#include "platform/core/parse.h"
#include "platform/services/application.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "table/stone_manager.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr int kStonesOfANumber = 8;
// The pile counter lets play begin 1 s after a deal.
constexpr double kDealLimitSeconds = 30.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Limits simulated time, not clock time: 30 s is about 1800 frames. The condition is tested after
// a frame, so one frame runs even if it already holds.
bool FramesUntil(platform::Engine& engine, const std::function<bool()>& done, double limitSeconds) {
  for (double waited = 0; waited < limitSeconds; waited += kFrameSeconds) {
    engine.Frame(kFrameSeconds);
    if (done()) return true;
  }
  return false;
}

// Digits only: a sign, a space or a "+" inside the list is no stone.
std::vector<int> ParseNumbers(const std::string& text) {
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  std::size_t from = 0;
  // An empty item is refused, so "5," and "1,,2" both throw: after a trailing comma the loop runs
  // once more on the empty rest.
  while (true) {
    const std::size_t comma = text.find(',', from);
    const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    // The cap of two characters keeps std::stoi in range. Anything else becomes 0 and is refused
    // below, while "07" is read as 7.
    const bool digits = !item.empty() && item.size() <= 2 &&
                        std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int number = digits ? std::stoi(item) : 0;
    if (number < 1 || number > 13) throw std::invalid_argument("\"" + item + "\" is no stone number 1 to 13");
    numbers.push_back(number);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return numbers;
}

// Suffixes come off in a fixed order, "-ok" before "-first": "human-first-ok" shrinks to
// "human-first" and then "human". Written the other way round, "human-ok-first" stops at
// "human-ok" and is refused. A pile ending takes neither suffix and leaves the finisher untouched.
void ParseWay(const std::string& way, ScriptedHand& hand) {
  std::string rest = way;
  auto strip = [&rest](const std::string& suffix) {
    // A text no longer than the suffix is left alone, which also keeps the size subtraction below
    // from wrapping.
    if (rest.size() <= suffix.size() || rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0)
      return false;
    rest.resize(rest.size() - suffix.size());
    return true;
  };
  hand.ok = strip("-ok");
  hand.firstPlay = strip("-first");
  if (rest == "pile" && !hand.ok && !hand.firstPlay) return;
  if (rest == "human") {
    hand.finisher = 1;
    return;
  }
  // Seats 2 to 4 are accepted, with "-ok" but not "-first"; seat 1 has to be written as "human".
  if (rest.size() == 5 && rest.starts_with("seat") && rest[4] >= '2' && rest[4] <= '4' && !hand.firstPlay) {
    hand.finisher = rest[4] - '0';
    return;
  }
  throw std::invalid_argument("\"" + way + "\" is no way to end a hand");
}

// The order matters: LayRacks puts scripted stones in the last list, which is the bottom row for
// seat 1 and the sole hand list for the others.
std::vector<StoneList*> RackOf(int seat) {
  StoneManager& table = The(StoneManager::stoneManager);
  if (seat == 1) return {&table.player1istaka, &table.player1istakaTop, &table.player1istakaBottom};
  return {&table.playerIstaka(seat)};
}

// Every seat's stones go back to the pile (a computer seat's meld lists
// too: they never count at a hand end); then each rack takes its scripted
// numbers from the pile, so each stone stays in exactly one list.
void LayRacks(const std::array<ScriptedRack, 4>& racks) {
  StoneManager& table = The(StoneManager::stoneManager);
  auto toPile = [&table](StoneList& list) {
    for (Stone* stone : list) table.stones.Add(stone);
    list.Clear();
  };
  // Clearing all seats is a pass of its own, so a rack can use stones that were dealt to a later
  // seat.
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (StoneList* list : RackOf(seat)) toPile(*list);
    if (seat > 1) {
      for (StoneList& meld : table.playerRp(seat)) toPile(meld);
    }
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    const ScriptedRack& rack = racks[static_cast<std::size_t>(seat - 1)];
    for (const int number : rack.numbers) {
      Stone* found = nullptr;
      // The search does not stop at a match, so it takes the matching stone nearest the pile's
      // end. Discarded stones are not returned to the pile, so a number may run out here even
      // though the script passed the count of eight.
      for (Stone* stone : table.stones) {
        if (stone->name == std::to_string(number)) found = stone;
      }
      if (found == nullptr) throw std::runtime_error("the pile has no " + std::to_string(number) + " left");
      table.stones.Remove(found);
      RackOf(seat).back()->Add(found);
    }
    The(StartPlayer::startPlayer).openHandP[seat] = rack.opened;
  }
}

// The human's okey finish takes the pot; the win panel's close empties it.
void TakePot() {
  // Clearing the pot after paying means it is paid once: 950 gold and a pot of 200 give 1150, and
  // a second call adds nothing.
  StartTheGame& match = The(StartTheGame::startTheGame);
  if (match.putAmount <= 0) return;
  PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + match.putAmount);
  The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
  The(match.bowlsTxt).text = "0";
  match.putAmount = 0;
}

// The racks are laid first, so that the hand ends with the scripted stones in place. Finisher 0
// means the pile ran out.
void EndScriptedHand(const ScriptedHand& hand) {
  LayRacks(hand.racks);
  FinishTheGame& end = The(FinishTheGame::finishTheGame);
  if (hand.finisher == 0) {
    end.FinishPlayer(nullptr, 0);
    return;
  }
  if (hand.finisher == 1 && hand.ok) TakePot();
  // The third argument is false for all scripted hands, since the hand text has no word for it.
  end.EndHand(hand.finisher, hand.ok, false, hand.finisher == 1 && hand.firstPlay);
}

constexpr std::string_view kMatchUsage =
    "Usage: okey-headless match --seed S --bet B [--mode M] --hand HAND [--hand HAND ...]\n"
    "  HAND: WAY|SEAT:N,N,...[+]|... with WAY pile, human, human-ok, human-first,\n"
    "        human-first-ok, seat2 .. seat4, seat2-ok .. seat4-ok; + marks an opened seat\n";

nlohmann::json SeatReport(int seat) {
  const SeatKeys& keys = KeysOfSeat(seat);
  nlohmann::json hands = nlohmann::json::array();
  for (const std::string& cell : keys.hands) hands.push_back(PlayerPrefs::GetInt(cell));
  return {{"seat", seat},
          {"name", PlayerPrefs::GetString(keys.name)},
          {"total", PlayerPrefs::GetInt(keys.total)},
          {"hands", hands}};
}

}  // namespace

// Reads the way to end, then the racks between bars. "human-ok|1:|2:5,5,13+" gives finisher 1 with
// ok, an empty rack for seat 1, and 5, 5, 13 for seat 2, marked as opened. Seats may come in any
// order or be left out; a malformed part throws std::invalid_argument.
ScriptedHand ParseScriptedHand(const std::string& text) {
  ScriptedHand hand;
  std::array<bool, 4> seen{};
  std::size_t bar = text.find('|');
  ParseWay(text.substr(0, bar), hand);
  while (bar != std::string::npos) {
    const std::size_t from = bar + 1;
    bar = text.find('|', from);
    std::string part = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (part.size() < 2 || part[0] < '1' || part[0] > '4' || part[1] != ':') {
      throw std::invalid_argument("\"" + part + "\" is no rack (SEAT:N,N,... with SEAT 1 to 4)");
    }
    const int seat = part[0] - '0';
    // A separate record is needed because an empty rack given on purpose looks the same as one not
    // given.
    if (seen[static_cast<std::size_t>(seat - 1)]) throw std::invalid_argument("seat " + part.substr(0, 1) + " is given twice");
    seen[static_cast<std::size_t>(seat - 1)] = true;
    ScriptedRack& rack = hand.racks[static_cast<std::size_t>(seat - 1)];
    std::string numbers = part.substr(2);
    // The plus sign must go before the numbers are parsed, since ParseNumbers accepts digits and
    // commas alone. "3:+" is an opened seat with an empty rack.
    rack.opened = !numbers.empty() && numbers.back() == '+';
    if (rack.opened) numbers.pop_back();
    rack.numbers = ParseNumbers(numbers);
  }
  // Each number is on eight stones, two of each colour.
  std::array<int, 14> uses{};
  // The count runs across all four racks, so a ninth stone of a number is refused wherever it
  // sits. ParseNumbers has limited numbers to 1 to 13, which keeps the index inside the array.
  for (const ScriptedRack& rack : hand.racks) {
    for (const int number : rack.numbers) {
      if (++uses[static_cast<std::size_t>(number)] > kStonesOfANumber) {
        throw std::invalid_argument("more than " + std::to_string(kStonesOfANumber) + " stones numbered " +
                                    std::to_string(number));
      }
    }
  }
  return hand;
}

// Returns false when a deal does not reach play in time, leaving the remaining hands unplayed. The
// mode, bet and number of hands are stored before the match is started.
bool PlayScriptedMatch(platform::Engine& engine, const MatchScript& script) {
  PlayerPrefs::SetInt("gameMode", script.gameMode);
  PlayerPrefs::SetInt("betAmount", script.bet);
  PlayerPrefs::SetInt("numberOfStarts", static_cast<int>(script.hands.size()));
  // The bet panel shows the stored choice, as when the player opens it.
  The(PanelControl::panelControl).OpenBetPnl();
  StartTheGame& match = The(StartTheGame::startTheGame);
  const auto playing = [&match] { return match.gameState; };
  match.StartANewGame();
  for (std::size_t i = 0; i < script.hands.size(); ++i) {
    // StartANewGame has already begun the first hand, so the continue call is for the later ones.
    if (i > 0) match.StartContinueGame();
    if (!FramesUntil(engine, playing, kDealLimitSeconds)) return false;
    // A number missing from the pile shows up just here, as a runtime_error. Rethrown as
    // invalid_argument with the hand's number counted from 1, it is refused like a bad argument.
    try {
      EndScriptedHand(script.hands[i]);
    } catch (const std::runtime_error& failure) {
      throw std::invalid_argument("--hand " + std::to_string(i + 1) + ": " + failure.what());
    }
    // Two frames pass after every hand, the last one too, before the next deal or the report.
    engine.Frame(kFrameSeconds);
    engine.Frame(kFrameSeconds);
  }
  return true;
}

// The standings are sorted by total, while the statistics stay in seat order; both carry the seat
// number, so they can be matched.
nlohmann::json MatchReport() {
  nlohmann::json seats = nlohmann::json::array();
  nlohmann::json statistics = nlohmann::json::array();
  for (int seat = 1; seat <= kSeats; ++seat) {
    seats.push_back(SeatReport(seat));
    const SeatKeys& keys = KeysOfSeat(seat);
    statistics.push_back({{"seat", seat},
                          {"first", PlayerPrefs::GetInt(keys.firstPlaces)},
                          {"second", PlayerPrefs::GetInt(keys.secondPlaces)},
                          {"third", PlayerPrefs::GetInt(keys.thirdPlaces)},
                          {"points", PlayerPrefs::GetInt(keys.points)}});
  }
  // Lowest total first; a tie keeps seat order.
  std::stable_sort(seats.begin(), seats.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["total"] < b["total"]; });
  return {{"gold", PlayerPrefs::GetInt("goldCount")},
          {"returnTheGold", PlayerPrefs::GetInt("returnTheGold")},
          {"gameCount", PlayerPrefs::GetInt("gameCount")},
          {"handsPlayed", PlayerPrefs::GetInt("whichPartGame")},
          {"standings", seats},
          {"statistics", statistics}};
}

// Playing against a store in memory keeps the match out of the saved preferences. The engine lives
// in an inner block so that it is destroyed while the store is still installed. A refusal is kept
// as text and thrown again after the store has been taken out.
nlohmann::json HeadlessMatch(std::uint64_t seed, const MatchScript& script) {
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  nlohmann::json report;
  std::string refusal;
  {
    platform::Engine engine(seed);
    RegisterGameScenes(engine);
    engine.LoadScene(kTableSceneIndex);
    // One frame runs before the script, which asks for scene components straight away.
    engine.Frame(kFrameSeconds);
    try {
      const bool played = PlayScriptedMatch(engine, script);
      report = MatchReport();
      report["played"] = played;
    } catch (const std::invalid_argument& failure) {
      refusal = failure.what();
    }
  }
  platform::PlayerPrefs::Install(nullptr);
  if (!refusal.empty()) throw std::invalid_argument(refusal);
  return report;
}

// Returns 0 when all hands were played and no quit was requested, 1 when the match ran but fell
// short of that, and 2 when the arguments or the script were refused. The arguments are checked
// before a scene is loaded.
int RunMatchCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  CommandOptions options("okey-headless match", kMatchUsage, err);
  if (!options.Read(args, {"--seed", "--bet", "--mode", "--hand"}, {"--hand"})) return 2;
  const auto seed = options.Number("--seed", 0, std::nullopt);
  if (!seed) return 2;
  const auto mode = options.Number("--mode", 1, 3, 1);
  if (!mode) return 2;
  // The mode has to be known first, because the bets on offer depend on it.
  const std::array<int, 3>& offered = BetsOfMode(static_cast<int>(*mode));
  if (!options.Given("--bet")) {
    options.Refuse("--bet is missing");
    return 2;
  }
  const auto bet = options.OneOf("--bet", {offered.begin(), offered.end()});
  if (!bet) return 2;
  MatchScript script{.bet = *bet, .gameMode = static_cast<int>(*mode), .hands = {}};
  const std::vector<std::string_view> hands = options.All("--hand");
  if (hands.empty() || hands.size() > static_cast<std::size_t>(kMaxHands)) {
    options.Refuse("one to six --hand, not " + std::to_string(hands.size()));
    return 2;
  }
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const std::string where = "--hand " + std::to_string(i + 1);
    try {
      script.hands.push_back(ParseScriptedHand(std::string(hands[i])));
    } catch (const std::invalid_argument& failure) {
      options.Refuse(where + ": " + failure.what());
      return 2;
    }
    // A new match deals from seat 4 and each next hand from the seat after.
    const int starter = static_cast<int>(i) % kSeats + 1;
    // With four seats taking turns, seat 1 starts hands 1 and 5, so human-first is accepted there
    // and refused elsewhere. For the second hand, i is 1 and the starter is 2.
    if (script.hands.back().firstPlay && starter != 1) {
      options.Refuse(where + ": human-first, but seat " + std::to_string(starter) + " starts that hand");
      return 2;
    }
  }
  try {
    const nlohmann::json report = HeadlessMatch(static_cast<std::uint64_t>(*seed), script);
    out << report.dump(2) << '\n';
    // The report is printed before the exit code is chosen, so a match cut short still shows how
    // far it got.
    return report["played"].get<bool>() && !platform::Application::quitRequested() ? 0 : 1;
  } catch (const std::invalid_argument& failure) {
    // A script refused during play ends here with nothing written to `out`, because the report is
    // printed after the match returns.
    options.Refuse(failure.what());
    return 2;
  }
}

}  // namespace okey
