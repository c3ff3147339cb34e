#include "hand/scripted_match.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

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

// The pile counter lets play begin 1 s after a deal.
constexpr double kDealLimitSeconds = 30.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

bool FramesUntil(platform::Engine& engine, const std::function<bool()>& done, double limitSeconds) {
  for (double waited = 0; waited < limitSeconds; waited += kFrameSeconds) {
    engine.Frame(kFrameSeconds);
    if (done()) return true;
  }
  return false;
}

std::vector<int> ParseNumbers(const std::string& text) {
  std::vector<int> numbers;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t comma = text.find(',', from);
    const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    std::size_t used = 0;
    const int number = std::stoi(item, &used);
    if (used != item.size() || number < 1 || number > 13) throw std::invalid_argument("no stone " + item);
    numbers.push_back(number);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return numbers;
}

void ParseWay(const std::string& way, ScriptedHand& hand) {
  std::string rest = way;
  auto strip = [&rest](const std::string& suffix) {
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
  if (rest.size() == 5 && rest.starts_with("seat") && rest[4] >= '2' && rest[4] <= '4' && !hand.firstPlay) {
    hand.finisher = rest[4] - '0';
    return;
  }
  throw std::invalid_argument("no way to end a hand: " + way);
}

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
  StartTheGame& match = The(StartTheGame::startTheGame);
  if (match.putAmount <= 0) return;
  PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + match.putAmount);
  The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
  The(match.bowlsTxt).text = "0";
  match.putAmount = 0;
}

void EndScriptedHand(const ScriptedHand& hand) {
  LayRacks(hand.racks);
  FinishTheGame& end = The(FinishTheGame::finishTheGame);
  if (hand.finisher == 0) {
    end.FinishPlayer(nullptr, 0);
    return;
  }
  if (hand.finisher == 1 && hand.ok) TakePot();
  end.EndHand(hand.finisher, hand.ok, false, hand.finisher == 1 && hand.firstPlay);
}

constexpr std::string_view kMatchUsage =
    "Usage: okey-headless match --seed S --bet B [--mode M] --hand SPEC [--hand SPEC ...]\n"
    "  SPEC: WAY|SEAT:N,N,...[+]|... with WAY pile, human, human-ok, human-first,\n"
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

ScriptedHand ParseScriptedHand(const std::string& text) {
  ScriptedHand hand;
  std::size_t bar = text.find('|');
  ParseWay(text.substr(0, bar), hand);
  while (bar != std::string::npos) {
    const std::size_t from = bar + 1;
    bar = text.find('|', from);
    std::string part = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (part.size() < 2 || part[0] < '1' || part[0] > '4' || part[1] != ':') {
      throw std::invalid_argument("no rack: " + part);
    }
    ScriptedRack& rack = hand.racks[static_cast<std::size_t>(part[0] - '1')];
    std::string numbers = part.substr(2);
    rack.opened = !numbers.empty() && numbers.back() == '+';
    if (rack.opened) numbers.pop_back();
    rack.numbers = ParseNumbers(numbers);
  }
  return hand;
}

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
    if (i > 0) match.StartContinueGame();
    if (!FramesUntil(engine, playing, kDealLimitSeconds)) return false;
    EndScriptedHand(script.hands[i]);
    engine.Frame(kFrameSeconds);
    engine.Frame(kFrameSeconds);
  }
  return true;
}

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

nlohmann::json HeadlessMatch(std::uint64_t seed, const MatchScript& script) {
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  nlohmann::json report;
  {
    platform::Engine engine(seed);
    RegisterGameScenes(engine);
    engine.LoadScene(kTableSceneIndex);
    engine.Frame(kFrameSeconds);
    const bool played = PlayScriptedMatch(engine, script);
    report = MatchReport();
    report["played"] = played;
  }
  platform::PlayerPrefs::Install(nullptr);
  return report;
}

int RunMatchCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::optional<std::int64_t> seed;
  std::optional<int> bet;
  MatchScript script;
  try {
    for (std::size_t i = 0; i < args.size(); i += 2) {
      if (i + 1 >= args.size()) throw std::invalid_argument("missing value");
      const std::string_view option = args[i];
      const std::string value(args[i + 1]);
      if (option == "--seed") {
        seed = platform::TryParseInt64(value);
      } else if (option == "--bet") {
        bet = platform::TryParseInt(value);
      } else if (option == "--mode") {
        script.gameMode = platform::ParseInt(value);
      } else if (option == "--hand") {
        script.hands.push_back(ParseScriptedHand(value));
      } else {
        throw std::invalid_argument("unknown option");
      }
    }
  } catch (const std::exception& failure) {
    err << "okey-headless match: " << failure.what() << '\n' << kMatchUsage;
    return 2;
  }
  if (!seed || *seed < 0 || !bet || *bet <= 0 || script.hands.empty() || script.hands.size() > 6) {
    err << "okey-headless match: a seed from 0, a bet above 0 and one to six hands\n" << kMatchUsage;
    return 2;
  }
  const std::array<int, 3>& offered = BetsOfMode(script.gameMode);
  if (std::find(offered.begin(), offered.end(), *bet) == offered.end()) {
    err << "okey-headless match: the bet panel of that mode offers " << offered[0] << ", " << offered[1] << " or "
        << offered[2] << '\n';
    return 2;
  }
  script.bet = *bet;
  const nlohmann::json report = HeadlessMatch(static_cast<std::uint64_t>(*seed), script);
  out << report.dump(2) << '\n';
  return report["played"].get<bool>() && !platform::Application::quitRequested() ? 0 : 1;
}

}  // namespace okey
