#include "hand/make_serial_per.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {

bool MakeSerialPer::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void MakeSerialPer::MakeIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    platform::Generator& random = platform::Random::generator();
    cnt = 0;
    cnt1 = 0;
    rnd = 0;
    forrnd = 0;
    const auto pools = ColourPools(table);
    for (int run = 1; run <= 8; ++run) {
      StoneList& pool = *pools[static_cast<std::size_t>(run - 1)];
      StoneList& meld = table.rp[run];
      // Length first, then start: the order of the draws is part of a seed's deal.
      forrnd = random.Range(3, 7);
      rnd = random.Range(0, 10);
      cnt1 = 0;
      std::array<int, kLongestRun> firsts;
      if (forrnd <= kLongestRun && pool.Count() <= kMostPlaces && FindFirstOfEach(pool, rnd, forrnd, firsts)) {
        TakeFirsts(pool, meld, firsts);
      } else {
        TakeStoneByStone(pool, meld);
      }
      if (!meld.Empty()) table.rpLst.Add(run);
    }
  });
}

bool MakeSerialPer::FindFirstOfEach(const StoneList& pool, int low, int count, std::array<int, kLongestRun>& firsts) {
  firsts.fill(-1);
  int found = 0;
  int at = 0;
  // Once every number is found the search stone by stone would read no
  // further stone either.
  for (auto stone = pool.begin(); stone != pool.end() && found < count; ++stone, ++at) {
    const std::optional<int> number = (*stone)->name.number();
    if (!number) return false;
    const int offset = *number - low;
    if (offset >= 0 && offset < count && firsts[static_cast<std::size_t>(offset)] < 0) {
      firsts[static_cast<std::size_t>(offset)] = at;
      ++found;
    }
  }
  return true;
}

void MakeSerialPer::TakeFirsts(StoneList& pool, StoneList& meld, const std::array<int, kLongestRun>& firsts) {
  // The run's numbers differ, so taking one number's stone changes no other
  // number's first stone: the pool closes up over the stones taken in one
  // pass at the end, and every place found stays right until then.
  // The places found are all different stones, so a run that starts empty
  // can hold none of them: looking for each in it would find nothing, and
  // only the count that the look leaves behind is set.
  const bool startsEmpty = meld.Empty();
  std::uint64_t taken = 0;
  for (int i = 0; i < forrnd; ++i) {
    const int at = firsts[static_cast<std::size_t>(i)];
    if (at < 0) continue;
    Stone* stone = pool[at];
    if (startsEmpty) {
      cnt = 0;
    } else if (GetCount(meld, stone)) {
      continue;
    }
    meld.Add(stone);
    taken |= std::uint64_t{1} << at;
    ++cnt1;
  }
  if (taken == 0) return;
  // The stones before the first one taken stay where they are.
  int kept = std::countr_zero(taken);
  // A pool in number order gives up its run's stones side by side: they
  // leave it in one erase.
  const std::uint64_t block = taken >> kept;
  if ((block & (block + 1)) == 0) {
    // A block of ones counts as its trailing ones, one instruction where a
    // count of all set bits is a library call on this target.
    pool.RemoveRange(kept, std::countr_one(block));
    return;
  }
  const auto stones = pool.begin();
  for (int at = kept + 1; at < pool.Count(); ++at) {
    if ((taken >> at & 1u) == 0) stones[kept++] = stones[at];
  }
  pool.RemoveRange(kept, pool.Count() - kept);
}

void MakeSerialPer::TakeStoneByStone(StoneList& pool, StoneList& meld) {
  for (int i = 0; i < forrnd && cnt1 != forrnd; ++i) {
    for (int at = 0; at < pool.Count(); ++at) {
      Stone* stone = pool[at];
      if (StoneNumber(*stone) != rnd + i) continue;
      if (!GetCount(meld, stone)) {
        meld.Add(stone);
        pool.RemoveAt(at);
        ++cnt1;
      }
      break;
    }
  }
}

}  // namespace okey
