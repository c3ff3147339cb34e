#include "hand/share_out_mode_hard.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

bool ShareOutModeHard::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void ShareOutModeHard::ShareOutIt(StoneList& lst, int stoneCnt) {
  platform::Guard([&] {
    StoneList& pile = The(StoneManager::stoneManager).stones;
    held_.NewRound();
    held_.MarkAll(lst);
    // The stones taken leave the pile's front in one erase at the end rather
    // than each shifting the whole pile.
    int taken = 0;
    while (lst.Count() < stoneCnt) {
      if (taken == pile.Count()) {
        // Run dry: the pile is left empty and reading its front fails below.
        pile.RemoveRange(0, taken);
        taken = 0;
      }
      Stone* front = pile[taken];
      if (held_.MaybeHeld(*front)) {
        if (!GetCount(lst, front)) lst.Add(front);
      } else {
        // What the count of a stone the hand does not hold says.
        cnt = 0;
        lst.Add(front);
        held_.Mark(*front);
      }
      ++taken;
    }
    pile.RemoveRange(0, taken);
  });
}

}  // namespace okey
