#include "hand/share_out_mode_hard.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

bool ShareOutModeHard::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void ShareOutModeHard::ShareOutIt(StoneList& lst, int stoneCnt) {
  platform::Guard([&] {
    StoneList& pile = The(StoneManager::stoneManager).stones;
    while (lst.Count() < stoneCnt) {
      Stone* front = pile[0];
      if (!GetCount(lst, front)) lst.Add(front);
      pile.RemoveAt(0);
    }
  });
}

}  // namespace okey
