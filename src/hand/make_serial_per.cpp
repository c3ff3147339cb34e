#include "hand/make_serial_per.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {
namespace {

// Where the first stone of each number lies in `pool`; nothing when a stone
// reads as no number, which only the stone-by-stone search may meet.
std::optional<MakeSerialPer::FirstPlaces> FirstPlacesIn(const StoneList& pool) {
  MakeSerialPer::FirstPlaces first;
  first.fill(-1);
  for (int at = pool.Count() - 1; at >= 0; --at) {
    const std::optional<int> number = pool[at]->name.number();
    if (!number) return std::nullopt;
    if (*number >= 1 && *number <= MakeSerialPer::kHighestNumber) first[static_cast<std::size_t>(*number)] = at;
  }
  return first;
}

}  // namespace

bool MakeSerialPer::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void MakeSerialPer::MakeIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    cnt = 0;
    cnt1 = 0;
    rnd = 0;
    forrnd = 0;
    const auto pools = ColourPools(table);
    for (int run = 1; run <= 8; ++run) {
      StoneList& pool = *pools[static_cast<std::size_t>(run - 1)];
      StoneList& meld = table.rp[run];
      // Length first, then start: the order of the draws is part of a seed's deal.
      forrnd = platform::Random::Range(3, 7);
      rnd = platform::Random::Range(0, 10);
      cnt1 = 0;
      if (const std::optional<FirstPlaces> first = FirstPlacesIn(pool)) {
        TakeRun(pool, meld, *first);
      } else {
        TakeRunStoneByStone(pool, meld);
      }
      if (!meld.Empty()) table.rpLst.Add(run);
    }
  });
}

// The run's stones are the first of each number in the pool, whatever was
// taken before them, so they are all found from one look at the pool and
// leave it together.
void MakeSerialPer::TakeRun(StoneList& pool, StoneList& meld, const FirstPlaces& first) {
  // At most one stone of each number.
  FirstPlaces takenAt{};
  std::size_t taken = 0;
  for (int i = 0; i < forrnd && cnt1 != forrnd; ++i) {
    const int number = rnd + i;
    if (number < 1 || number > kHighestNumber) continue;
    const int at = first[static_cast<std::size_t>(number)];
    if (at < 0) continue;
    Stone* stone = pool[at];
    if (!GetCount(meld, stone)) {
      meld.Add(stone);
      takenAt[taken++] = at;
      ++cnt1;
    }
  }
  std::sort(takenAt.begin(), takenAt.begin() + static_cast<std::ptrdiff_t>(taken), std::greater<int>());
  for (std::size_t k = 0; k < taken; ++k) pool.RemoveAt(takenAt[k]);
}

void MakeSerialPer::TakeRunStoneByStone(StoneList& pool, StoneList& meld) {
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
