#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "hand/distribute_stones.h"
#include "hand/start_the_game.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "table/stone_manager.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"

namespace {

// What a deal cannot be faster than: shuffling 106 stones and sorting them
// by colour and number, timed in the same run so the ratio holds on a
// loaded machine.
double BaselineSeconds() {
  std::vector<int> stones(106);
  for (int i = 0; i < 106; ++i) stones[static_cast<std::size_t>(i)] = i;
  std::mt19937 random(1);
  constexpr int kRounds = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round) {
    std::shuffle(stones.begin(), stones.end(), random);
    std::stable_sort(stones.begin(), stones.end(),
                     [](int a, int b) { return a % 53 / 13 != b % 53 / 13 ? a % 53 / 13 < b % 53 / 13 : a % 13 < b % 13; });
    benchmark::DoNotOptimize(stones.data());
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / kRounds;
}

// Deals per second on one core: the slot and table resets, the deal with
// the computer seats' arranging, and the presentation's immediate part.
void BM_Deal(benchmark::State& state) {
  platform::RecordingErrorSink errors;
  platform::ErrorSink* previous = platform::SetErrorSink(&errors);
  platform::MemoryPreferences store;
  platform::PlayerPrefs::Install(&store);
  {
    platform::Engine engine(static_cast<std::uint64_t>(state.range(0)));
    okey::RegisterGameScenes(engine);
    engine.LoadScene(okey::kTableSceneIndex);
    engine.activeScene()->StartPending();
    okey::StartTheGame& controller = *okey::StartTheGame::startTheGame;
    controller.distributor = 4;
    for (auto _ : state) {
      okey::WayPoints::wayPoints->ResetWayPoints();
      okey::WayPoints::wayPoints->ResetWayRowPoints();
      okey::StoneManagerReset::stoneManagerReset->ResetIt();
      controller.stoneManagerstart.StartIt();
      // The presentation's waiting routines and the indicator's flight
      // belong to a hand that is never played here.
      okey::DistributeStones::distributeStones->StopAllCoroutines();
      platform::KillAllTweens();
      benchmark::DoNotOptimize(okey::StoneManager::stoneManager->stones.Count());
    }
  }
  platform::PlayerPrefs::Install(nullptr);
  platform::SetErrorSink(previous);
  if (!errors.reports.empty()) state.SkipWithError(errors.reports.front().c_str());
  state.counters["deals_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Seconds per deal over seconds per baseline round.
  state.counters["baseline_ratio"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * BaselineSeconds(),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Deal)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
