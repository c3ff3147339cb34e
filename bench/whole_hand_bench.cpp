#include <benchmark/benchmark.h>

#include "app/simulation/headless_play.h"

namespace {

// Whole hands headless, all four seats playing: the three computer seats
// themselves, the human's seat by the built-in touch driver, every frame
// that matters played. Each iteration starts its own table and plays the
// argument's number of hands back to back, as the soak does.
void RunHands(benchmark::State& state, okey::TableChecks checks) {
  std::uint64_t seed = 1;
  const int hands = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const nlohmann::json report = okey::HeadlessSoak(seed++, hands, checks);
    if (report["unended"] != 0 || !report["violations"].empty() || !report["errors"].empty()) {
      state.SkipWithError("a hand broke the table's rules or did not end");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * hands);
  state.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * hands), benchmark::Counter::kIsRate);
}

// The hands as the game plays them.
void BM_WholeHandsPlayed(benchmark::State& state) { RunHands(state, okey::TableChecks::Unwatched); }
BENCHMARK(BM_WholeHandsPlayed)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

// The soak's run: the same hands with the table watch's every-frame
// following and its full check of the table after every turn.
void BM_WholeHandsChecked(benchmark::State& state) { RunHands(state, okey::TableChecks::Watched); }
BENCHMARK(BM_WholeHandsChecked)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
