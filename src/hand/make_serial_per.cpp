#include "hand/make_serial_per.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {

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
      if (!meld.Empty()) table.rpLst.Add(run);
    }
  });
}

}  // namespace okey
