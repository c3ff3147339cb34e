/*
 * Opens the game in a desktop window, from the command line to the exit code. Options are parsed
 * and checked first, then the stores and the error sink are installed, and only then are the
 * engine and the window made, because the window takes its options and callbacks when it is
 * constructed. The options choose the first scene: the loading scene, the bare table, or a table
 * with a match already started. While the window runs, a callback after each frame may write a
 * state file. At the end the globals are cleared before the locals they point to are destroyed.
 */
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "hand/start_the_game.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/parse.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_window.h"
#include "platform/services/local_services.h"
#include "platform/services/application.h"
#include "platform/services/overlay.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_raycast.h"
#include "platform/store/sqlite_preferences.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/table_scene.h"
#include "scenes/table_state_json.h"
#include "scenes/ui_state_json.h"
#include "services/game_error_sink.h"
#include "services/remote_values.h"
#include "table/stone_manager.h"
#include "table/way_points.h"
#include "ui/desktop_forms.h"
#include "ui/panel_control.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: okey [options]\n"
    "Plays 101 Okey against three computer players in a window.\n"
    "\n"
    "  --size WxH           window size in pixels, at least 320x200 and within the\n"
    "                       display (default 1600x900, made smaller to fit)\n"
    "  --software           draw with the software renderer (the default where\n"
    "                       OpenGL has no GPU behind it, as on a virtual display;\n"
    "                       SDL_RENDER_DRIVER=opengl still chooses OpenGL)\n"
    "  --new-match          open the table without the loading scene and the splash\n"
    "                       and start a match at once, as the bet panel's play\n"
    "                       button does\n"
    "  --quit-at-bet-panel  open the table without the loading scene and the splash,\n"
    "                       as a returning player sees it, quit on the first frame\n"
    "                       that shows the bet panel, and print the milliseconds\n"
    "                       since the start, the peak memory and the renderer\n"
    "                       (a start-up measurement)\n"
    "  --screenshot FILE    write the window to FILE (PNG) after --after seconds of\n"
    "                       game time, then quit\n"
    "  --after SECONDS      game time before the screenshot, at most 86400 (a day;\n"
    "                       default 3)\n"
    "  --state FILE         write the table's state, the camera, the shown 2D images\n"
    "                       and the shown 2D texts and buttons as JSON to FILE,\n"
    "                       again a few times a second while the window runs and\n"
    "                       once more at its end (the table is null before the\n"
    "                       table scene opens)\n"
    "  --seed N             deal from the random seed N (a whole number), so that a\n"
    "                       run with the same seed and the same moves plays the same\n"
    "                       hands\n"
    "  --help               print this text and exit\n"
    "\n"
    "F11 switches full screen on and off.\n";

// Game time before a screenshot when --after is not given.
constexpr double kDefaultScreenshotAfter = 3.0;
// A wait of more than a day before a screenshot is a mistyped number.
constexpr double kLongestScreenshotAfter = 24.0 * 60.0 * 60.0;

// While the window runs, the state file is rewritten this often, or after
// every frame when frames take longer.
constexpr double kStateEverySeconds = 0.2;

// An empty optional means the option was not given: no state file is written, and the seed comes
// from the clock.
struct Options {
  platform::desktop::WindowOptions window;
  bool newMatch = false;
  bool quitAtBetPanel = false;
  std::optional<std::string> stateFile;
  std::optional<std::uint64_t> seed;
};

// Takes the text only when all of it is one number. "12a" stops early, "-1" has no unsigned form
// and 18446744073709551616 overflows, so each of them gives nothing.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Decimal and exponent forms both work: "2.5" is 2.5 and "1e2" is 100. Trailing text as in "3s" is
// refused, because parsing stops before the end.
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Also refuses inf and nan.
  if (!(value >= 0 && value <= kLongestScreenshotAfter)) return std::nullopt;
  return value;
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720. The outputs are written only after
// both numbers have passed, so a refused text leaves the earlier size as it was.
bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const std::optional<int> w = platform::TryParseInt(text.substr(0, x));
  const std::optional<int> h = platform::TryParseInt(text.substr(x + 1));
  // The upper bound is the display's, known once the window opens.
  if (!w || !h || *w < 320 || *h < 200) return false;
  width = *w;
  height = *h;
  return true;
}

