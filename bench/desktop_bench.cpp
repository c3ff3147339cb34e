// How long the window takes to draw and show a freshly dealt table at full
// HD with the software renderer, next to a bare frame (cleared and shown,
// nothing drawn) of a window of the same size measured alongside it, and
// how a drawn frame's time splits between the game's own frame and drawing
// it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "platform/desktop/desktop_window.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/table_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The deal and the rack layout are over well within this much game time.
constexpr int kDealFrames = 180;
// Pictures are drawn into textures on the first frames that show them;
// those frames are start-up, not the steady frame measured here.
constexpr int kWarmFrames = 10;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The floor a drawn frame is measured against: a window of the same size
// and renderer, cleared and shown with nothing drawn. A window of its own,
// as clearing the game's window would lose the picture its frames keep and
// draw on.
class BareWindow {
 public:
  BareWindow(int width, int height) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  ~BareWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  void Present() {
    SDL_SetRenderDrawColor(renderer_, 12, 52, 36, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// The store outlives the window's scene, which writes it to the end. Drawn
// and bare frames take turns, so that a load on the machine weighs on both
// alike and their ratio holds where the milliseconds do not.
void BenchDealtTable(benchmark::State& state) {
  platform::Engine engine(7);
  platform::desktop::WindowOptions options;
  options.width = 1920;
  options.height = 1080;
  options.softwareRenderer = true;
  options.hidden = true;
  options.sound = false;
  platform::desktop::DesktopWindow window(engine, options);
  if (!window.ok()) {
    state.SkipWithError(("no window: " + window.error()).c_str());
    return;
  }
  BareWindow bareWindow(options.width, options.height);
  if (!bareWindow.ok()) {
    state.SkipWithError((std::string("no bare window: ") + SDL_GetError()).c_str());
    return;
  }
  okey::RegisterDrawnGameScenes(engine);
  engine.LoadScene(okey::kTableSceneIndex);
  engine.activeScene()->StartPending();
  okey::StartMatchNow();
  for (int i = 0; i < kDealFrames; ++i) engine.Frame(kFrameSeconds);
  for (int i = 0; i < kWarmFrames; ++i) window.Step(kFrameSeconds);

  const double gameBefore = window.gameSeconds();
  const double drawBefore = window.drawSeconds();
  std::vector<double> drawn;
  std::vector<double> bare;
  for (auto _ : state) {
    const auto start = Clock::now();
    window.Step(kFrameSeconds);
    const auto between = Clock::now();
    bareWindow.Present();
    drawn.push_back(Milliseconds(between - start));
    bare.push_back(Milliseconds(Clock::now() - between));
  }
  const double game = window.gameSeconds() - gameBefore;
  const double draw = window.drawSeconds() - drawBefore;
  const double frameMs = Median(drawn);
  const double bareMs = Median(bare);
  state.counters["frame_ms"] = frameMs;
  state.counters["bare_frame_ms"] = bareMs;
  if (bareMs > 0) state.counters["frame_vs_bare_ratio"] = frameMs / bareMs;
  if (frameMs > 0) state.counters["frames_per_second"] = 1000.0 / frameMs;
  if (game + draw > 0) {
    state.counters["game_share"] = game / (game + draw);
    state.counters["draw_share"] = draw / (game + draw);
  }
}

void BM_DealtTableFrames(benchmark::State& state) {
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  BenchDealtTable(state);
  platform::PlayerPrefs::Install(nullptr);
}
BENCHMARK(BM_DealtTableFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
