#include "hand/take_random_per.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"

namespace okey {

void TakeRandomPer::TakeIt(StoneList& lst) {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    if (table.rpLst.Empty()) return;
    // A fresh generator for every draw, apart from the global one.
    platform::SystemRandom generator;
    randIndex = generator.Next(table.rpLst.Count());
    perNum = table.rpLst[randIndex];
    removeIndex = table.rpLst.IndexOf(perNum);
    table.rpLst.RemoveAt(removeIndex);
    StoneList& meld = table.rp[perNum];
    // The human's list grows by a meld at a time: only the stones it may
    // already hold are looked for in it.
    held_.NewRound();
    held_.MarkAll(lst);
    for (Stone* stone : meld) held_.AddOnce(lst, stone, cnt);
    meld.Clear();
  });
}

}  // namespace okey
