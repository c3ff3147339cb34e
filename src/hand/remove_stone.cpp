/*
 * Pops stones off the end of a hand until the wanted count is left: 15 stones trimmed to 14 lose
 * the last one.
 */
#include "hand/remove_stone.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {

bool RemoveStone::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void RemoveStone::RemoveIt(int plyr, int stonesCnt) {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    if (plyr < 1 || plyr > 4) return;
    StoneList& hand = plyr == 1 ? table.player1istaka : table.playerIstaka(plyr);
    while (hand.Count() > stonesCnt) {
      Stone* last = hand[hand.Count() - 1];
      // The check keeps the pile from listing one stone twice.
      if (!GetCount(table.stones, last)) table.stones.Add(last);
      hand.RemoveAt(hand.Count() - 1);
    }
  });
}

}  // namespace okey
