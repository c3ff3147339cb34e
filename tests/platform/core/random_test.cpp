/*
 * Checks the ranges, the repeatability and the separation of the random streams. Random::Range
 * draws from a global stream that constructing an Engine or calling InitState restarts, a
 * Generator carries a stream of its own, and SystemRandom must leave the global one alone. Int
 * ranges leave out their upper bound, while float ranges may return both ends. Several tests
 * compare exact sequences, so an extra draw before or between the compared ones breaks them.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 3);
    seen.insert(r);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives its first argument instead of failing: (4, 4) gives 4 and (9,
  // 2) gives 9.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(9, 2), 9);
  EXPECT_EQ(Random::Range(5, 6), 5);
}

// The span from INT_MIN to INT_MAX is 2^32 - 1, which overflows an int if the width is computed as
// one.
TEST_F(RandomTest, IntRangeCoversTheWholeIntSpan) {
  for (int i = 0; i < 100; ++i) {
    const int r = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(r, INT_MAX);
  }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
  struct Bounds {
    float min;
    float max;
  };
  // Near 1000 neighbouring floats lie about 0.00006 apart, so rounding in a narrow range there can
  // easily step past an end. Equal ends must give that value.
  const Bounds cases[] = {{0.1f, 0.7f}, {0.2f, 0.3f}, {-1.0f, 1.0f}, {1000.1f, 1000.2f}, {0.5f, 0.5f}};
  for (const Bounds& b : cases) {
    for (int i = 0; i < 20000; ++i) {
      const float r = Random::Range(b.min, b.max);
      ASSERT_GE(r, b.min) << b.min << ".." << b.max;
      ASSERT_LE(r, b.max) << b.min << ".." << b.max;
    }
  }
}

TEST(FloatInRangeTest, TheLowestAndHighestDrawsGiveExactlyTheEnds) {
  struct Bounds {
    float min;
    float max;
  };
  const Bounds cases[] = {{0.2f, 0.7f}, {0.1f, 0.3f}, {-1.0f, 1.0f}, {1e-8f, 1.0f}, {1000.1f, 1000.2f}};
  for (const Bounds& b : cases) {
    EXPECT_EQ(FloatInRange(0u, b.min, b.max), b.min) << b.min << ".." << b.max;
    // The raw draw 0xFF must still give the lower end, just as 0 does.
    EXPECT_EQ(FloatInRange(0xFFu, b.min, b.max), b.min) << "below one step";
    EXPECT_EQ(FloatInRange(0xFFFFFFFFu, b.min, b.max), b.max) << b.min << ".." << b.max;
    // One step short of the top never rounds past the upper end.
    const float belowTop = FloatInRange(0xFFFFFEFFu, b.min, b.max);
    EXPECT_GE(belowTop, b.min);
    EXPECT_LE(belowTop, b.max);
  }
}

TEST_F(RandomTest, AFloatRangeOfOneStepGivesBothEnds) {
  const float low = 1.0f;
  // No float lies between the two ends, so the set must hold exactly these two.
  const float high = std::nextafter(low, 2.0f);
  std::set<float> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(low, high));
  EXPECT_EQ(seen, (std::set<float>{low, high}));
}

TEST(GeneratorTest, TheSameSeedGivesTheSameSequence) {
  Generator a(42);
  Generator b(42);
  Generator c(43);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 50; ++i) {
    fromA.push_back(a.Range(0, 106));
    fromB.push_back(b.Range(0, 106));
    fromC.push_back(c.Range(0, 106));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);

  a.Seed(42);
  EXPECT_EQ(a.Range(0, 106), fromA[0]);
}

// Saved matches, scripted tests and recorded documents replay from a seed:
// the draws of a seed are part of what the game keeps. A range of 2^31 + 1
// values draws again nearly every other time, so it pins the redraws too.
TEST(GeneratorTest, TheDrawsOfASeedStayAsTheyWere) {
  // One generator serves all the calls below, so the lists are consecutive parts of one stream and
  // their order matters. The last call repeats the first range: if the calls between used up
  // another number of raw draws, its values would shift.
  Generator generator(42);
  auto draws = [&](int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.Range(min, max));
    return values;
  };
  EXPECT_EQ(draws(8, 0, 106), (std::vector<int>{44, 90, 85, 14, 3, 12, 49, 13}));
  EXPECT_EQ(draws(8, -1, INT_MAX), (std::vector<int>{1420120137, 780992768, 1014648288, 1150495105, 1313420955,
                                                      118708474, 714601155, 1600601732}));
  EXPECT_EQ(draws(4, INT_MIN, INT_MAX), (std::vector<int>{53053823, -713099705, 478031441, -636513217}));
  EXPECT_EQ(draws(4, 0, 106), (std::vector<int>{23, 6, 54, 14}));
}

TEST(GeneratorTest, EngineSeedAndInitStateRestartTheGlobalSequence) {
  std::vector<int> first;
  {
    Engine engine(11);
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  }
  Engine engine(11);
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(Random::Range(0, 1000));
  EXPECT_EQ(first, second);

  Random::InitState(11);
  EXPECT_EQ(Random::Range(0, 1000), first[0]);
}

TEST_F(RandomTest, SystemRandomDoesNotDisturbTheGlobalStream) {
  // The ten draws made after the inner engine has gone must equal the first ten of seed 7. The
  // fixture therefore has to leave the global stream at the start of that sequence.
  std::vector<int> plain;
  {
    Engine reference(7);
    for (int i = 0; i < 10; ++i) plain.push_back(Random::Range(0, 1000));
  }
  std::vector<int> interleaved;
  std::vector<int> fresh;
  for (int i = 0; i < 10; ++i) {
    SystemRandom draw;
    fresh.push_back(draw.Next(1000));
    interleaved.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(interleaved, plain);
  // Each new generator is a new stream, not a restart of the same one.
  EXPECT_NE(std::set<int>(fresh.begin(), fresh.end()).size(), 1u);

  SystemRandom bounded;
  for (int i = 0; i < 200; ++i) {
    const int r = bounded.Next(3, 5);
    ASSERT_GE(r, 3);
    ASSERT_LT(r, 5);
  }
}

TEST(GeneratorTest, SystemRandomDrawsRepeatWithTheEngineSeed) {
  // Each call builds a new engine and a new SystemRandom per value, so the values may not depend
  // on how many generators earlier engines made.
  auto draws = [] {
    Engine engine(5);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(SystemRandom().Next(100));
    return values;
  };
  EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace platform::testing
