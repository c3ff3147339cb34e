// Plays the start of a match in the built game with a real mouse: X events
// made by xdotool in a virtual display, each step checked against the state
// document that the game rewrites while it runs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace okey {
namespace {

using nlohmann::json;
using platform::Vector3;
namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A fixed deal, so that a failure can be replayed.
constexpr const char* kSeed = "11";
// Far more than any step takes under the sanitizers.
constexpr double kStepLimitSeconds = 90.0;
constexpr Vector3 kPile{0.0f, 3.0f, 0.0f};
constexpr Vector3 kOwnDiscardSpot{11.0f, -1.0f, 0.0f};

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}


// A program started in the background, stopped with the test.
class Child {
 public:
  Child(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // Ends with the test, however the test ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const std::string& variable : environment) ::putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool running() {
    if (pid_ <= 0) return false;
    return ::waitpid(pid_, nullptr, WNOHANG) == 0;
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 50 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

Vector3 PositionOf(const json& stone) {
  const json& p = stone.at("position");
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// The stones on the human's rack (the rack lists hold spacers too).
std::vector<json> RackStones(const json& state) {
  std::vector<json> stones;
  for (const char* row : {"player1istakaTop", "player1istakaBottom"}) {
    for (const json& stone : state.at("table").at("lists").at(row)) {
      if (!stone.at("id").is_null()) stones.push_back(stone);
    }
  }
  return stones;
}

int Count(const json& state, const char* list) {
  int count = 0;
  for (const json& stone : state.at("table").at("lists").at(list)) count += stone.at("id").is_null() ? 0 : 1;
  return count;
}

std::optional<json> StoneById(const json& state, int id) {
  for (const json& stone : RackStones(state)) {
    if (stone.at("id") == id) return stone;
  }
  return std::nullopt;
}

class MousePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    dir_ = fs::temp_directory_path() / ("okey-mouse-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    state_ = (dir_ / "state.json").string();
    // Test programs run side by side: each takes a display of its own.
    display_ = ":" + std::to_string(1100 + ::getpid() % 800);
    xvfb_.emplace(std::vector<std::string>{"Xvfb", display_, "-screen", "0",
                                           std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24",
                                           "-nolisten", "tcp"},
                  std::vector<std::string>{});
    ASSERT_TRUE(WaitUntil([&] { return Xdotool("getmouselocation") == 0; }, 20)) << "no virtual display";
    // A fresh preferences store: a first run. Leak checks belong to the
    // game's own tests; the system libraries that SDL starts keep
    // allocations to the end.
    game_.emplace(std::vector<std::string>{OKEY_BINARY, "--software", "--size",
                                           std::to_string(kWidth) + "x" + std::to_string(kHeight), "--seed", kSeed,
                                           "--state", state_},
                  std::vector<std::string>{"DISPLAY=" + display_, "XDG_DATA_HOME=" + (dir_ / "data").string(),
                                           "ASAN_OPTIONS=detect_leaks=0", "LANG=C.UTF-8"});
    engine_.SetScreenSize(kWidth, kHeight);
  }

  void TearDown() override {
    game_.reset();
    xvfb_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  int Xdotool(const std::string& arguments) {
    return std::system(("DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1").c_str());
  }

  static bool WaitUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
  }

  // The latest state document; none before the first is written.
  std::optional<json> State() {
    std::ifstream in(state_);
    if (!in) return std::nullopt;
    json state = json::parse(in, nullptr, false);
    if (state.is_discarded()) return std::nullopt;
    return state;
  }

  // Waits for a state that `done` accepts and returns it; fails the test
  // with `what` when none comes.
  json WaitForState(const std::function<bool(const json&)>& done, const std::string& what) {
    json last;
    const bool came = WaitUntil(
        [&] {
          if (!game_->running()) return false;
          const std::optional<json> state = State();
          if (!state) return false;
          last = *state;
          try {
            return done(last);
          } catch (const json::exception&) {
            return false;
          }
        },
        kStepLimitSeconds);
    EXPECT_TRUE(came) << "never came: " << what << (game_->running() ? "" : " (the game has ended)") << "\n"
                      << Summary(last);
    return last;
  }

  // What a failed wait last saw.
  static std::string Summary(const json& state) {
    if (!state.is_object()) return "no state";
    std::string out = "frame " + state.value("frame", json(0)).dump() + ", match " + state.value("match", json()).dump();
    if (state.contains("table") && state.at("table").is_object()) {
      out += ", rack " + std::to_string(RackStones(state).size());
    }
    out += ", on view:";
    for (const json& entry : state.at("uiTexts")) out += " " + entry.at("name").get<std::string>();
    return out;
  }

  // The element of uiTexts named `name`, shown and pressable.
  static const json* Button(const json& state, const std::string& name) {
    for (const json& entry : state.at("uiTexts")) {
      if (entry.at("name") == name && entry.value("interactable", false)) return &entry;
    }
    return nullptr;
  }

  // The bet panel's play button, known by its caption.
  static const json* PlayButton(const json& state) {
    for (const json& entry : state.at("uiTexts")) {
      if (entry.value("interactable", false) && entry.at("text") == "▶") return &entry;
    }
    return nullptr;
  }

  // Screen pixels from the top left, as X counts them, of a point given
  // from the bottom left.
  static std::pair<int, int> ToX(float x, float y) {
    return {static_cast<int>(std::lround(x)), kHeight - static_cast<int>(std::lround(y))};
  }

  void ClickAt(float x, float y) {
    const auto [px, py] = ToX(x, y);
    Xdotool("mousemove --sync " + std::to_string(px) + " " + std::to_string(py));
    WaitFrames(2);
    Xdotool("mousedown 1");
    WaitFrames(2);
    Xdotool("mouseup 1");
    WaitFrames(2);
  }

  void ClickButton(const json& button) {
    const json& r = button.at("rect");
    ClickAt(r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2);
  }

  // The screen point of a world point, with the camera the game drew with.
  std::pair<float, float> OnScreen(const json& state, const Vector3& world) {
    const json& at = state.at("camera").at("position");
    cameraObject_.transform().SetPosition({at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
    camera_.fieldOfView = state.at("camera").at("fieldOfView").get<float>();
    const Vector3 screen = camera_.WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // Presses at one world point, moves in small steps, lets go at another.
  void Drag(const json& state, const Vector3& from, const Vector3& to) {
    const auto [fx, fy] = OnScreen(state, from);
    const auto [tx, ty] = OnScreen(state, to);
    const auto [x0, y0] = ToX(fx, fy);
    Xdotool("mousemove --sync " + std::to_string(x0) + " " + std::to_string(y0));
    WaitFrames(2);
    Xdotool("mousedown 1");
    WaitFrames(2);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      const float share = static_cast<float>(i) / kSteps;
      const auto [x, y] = ToX(fx + (tx - fx) * share, fy + (ty - fy) * share);
      Xdotool("mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
      WaitFrames(1);
    }
    // The lifted stone catches up with the pointer before it is let go.
    WaitFrames(8);
    Xdotool("mouseup 1");
    WaitFrames(2);
  }

  // Until the game has run `frames` more frames, so that it sees each
  // phase of a press in a frame of its own, however slowly it runs.
  void WaitFrames(long frames) {
    const std::optional<json> now = State();
    const long from = now ? now->value("frame", 0L) : 0L;
    WaitUntil(
        [&] {
          const std::optional<json> state = State();
          return state && state->value("frame", 0L) >= from + frames;
        },
        30);
  }

  // A free slot of the rack's upper row.
  static std::optional<Vector3> FreeTopSlot(const json& state) {
    for (const json& slot : state.at("table").at("slots").at("wpTopList")) {
      const Vector3 at = PositionOf(slot);
      bool taken = false;
      for (const json& stone : RackStones(state)) {
        const Vector3 s = PositionOf(stone);
        taken = taken || (std::fabs(s.x - at.x) < 0.3f && std::fabs(s.y - at.y) < 0.3f);
      }
      if (!taken) return at;
    }
    return std::nullopt;
  }

  static bool Settled(const json& state, int id, const Vector3& slot) {
    const std::optional<json> stone = StoneById(state, id);
    if (!stone) return false;
    const Vector3 at = PositionOf(*stone);
    return std::fabs(at.x - slot.x) < 0.01f && std::fabs(at.y - slot.y) < 0.01f;
  }

  static bool HumansTurn(const json& state) {
    return state.contains("match") && state.at("match").at("order") == 1 && state.at("match").at("gameState");
  }

  // Drags a rack stone onto the own discard spot and checks the turn moves on.
  void Discard(const json& before) {
    const json stone = RackStones(before).front();
    const int rack = static_cast<int>(RackStones(before).size());
    const int discarded = Count(before, "player1Discarded");
    Drag(before, PositionOf(stone), kOwnDiscardSpot);
    const json after = WaitForState(
        [&](const json& s) { return Count(s, "player1Discarded") == discarded + 1; }, "the discard");
    EXPECT_EQ(static_cast<int>(RackStones(after).size()), rack - 1);
    EXPECT_NE(after.at("match").at("order"), 1) << "the turn stays with the human after the discard";
  }

  fs::path dir_;
  std::string state_;
  std::string display_;
  std::optional<Child> xvfb_;
  std::optional<Child> game_;
  platform::Engine engine_;
  platform::Scene scene_{0};
  platform::GameObject& cameraObject_ = scene_.CreateObject("Main Camera");
  platform::Camera& camera_ = cameraObject_.AddComponent<platform::Camera>();
};

TEST_F(MousePlayTest, BetDragDrawAndDiscardByMouse) {
  // A first run asks for consent before the table opens.
  json state = WaitForState(
      [](const json& s) { return Button(s, "No, any adverts") != nullptr || PlayButton(s) != nullptr; },
      "the consent dialog or the bet panel");
  if (const json* consent = Button(state, "No, any adverts")) ClickButton(*consent);

  // The bet panel's ▶ once it has come to rest at its full size; a click
  // that lands while the panel still moves is tried again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    json earlier;
    state = WaitForState(
        [&](const json& s) {
          const json* play = PlayButton(s);
          const bool still = play != nullptr && earlier.is_object() && PlayButton(earlier) != nullptr &&
                             PlayButton(earlier)->at("rect") == play->at("rect");
          earlier = s;
          return still && s.at("table").is_object();
        },
        "the bet panel's play button at rest");
    ASSERT_FALSE(HasFailure());
    ClickButton(*PlayButton(state));
    if (WaitUntil([&] { return State() && State()->value("match", json::object()).value("gameState", false); }, 20)) {
      break;
    }
  }
  // The deal: 21 stones on the rack, 22 for the seat that starts, at rest.
  std::size_t dealt = 0;
  state = WaitForState(
      [&](const json& s) {
        if (!s.contains("match") || !s.at("match").at("gameState")) return false;
        const std::size_t now = RackStones(s).size();
        const bool same = now == dealt && now >= 21;
        dealt = now;
        return same && FreeTopSlot(s).has_value() && PlayButton(s) == nullptr;
      },
      "the deal after ▶");
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(dealt == 21 || dealt == 22) << dealt;

  // A rack stone dragged to a free slot of the upper row stays there.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  state = *State();
  const json moved = RackStones(state).back();
  const int movedId = moved.at("id");
  const Vector3 slot = *FreeTopSlot(state);
  Drag(state, PositionOf(moved), slot);
  state = WaitForState([&](const json& s) { return Settled(s, movedId, slot); }, "the dragged stone on its new slot");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(RackStones(state).size(), dealt) << "the drag changed the number of stones on the rack";

  // The starter discards first; then the human draws when the turn comes.
  if (dealt == 22) {
    state = WaitForState(HumansTurn, "the starter's turn");
    Discard(state);
    ASSERT_FALSE(HasFailure());
  }
  state = WaitForState(HumansTurn, "the human's turn to draw");
  ASSERT_FALSE(HasFailure());
  const int rack = static_cast<int>(RackStones(state).size());
  const int pile = Count(state, "stones");
  const Vector3 target = *FreeTopSlot(state);
  Drag(state, kPile, target);
  state = WaitForState([&](const json& s) { return static_cast<int>(RackStones(s).size()) == rack + 1; },
                       "the stone drawn from the pile on the rack");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Count(state, "stones"), pile - 1);
  Discard(state);
}

}  // namespace
}  // namespace okey
