#pragma once

#include <cstdint>
#include <limits>

namespace platform {

// A small, portable generator (xoshiro128**) so that one seed plays the same
// match on every machine and compiler.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // Inline, as a shuffle draws once for every stone: its loop then keeps
  // the state at hand.
  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
  }
  // min <= r < max; min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    // At most 2^32 - 1 values.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    constexpr std::uint32_t kTopDraw = std::numeric_limits<std::uint32_t>::max();
    // Rejection keeps every value equally likely: the top 2^32 mod span
    // draws would make the lowest values likelier and are drawn again. They
    // lie within the top `span` draws, so the exact count, a division, is
    // only worked out for those.
    std::uint32_t draw = Next();
    if (draw > kTopDraw - span) {
      const std::uint32_t unfair = (0u - span) % span;
      while (draw > kTopDraw - unfair) draw = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
  }
  // min <= r <= max.
  float Range(float min, float max);

 private:
  static constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::uint32_t s_[4] = {};
};

// Where a draw lands in [min, max]: the top 24 bits of `draw` over 2^24 - 1
// steps, so the lowest draw gives `min` and the highest gives `max`.
float FloatInRange(std::uint32_t draw, float min, float max);

// The engine's global generator, used for shuffles, ready-made melds and
// animation times.
struct Random {
  // The generator itself, for a loop of many draws.
  static Generator& generator();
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
  // 0 <= r < max. Inline, as most of these generators make a single draw.
  int Next(int max) { return generator_.Range(0, max); }
  // min <= r < max.
  int Next(int min, int max) { return generator_.Range(min, max); }

 private:
  Generator generator_;
};

}  // namespace platform
