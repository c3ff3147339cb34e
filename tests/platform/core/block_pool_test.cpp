#include "platform/core/block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform::testing {
namespace {

// A size no tween has, so that only this file's blocks are in its pool.
constexpr std::size_t kBlockSize = 1000;
using Pool = BlockPool<kBlockSize>;

// More blocks than the pool first makes room for, given back and taken
// again: every block comes back once, and no block is given out twice.
TEST(BlockPoolTest, BlocksGivenBackAreGivenOutAgainEachOnce) {
  constexpr int kBlocks = 150;
  std::set<void*> first;
  for (int i = 0; i < kBlocks; ++i) {
    void* block = Pool::Take();
    std::memset(block, i, kBlockSize);
    EXPECT_TRUE(first.insert(block).second);
  }
  for (void* block : first) Pool::GiveBack(block);
  std::set<void*> again;
  for (int i = 0; i < kBlocks; ++i) EXPECT_TRUE(again.insert(Pool::Take()).second);
  EXPECT_EQ(again, first);
  for (void* block : again) Pool::GiveBack(block);
}

// Shared objects of several sizes, made and dropped in turns, each keep
// their own values while others come and go.
TEST(BlockPoolTest, PooledObjectsOfSeveralSizesKeepTheirValues) {
  struct Small {
    int value;
  };
  struct Large {
    double values[12];
  };
  std::vector<std::shared_ptr<Small>> smalls;
  std::vector<std::shared_ptr<Large>> larges;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 40; ++i) {
      smalls.push_back(MakePooled<Small>(Small{round * 100 + i}));
      Large large{};
      large.values[11] = round * 100 + i;
      larges.push_back(MakePooled<Large>(large));
    }
    // Every other one dropped, so the next round reuses their blocks.
    for (std::size_t i = 0; i < smalls.size(); i += 2) {
      smalls[i].reset();
      larges[i].reset();
    }
    std::erase(smalls, nullptr);
    std::erase(larges, nullptr);
  }
  std::set<int> seen;
  for (std::size_t i = 0; i < smalls.size(); ++i) {
    EXPECT_EQ(smalls[i]->value, static_cast<int>(larges[i]->values[11]));
    EXPECT_TRUE(seen.insert(smalls[i]->value).second);
  }
  EXPECT_EQ(seen.size(), 35u);
}

// A block kept for reuse is poisoned, so that a use after its release is
// caught as it would be without the pool; given out again, it is not.
TEST(BlockPoolTest, AKeptBlockIsPoisonedUnderTheAddressSanitizer) {
#if defined(__SANITIZE_ADDRESS__)
  void* block = Pool::Take();
  EXPECT_FALSE(__asan_region_is_poisoned(block, kBlockSize));
  Pool::GiveBack(block);
  EXPECT_TRUE(__asan_address_is_poisoned(block));
  EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(block) + kBlockSize - 1));
  void* again = Pool::Take();
  EXPECT_EQ(again, block);
  EXPECT_FALSE(__asan_region_is_poisoned(again, kBlockSize));
  Pool::GiveBack(again);
#else
  GTEST_SKIP() << "built without the address sanitizer";
#endif
}

}  // namespace
}  // namespace platform::testing
