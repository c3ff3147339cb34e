#include "platform/core/random.h"

#include <limits>

#include "platform/core/engine.h"

namespace platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Generator::Seed(std::uint64_t seed) {
  std::uint64_t state = seed;
  const std::uint64_t a = SplitMix(state);
  const std::uint64_t b = SplitMix(state);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32) | 1u;
}

std::uint32_t Generator::Next() {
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

int Generator::Range(int min, int max) {
  if (max <= min) return min;
  // At most 2^32 - 1 values.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  constexpr std::uint32_t kTopDraw = std::numeric_limits<std::uint32_t>::max();
  // Rejection keeps every value equally likely: the top 2^32 mod span draws
  // would make the lowest values likelier and are drawn again. They lie
  // within the top `span` draws, so the exact count, a division, is only
  // worked out for those.
  std::uint32_t draw = Next();
  if (draw > kTopDraw - span) {
    const std::uint32_t unfair = (0u - span) % span;
    while (draw > kTopDraw - unfair) draw = Next();
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float FloatInRange(std::uint32_t draw, float min, float max) {
  const float unit = static_cast<float>(draw >> 8) / 16777215.0f;
  // The top draw returns `max` itself, whatever the rounding of the sum.
  return unit >= 1.0f ? max : min + (max - min) * unit;
}

float Generator::Range(float min, float max) { return FloatInRange(Next(), min, max); }

int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }

SystemRandom::SystemRandom() : generator_(Engine::Current().NextFreshSeed()) {}

int SystemRandom::Next(int max) { return generator_.Range(0, max); }
int SystemRandom::Next(int min, int max) { return generator_.Range(min, max); }

}  // namespace platform
