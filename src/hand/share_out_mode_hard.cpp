#include "hand/share_out_mode_hard.h"

#include <algorithm>

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

bool ShareOutModeHard::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void ShareOutModeHard::MakeRoomFor(std::size_t id) { heldInRound_.resize(id + 1, 0); }

void ShareOutModeHard::ShareOutIt(StoneList& lst, int stoneCnt) {
  platform::Guard([&] {
    StoneList& pile = The(StoneManager::stoneManager).stones;
    if (++round_ == 0) {
      std::fill(heldInRound_.begin(), heldInRound_.end(), 0);
      round_ = 1;
    }
    for (const Stone* stone : lst) MarkHeld(*stone);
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
      if (MaybeHeld(*front)) {
        if (!GetCount(lst, front)) lst.Add(front);
      } else {
        // What the count of a stone the hand does not hold says.
        cnt = 0;
        lst.Add(front);
        MarkHeld(*front);
      }
      ++taken;
    }
    pile.RemoveRange(0, taken);
  });
}

}  // namespace okey
