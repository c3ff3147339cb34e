#include "hand/share_out_mode_hard.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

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
      held_.AddOnce(lst, pile[taken], cnt);
      ++taken;
    }
    pile.RemoveRange(0, taken);
  });
}

}  // namespace okey