// Why `file` cannot take what the game writes, checked before the game runs
// so that a mistyped name costs no game time.
std::optional<std::string> OutputFileProblem(const std::string& file) {
  // Each text reads on from the option's name, which the caller prints in front, as in "--state
  // needs a file name".
  if (file.empty()) return "needs a file name";
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be looked up simply counts
  // as no folder.
  if (std::filesystem::is_directory(file, error)) return file + " is a folder, not a file";
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has an empty parent path and belongs in the current folder, so there is no
  // folder to check.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return "the folder " + folder.string() + " of " + file + " does not exist";
  }
  return std::nullopt;
}

// Looks only at the environment, and one variable with a value is enough. A variable that is set
// but empty counts as missing. Whether the named display can be opened shows only when the window
// is made.
bool DisplayMissing() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return false;
  }
  return true;
}

// The stream is a parameter because --help prints this on stdout as an answer, while a failed
// start prints it on stderr.
void ExplainDisplay(std::ostream& out, const char* program) {
  out << "The game needs a desktop session (an X11 or Wayland display). To take a\n"
      << "screenshot without one, give it a virtual display, for example:\n"
      << "  xvfb-run -a " << program << " --screenshot table.png --after 5\n";
}

void ExplainMissingDisplay(const char* program) {
  std::cerr << "okey: no display found.\n";
  ExplainDisplay(std::cerr, program);
}

// The game's failure path quits as a player's quit does; the exit status
// still has to tell that the game failed.
class FailureRememberingSink : public platform::ErrorSink {
 public:
  void Report(const std::string& message) override {
    // Noted before the message is passed on, so the failure is remembered whatever the game's own
    // sink does with it.
    failed_ = true;
    game_.Report(message);
  }
  bool failed() const { return failed_; }

 private:
  okey::GameErrorSink game_;
  bool failed_ = false;
};

// The options, or the exit code when there is nothing to run.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  // These starting values are set before the loop, so an option on the command line can still
  // replace them.
  options.window.screenshotAfter = kDefaultScreenshotAfter;
  options.window.displayRequired = true;
  options.window.fitDisplay = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // When a value option comes last, this is false, so no branch for it matches and it ends in
    // the message about a missing value.
    const bool hasValue = i + 1 < argc;
    if (argument == "--help") {
      std::cout << kUsage;
      ExplainDisplay(std::cout, argv[0]);
      return 0;
    }
    if (argument == "--software") {
      options.window.softwareRenderer = true;
    } else if (argument == "--new-match") {
      options.newMatch = true;
    } else if (argument == "--quit-at-bet-panel") {
      options.quitAtBetPanel = true;
    } else if (argument == "--screenshot" && hasValue) {
      // Whatever follows is taken as the value, even if it looks like an option: "--screenshot
      // --help" names a file "--help".
      options.window.screenshotFile = argv[++i];
    } else if (argument == "--state" && hasValue) {
      options.stateFile = argv[++i];
    } else if (argument == "--seed" && hasValue) {
      options.seed = ParseSeed(argv[++i]);
      if (!options.seed) {
        // The index has already moved on to the value, so argv[i] here is the refused text and not
        // the option.
        std::cerr << "okey: --seed needs a whole number from 0 to 18446744073709551615, not " << argv[i] << '\n';
        return 2;
      }
    } else if (argument == "--after" && hasValue) {
      const std::optional<double> seconds = ParseSeconds(argv[++i]);
      if (!seconds) {
        std::cerr << "okey: --after needs a number of seconds from 0 to 86400 (a day), not " << argv[i] << '\n';
        return 2;
      }
      options.window.screenshotAfter = *seconds;
    } else if (argument == "--size" && hasValue) {
      if (!ParseSize(argv[++i], options.window.width, options.window.height)) {
        std::cerr << "okey: --size needs WIDTHxHEIGHT, at least 320x200, not " << argv[i] << '\n';
        return 2;
      }
      // A size the player asked for is kept as given; only the default one may be made smaller to
      // fit.
      options.window.fitDisplay = false;
    } else {
      std::cerr << "okey: unknown option or missing value: " << argument << "\n" << kUsage;
      return 2;
    }
  }
  // Both files are checked after the loop, so of an option given twice only the last file name
  // matters.
  for (const auto& [option, file] : {std::pair{"--screenshot", options.window.screenshotFile},
                                     std::pair{"--state", options.stateFile}}) {
    if (!file) continue;
    if (const std::optional<std::string> problem = OutputFileProblem(*file)) {
      std::cerr << "okey: " << option << ' ' << *problem << '\n';
      return 2;
    }
  }
  // Tested once everything is parsed, so the order in which the options were given makes no
  // difference.
  if (options.quitAtBetPanel && (options.newMatch || options.window.screenshotFile)) {
    std::cerr << "okey: --quit-at-bet-panel goes with neither --new-match nor --screenshot\n";
    return 2;
  }
  // These runs end by themselves and serve a picture or a measurement, so they stay silent.
  if (options.window.screenshotFile || options.quitAtBetPanel) options.window.sound = false;
  return std::nullopt;
}

