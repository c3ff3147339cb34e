#pragma once

#include <cstdint>

namespace platform {

// A small, portable generator (xoshiro128**) so that one seed plays the same
// match on every machine and compiler.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t Next();
  // min <= r < max; min when the range is empty.
  int Range(int min, int max);
  // min <= r <= max.
  float Range(float min, float max);

 private:
  std::uint32_t s_[4] = {};
};

// Where a draw lands in [min, max]: the top 24 bits of `draw` over 2^24 - 1
// steps, so the lowest draw gives `min` and the highest gives `max`.
float FloatInRange(std::uint32_t draw, float min, float max);

// The engine's global generator, used for shuffles, ready-made melds and
// animation times.
struct Random {
  static int Range(int min, int max);
  static float Range(float min, float max);
  static void InitState(std::uint64_t seed);
};

// A fresh generator of its own, as the language library's `new Random()`
// would be. Each one is seeded from the engine's seed and a running count,
// so the same seed gives the same draws without disturbing the global
// generator's sequence.
class SystemRandom {
 public:
  SystemRandom();
  // 0 <= r < max.
  int Next(int max);
  // min <= r < max.
  int Next(int min, int max);

 private:
  Generator generator_;
};

}  // namespace platform
