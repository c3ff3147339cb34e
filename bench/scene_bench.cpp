// Builds of the game's table scene a second: every object, component and
// wiring the window and the headless runs make before their first frame,
// and once per run of whole hands.
#include <benchmark/benchmark.h>

#include "platform/core/scene.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"

namespace {

void BM_BuildGameScene(benchmark::State& state) {
  for (auto _ : state) {
    platform::Scene scene(okey::kTableSceneIndex);
    okey::BuildGameScene(scene);
    benchmark::DoNotOptimize(scene.objects().size());
  }
  state.counters["builds_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildGameScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