// The bet panel is drawn: shown and grown past nothing.
bool BetPanelOnView() {
  // Asked by the window as its reason to quit, possibly before any panel exists, so a missing
  // control or panel means "not yet". A panel that grows from zero counts as soon as its width
  // scale is above zero.
  const okey::PanelControl* panels = okey::PanelControl::panelControl;
  const platform::GameObject* panel = panels ? panels->betPnl : nullptr;
  return panel && panel->activeInHierarchy() && panel->transform().localScale().x > 0.0f;
}

// Takes the time at once, before the memory is queried and anything is printed, so neither adds to
// the figure. A peak of 153600 kilobytes prints as 150 MB.
void ReportStartUp(std::chrono::steady_clock::time_point start, const std::string& renderer) {
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts the peak resident set in kilobytes.
  std::cout << "bet panel on view after " << std::lround(ms) << " ms, peak memory "
            << std::lround(static_cast<double>(usage.ru_maxrss) / 1024.0) << " MB, " << renderer << " renderer\n";
}

nlohmann::json Vector(const platform::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// `frame` counts the frames the window has run, so that a reader knows how
// far the game has got since an earlier state.
bool WriteState(const std::string& file, platform::Engine& engine, long frame) {
  nlohmann::json state;
  state["frame"] = frame;
  state["screen"] = {engine.screenWidth(), engine.screenHeight()};
  if (const platform::Camera* camera = platform::Camera::main()) {
    state["camera"] = {{"position", Vector(camera->transform().position())},
                       {"fieldOfView", camera->fieldOfView}};
  }
  // Where the 2D interface covers the table, in screen pixels from the
  // bottom left: what lies below it is not seen.
  nlohmann::json covers = nlohmann::json::array();
  // Dereferences the active scene, so one must be loaded before a state is written.
  for (const platform::UiElement& element : platform::UiDrawOrder(*engine.activeScene())) {
    const auto* image = element.rect->gameObject().GetComponent<platform::Image>();
    // Only a fully transparent image is left out; a half transparent one still counts as a cover.
    if (image == nullptr || !image->enabled || image->color.a == 0.0f) continue;
    covers.push_back({element.screen.min.x, element.screen.min.y, element.screen.size.x, element.screen.size.y});
  }
  state["uiImages"] = covers;
  // A service's dialog lies over the scene.
  nlohmann::json texts = okey::UiTextsJson(*engine.activeScene());
  if (platform::Overlay* overlay = platform::Overlays::Top()) {
    // Only the top dialog is read, and its texts are appended after those of the scene.
    for (nlohmann::json& text : okey::UiTextsJson(overlay->scene())) texts.push_back(std::move(text));
  }
  state["uiTexts"] = texts;
  // The loading scene and the splash have no table to describe.
  const bool tableRuns = okey::StoneManager::stoneManager != nullptr && okey::WayPoints::wayPoints != nullptr;
  // TableStateJson is called only when both shared instances exist. Otherwise the key stays in the
  // document with null, so a reader can tell "no table yet" from a key that is absent.
  state["table"] = tableRuns ? okey::TableStateJson() : nlohmann::json(nullptr);
  // Unlike the table, this key is left out altogether when there is no match controller.
  if (const okey::StartTheGame* match = okey::StartTheGame::startTheGame) {
    state["match"] = {{"order", static_cast<int>(match->order)}, {"gameState", static_cast<bool>(match->gameState)}};
  }
  // Written aside and moved into place, so a reader never sees half of it.
  const std::string aside = file + ".part";
  {
    // The stream lives in a block of its own so that it is closed, with its buffer written out,
    // before the file is moved.
    std::ofstream out(aside);
    out << state.dump(1) << '\n';
    if (!out) return false;
  }
  std::error_code error;
  // The aside file lies in the same folder as the target, so the move replaces the old state in
  // one step. A failure comes back through the error code and not as an exception.
  std::filesystem::rename(aside, file, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else, so the start-up figure includes parsing the options and opening
  // the stores.
  const auto start = std::chrono::steady_clock::now();
  Options options;
  if (const std::optional<int> exitCode = ParseOptions(argc, argv, options)) return *exitCode;
  if (DisplayMissing()) {
    ExplainMissingDisplay(argv[0]);
    return 1;
  }

  // Declared outside the try block because the rest of main uses them, and ahead of the engine and
  // the window so that they are destroyed after both.
  std::unique_ptr<platform::SqlitePreferences> preferences;
  std::unique_ptr<platform::LocalServices> services;
  try {
    preferences = std::make_unique<platform::SqlitePreferences>(platform::SqlitePreferences::DefaultFile());
    services = std::make_unique<platform::LocalServices>();
    // Needs the services' database, so it follows their construction. An exception from any of
    // these steps ends the program before a window opens.
    okey::SeedRemoteValues(services->database, okey::RemoteValuesFile());
  } catch (const std::exception& failure) {
    std::cerr << "okey: " << failure.what() << '\n';
    return 1;
  }
  platform::PlayerPrefs::Install(preferences.get());
  FailureRememberingSink errors;
  platform::SetErrorSink(&errors);

  // Without --seed the clock's tick count is the seed, so separate runs are dealt differently.
  const auto seed = options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  platform::Engine engine(seed);
  if (options.quitAtBetPanel) options.window.quitWhen = BetPanelOnView;
  long frames = 0;
  if (options.stateFile) {
    // The engine and the counter are captured by reference and both outlive the window that calls
    // this. The time of the last write belongs to the callback itself, which is why the lambda is
    // mutable.
    options.window.afterFrame = [&engine, &frames, file = *options.stateFile,
                                 last = std::chrono::steady_clock::time_point{}]() mutable {
      // Counted before the early return, so frames that write no state are in the number too.
      ++frames;
      const auto now = std::chrono::steady_clock::now();
      // The time is not moved on while no scene is active, so the first frame that has one can
      // write at once.
      if (now - last < std::chrono::duration<double>(kStateEverySeconds) || !engine.activeScene()) return;
      last = now;
      // The result is not looked at here: a write that fails is followed by another attempt a
      // moment later, and the last write after the run decides the exit status.
      WriteState(file, engine, frames);
    };
  }
  // Kept beside the preferences file, and set before the window is constructed because the window
  // receives the options then.
  options.window.artPlanFile = preferences->file().parent_path() / "first-pictures.json";
  platform::desktop::DesktopWindow window(engine, options.window);
  // Stays 1 when the window cannot be used, so both failing branches below end with that status.
  int result = 1;
  // The environment named a display, but the window could not reach it, so the same explanation is
  // given as for no display.
  if (window.displayMissing()) {
    ExplainMissingDisplay(argv[0]);
  } else if (!window.ok()) {
    std::cerr << "okey: " << window.error() << '\n';
  } else {
    // Installed before a scene is loaded, so the forms are there from the first scene on.
    okey::InstallDesktopForms({.openLink = platform::Application::LaunchWithDesktopOpener,
                               .copyText = platform::desktop::CopyToClipboard,
                               .askStars = platform::desktop::AskStars,
                               .reviewsFile = preferences->file().parent_path() / "reviews.jsonl"});
    okey::RegisterDrawnGameScenes(engine);
    if (options.quitAtBetPanel) {
      // The table opens its bet panel as it starts.
      engine.LoadScene(okey::kTableSceneIndex);
    } else if (options.newMatch) {
      // Straight to the table, started now, so the match has its components.
      engine.LoadScene(okey::kTableSceneIndex);
      // StartMatchNow runs before the first frame, when nothing else would have started the
      // scene's components yet.
      engine.activeScene()->StartPending();
      okey::StartMatchNow();
    } else {
      // The first frame starts the gate, whose scene change then waits for
      // the frame's end.
      engine.LoadScene(okey::kLoadingSceneIndex);
    }
    result = window.Run();
    // Printed only after a clean run, since the figures mean nothing when the window ended with an
    // error.
    if (result == 0 && options.quitAtBetPanel) ReportStartUp(start, window.rendererName());
    // Written once more without the time limit, so the file shows the final frame even if the
    // callback has just skipped it.
    if (result == 0 && options.stateFile && !WriteState(*options.stateFile, engine, frames)) {
      std::cerr << "okey: cannot write " << *options.stateFile << '\n';
      result = 1;
    }
    // A reported failure overrides a clean end, because the window may have closed as if the
    // player had quit.
    if (errors.failed()) result = 1;
  }
  // Reached on the failing branches too, where no forms were installed. The sink and the
  // preferences are cleared next, as both globals point to objects that end with main.
  okey::UninstallDesktopForms();
  platform::SetErrorSink(nullptr);
  platform::PlayerPrefs::Install(nullptr);
  return result;
}
