#include "platform/core/scene_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {
namespace {

struct Taken {
  std::uintptr_t at;
  std::size_t size;
  // A take of nothing still holds a place of its own.
  std::size_t room;
  unsigned char fill;
};

// Takes of every size, nothing and more than a block included, at every
// alignment, in many fresh memories, so that takes often meet a block's
// end: each is aligned, none overlaps another, and each keeps what was
// written into it while the others are taken and written.
TEST(SceneMemoryTest, TakesAreAlignedApartAndKeepTheirBytes) {
  std::mt19937 random(29);
  for (int round = 0; round < 300; ++round) {
    SceneMemory memory(64);
    std::vector<Taken> taken;
    for (int i = 0; i < 40; ++i) {
      const std::size_t alignment = std::size_t{1} << std::uniform_int_distribution<int>(0, 6)(random);
      const int kind = std::uniform_int_distribution<int>(0, 19)(random);
      const std::size_t size = kind == 0   ? 0
                               : kind == 1 ? std::uniform_int_distribution<std::size_t>(100, 700)(random)
                                           : std::uniform_int_distribution<std::size_t>(1, 48)(random);
      void* place = memory.Take(size, alignment);
      const auto at = reinterpret_cast<std::uintptr_t>(place);
      ASSERT_EQ(at % alignment, 0u) << "round " << round << " take " << i;
      const auto fill = static_cast<unsigned char>(i);
      std::memset(place, fill, size);
      taken.push_back({at, size, std::max<std::size_t>(size, 1), fill});
    }
    std::sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) { return a.at < b.at; });
    for (std::size_t i = 1; i < taken.size(); ++i) {
      ASSERT_GE(taken[i].at, taken[i - 1].at + taken[i - 1].room) << "round " << round;
    }
    for (const Taken& t : taken) {
      const auto* bytes = reinterpret_cast<const unsigned char*>(t.at);
      ASSERT_TRUE(std::all_of(bytes, bytes + t.size, [&](unsigned char b) { return b == t.fill; })) << round;
    }
  }
}

// The lists kept in a scene's memory grow through it like any resource's.
TEST(SceneMemoryTest, ServesListsThatGrow) {
  SceneMemory memory(64);
  std::pmr::vector<std::pmr::string> names(&memory);
  for (int i = 0; i < 500; ++i) names.emplace_back("a name long enough to need room " + std::to_string(i));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(std::string_view(names[i]), "a name long enough to need room " + std::to_string(i));
  }
  EXPECT_TRUE(memory.is_equal(memory));
  SceneMemory other(64);
  EXPECT_FALSE(memory.is_equal(other));
}

// A scene's blocks are kept when it goes, and the next scene takes them
// again, the smallest that holds each of its blocks: a build after a build
// finds its memory already there, and a very large block is let go.
TEST(SceneMemoryTest, TheNextSceneTakesTheBlocksTheLastOneLeft) {
  // The spares are the whole program's: blocks of a megabyte and more are
  // larger than any the other cases leave, so that only this case's own
  // blocks fit its takes, whichever cases ran before it.
  constexpr std::size_t kFirstTake = std::size_t{1} << 20;
  const std::size_t before = SceneMemory::SpareBytes();
  std::vector<std::uintptr_t> firstBlocks;
  {
    SceneMemory memory(1111);
    for (int i = 0; i < 3; ++i) firstBlocks.push_back(reinterpret_cast<std::uintptr_t>(memory.Take(kFirstTake << i, 8)));
  }
  const std::size_t left = SceneMemory::SpareBytes();
  EXPECT_GT(left, before);
  {
    SceneMemory memory(1111);
    for (int i = 0; i < 3; ++i) {
      const auto at = reinterpret_cast<std::uintptr_t>(memory.Take(kFirstTake << i, 8));
      EXPECT_EQ(at, firstBlocks[static_cast<std::size_t>(i)]) << "block " << i;
      std::memset(reinterpret_cast<void*>(at), 0, kFirstTake << i);
    }
    EXPECT_EQ(SceneMemory::SpareBytes(), before);
  }
  EXPECT_EQ(SceneMemory::SpareBytes(), left);
  {
    SceneMemory memory(1111);
    memory.Take(64 * 1024 * 1024, 8);
  }
  EXPECT_EQ(SceneMemory::SpareBytes(), left) << "a block beyond what is kept";
}

}  // namespace
}  // namespace platform::testing
