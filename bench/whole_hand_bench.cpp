#include <benchmark/benchmark.h>

#include "app/simulation/headless_play.h"

namespace {

// Whole hands headless, as the soak plays them: the three computer seats
// and the human's seat by touches, every frame that matters played, the
// table checked after every turn. Each iteration starts its own table.
void BM_WholeHands(benchmark::State& state) {
  std::uint64_t seed = 1;
  const int hands = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const nlohmann::json report = okey::HeadlessSoak(seed++, hands);
    if (report["unended"] != 0 || !report["violations"].empty() || !report["errors"].empty()) {
      state.SkipWithError("a hand broke the table's rules or did not end");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * hands);
  state.counters["hands_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHands)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
