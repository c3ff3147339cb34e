/*
 * Spreads one 64-bit seed over the generator's four state words and maps draws to floats; Random
 * shares the current engine's generator, while SystemRandom seeds its own.
 */
#include "platform/core/random.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
  // Advances the caller's state, so the second call in Seed yields a different value.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void Generator::Seed(std::uint64_t seed) {
  std::uint64_t state = seed;
  const std::uint64_t a = SplitMix(state);
  const std::uint64_t b = SplitMix(state);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  // The forced bit keeps the state from being all zero, where Next would return 0 forever.
  s_[3] = static_cast<std::uint32_t>(b >> 32) | 1u;
}

float FloatInRange(std::uint32_t draw, float min, float max) {
  // A float holds 24-bit integers exactly, so draws below 256 give exactly 0.
  const float unit = static_cast<float>(draw >> 8) / 16777215.0f;
  // The top draw returns `max` itself, whatever the rounding of the sum.
  return unit >= 1.0f ? max : min + (max - min) * unit;
}

float Generator::Range(float min, float max) { return FloatInRange(Next(), min, max); }

Generator& Random::generator() { return Engine::Current().random(); }
int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }

SystemRandom::SystemRandom() : generator_(Engine::Current().NextFreshSeed()) {}

}  // namespace platform
