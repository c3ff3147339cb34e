/*
 * Gathers the stones of the `rp` lists, then those of the colour pools, into the pile.
 */
#include "hand/add_stons.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

void AddStons::AddIt() {
  platform::Guard([] {
    StoneManager& table = The(StoneManager::stoneManager);
    auto gather = [&](StoneList& from) {
      table.stones.AddRange(from);
      // Emptied so that no stone stays listed both here and in the pile.
      from.Clear();
    };
    for (StoneList& meld : table.rp) gather(meld);
    for (StoneList* pool : ColourPools(table)) gather(*pool);
  });
}

}  // namespace okey
