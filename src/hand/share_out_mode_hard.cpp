#include "hand/share_out_mode_hard.h"

#include <algorithm>
#include <span>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

void ShareOutModeHard::ShareOutIt(StoneList& lst, int stoneCnt) {
  platform::Guard([&] {
    StoneList& pile = The(StoneManager::stoneManager).stones;
    held_.NewRound();
    held_.MarkAll(lst);
    // The stones taken leave the pile's front in one erase at the end rather
    // than each shifting the whole pile. As many as the hand lacks are dealt
    // in one step: each stone it holds already, passed over, asks for one
    // more in the next.
    int taken = 0;
    while (lst.Count() < stoneCnt) {
      if (taken == pile.Count()) {
        // Run dry: the pile is left empty and reading its front fails.
        pile.RemoveRange(0, taken);
        taken = 0;
        static_cast<void>(pile[taken]);
      }
      const int dealt = std::min(stoneCnt - lst.Count(), pile.Count() - taken);
      const std::span<Stone* const> front(pile.begin() + taken, static_cast<std::size_t>(dealt));
      held_.AddEachOnce(lst, front, cnt);
      taken += dealt;
    }
    pile.RemoveRange(0, taken);
  });
}

}  // namespace okey
