#include "table/divid_into_colors.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {

void DividIntoColors::DividIntoColorsIt(StoneList& lst) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    sm.redStones.Clear();
    sm.yellowStones.Clear();
    sm.blueStones.Clear();
    sm.blackStones.Clear();
    sm.okStones.Clear();
    for (Stone* stone : lst) {
      const std::string& tag = stone->tag;
      if (tag == kRed) {
        sm.redStones.Add(stone);
      } else if (tag == kYellow) {
        sm.yellowStones.Add(stone);
      } else if (tag == kBlue) {
        sm.blueStones.Add(stone);
      } else if (tag == kBlack) {
        sm.blackStones.Add(stone);
      } else if (tag == kOk) {
        sm.okStones.Add(stone);
      }
    }
    lst.Clear();
  });
}

}  // namespace okey
