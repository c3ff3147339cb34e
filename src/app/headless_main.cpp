/*
 * Runs one named command of the windowless game and turns its outcome into the exit code. The
 * first argument is looked up in a table of subcommands, and the chosen one receives an engine and
 * the arguments after its name. The error sink is in place before the engine is made and taken out
 * once the command returns. The state command does its work here on that engine, while the others
 * hand their arguments and the standard streams to functions that parse and run them. Wrong usage
 * ends with exit code 2 and the usage text on stderr.
 */
#include <functional>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "hand/headless_deal.h"
#include "app/simulation/headless_play.h"
#include "hand/scripted_match.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "scenes/table_state_json.h"
#include "services/game_error_sink.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: okey-headless <command>\n"
    "Runs the game without a window.\n"
    "\n"
    "Commands:\n"
    "  state     build the table, reset it and print its state as JSON\n"
    "  deal --seed S --dealer D --mode M\n"
    "            deal one hand (seat D deals, game mode M) and print the table once laid out\n"
    "  match --seed S --bet B [--mode M] --hand HAND ...\n"
    "            play a match whose hands end as scripted; print standings, gold and statistics\n"
    "  play --seed S [--mode M] [--bet B] [--hands N] [--speed fast|slow]\n"
    "            play a whole match, every seat playing; print each hand, the standings and gold\n"
    "  soak --seed S --hands N\n"
    "            play N hands back to back, checking the table after every turn\n"
    "  --help    print this text and exit\n";

using Arguments = std::span<const std::string_view>;

// A subcommand prints its document on stdout; its result is the exit code.
struct Subcommand {
  std::string_view name;
  // Receives only the arguments after the command's name; the engine is the one main made for this
  // run.
  std::function<int(platform::Engine&, Arguments)> run;
};

void StartTable(platform::Engine& engine) {
  okey::RegisterGameScenes(engine);
  engine.LoadScene(okey::kTableSceneIndex);
  // No frame is run here, so the components' pending starts have to be run by hand before the
  // table can be used.
  engine.activeScene()->StartPending();
}

// What the hand flow does before every deal.
void ResetTable() {
  // These shared instances are used without a null check, so the table scene must be loaded and
  // started first, as State does through StartTable.
  okey::WayPoints::wayPoints->ResetWayPoints();
  okey::WayPoints::wayPoints->ResetWayRowPoints();
  okey::StoneManagerReset::stoneManagerReset->ResetIt();
}

int State(platform::Engine& engine, Arguments args) {
  // Refused before the store and the scene are touched, so a mistyped call prints no JSON on
  // stdout.
  if (!args.empty()) {
    std::cerr << "okey-headless state: unknown argument \"" << args[0] << "\"\n" << kUsage;
    return 2;
  }
  // The scene's start writes first-run defaults: a fresh store each run.
  platform::MemoryPreferences store;
  // The global keeps a pointer to this local store, so it must be cleared again before the
  // function returns.
  platform::PlayerPrefs::Install(&store);
  StartTable(engine);
  ResetTable();
  std::cout << okey::TableStateJson().dump(2) << '\n';
  // Unloaded while the store is still installed, so that preferences used during the teardown
  // still reach it.
  engine.activeScene()->Unload();
  platform::PlayerPrefs::Install(nullptr);
  // A guarded failure asked the game to quit: the document is not to be trusted.
  return platform::Application::quitRequested() ? 1 : 0;
}

const Subcommand kSubcommands[] = {
    {"state", State},
    // The deal runs on an engine of its own, seeded from its arguments.
    {"deal", [](platform::Engine&, Arguments args) { return okey::RunDealCommand(args, std::cout, std::cerr); }},
    {"match", [](platform::Engine&, Arguments args) { return okey::RunMatchCommand(args, std::cout, std::cerr); }},
    {"play", [](platform::Engine&, Arguments args) { return okey::RunPlayCommand(args, std::cout, std::cerr); }},
    {"soak", [](platform::Engine&, Arguments args) { return okey::RunSoakCommand(args, std::cout, std::cerr); }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string_view command = argv[1];
  // At least two arguments are certain here, so the range is valid; with exactly two it is empty.
  const std::vector<std::string_view> args(argv + 2, argv + argc);
  // Help counts only when it stands alone. With anything after it, it falls through to the table
  // and ends as an unknown command.
  if (command == "--help" && args.empty()) {
    std::cout << kUsage;
    return 0;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name != command) continue;
    // Declared before the engine, so the sink is destroyed after it.
    okey::GameErrorSink sink;
    platform::SetErrorSink(&sink);
    platform::Engine engine(1);
    // The result is kept in a local so that the global sink can be cleared before the sink itself
    // goes out of scope.
    const int result = subcommand.run(engine, args);
    platform::SetErrorSink(nullptr);
    return result;
  }
  std::cerr << "okey-headless: unknown command " << command << "\n" << kUsage;
  return 2;
}
