// Frames a second of the headless engine with a full table's worth of
// moving stones: 106 objects, each with a looping move tween and a routine
// that wakes up several times a second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr int kStones = 106;
constexpr int kScene = 2;

// Keeps one stone busy in both ways the engine drives work over time, a tween and a coroutine. The
// counter is held by reference, so it must outlive the component.
class Wanderer : public platform::Component {
 public:
  explicit Wanderer(long& wakeUps) : wakeUps_(wakeUps) {}

  void Start() override {
    // The tween's target is relative to where the stone stands now, so the position must be set
    // before Start runs, as BuildTable does.
    const platform::Vector3 start = transform().position();
    platform::MoveTo(transform(), {start.x + 3.0f, start.y + 1.0f, start.z}, 0.7f)
        ->SetLoops(-1, platform::LoopType::Yoyo);
    StartCoroutine(Tick());
  }

 private:
  platform::Routine Tick() {
    for (;;) {
      co_await platform::Wait{0.1f};
      ++wakeUps_;
    }
  }

  long& wakeUps_;
};

void BuildTable(platform::Scene& scene, long& wakeUps) {
  for (int i = 0; i < kStones; ++i) {
    platform::GameObject& stone = scene.CreateObject("stone" + std::to_string(i));
    // Fifteen stones to a row: stone 37 lands at column 7, row 2, and stone 105 stands alone in
    // row 7.
    stone.transform().SetPosition({static_cast<float>(i % 15), static_cast<float>(i / 15), 0.0f});
    stone.AddComponent<Wanderer>(wakeUps);
  }
}

void BM_EngineFrames(benchmark::State& state) {
  // Declared before the engine because the scene's components keep a reference to it until the
  // engine goes.
  long wakeUps = 0;
  platform::Engine engine(1);
  engine.RegisterScene(kScene, [&wakeUps](platform::Scene& scene) { BuildTable(scene, wakeUps); });
  engine.LoadScene(kScene);
  platform::HeadlessRunner runner(engine);
  for (auto _ : state) {
    runner.Step(1);
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
  // A plain total, not a rate: it grows with the number of iterations the run took.
  state.counters["wake_ups"] = static_cast<double>(wakeUps);
}
BENCHMARK(BM_EngineFrames);

}  // namespace

BENCHMARK_MAIN();
