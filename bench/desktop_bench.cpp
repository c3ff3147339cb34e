// Frames a second that the window draws of a freshly dealt table at full
// HD with the software renderer, and how a frame's time splits between the
// game's own frame and drawing it.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "platform/desktop/desktop_window.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/table_scene.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The deal and the rack layout are over well within this much game time.
constexpr int kDealFrames = 180;

// The store outlives the window's scene, which writes it to the end.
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
  okey::RegisterDrawnGameScenes(engine);
  engine.LoadScene(okey::kTableSceneIndex);
  engine.activeScene()->StartPending();
  okey::StartMatchNow();
  for (int i = 0; i < kDealFrames; ++i) engine.Frame(kFrameSeconds);

  const double gameBefore = window.gameSeconds();
  const double drawBefore = window.drawSeconds();
  for (auto _ : state) window.Step(kFrameSeconds);
  const double game = window.gameSeconds() - gameBefore;
  const double draw = window.drawSeconds() - drawBefore;
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
BENCHMARK(BM_DealtTableFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
