#include "table/divid_into_colors.h"

#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr std::size_t LengthOf(const char* tag) { return std::string_view(tag).size(); }
static_assert(LengthOf(kRed) == 3 && LengthOf(kYellow) == 6 && LengthOf(kBlue) == 4 && LengthOf(kBlack) == 5 &&
              LengthOf(kOk) == 2);

// The list a stone of `tag` is filed into, or none. The five tags differ in
// length, so the length picks the one tag that is compared.
StoneList* ListFor(StoneManager& sm, const platform::Label& tag) {
  switch (tag.size()) {
    case 3:
      return tag == kRed ? &sm.redStones : nullptr;
    case 6:
      return tag == kYellow ? &sm.yellowStones : nullptr;
    case 4:
      return tag == kBlue ? &sm.blueStones : nullptr;
    case 5:
      return tag == kBlack ? &sm.blackStones : nullptr;
    case 2:
      return tag == kOk ? &sm.okStones : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

void DividIntoColors::DividIntoColorsIt(StoneList& lst) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    sm.redStones.Clear();
    sm.yellowStones.Clear();
    sm.blueStones.Clear();
    sm.blackStones.Clear();
    sm.okStones.Clear();
    for (Stone* stone : lst) {
      if (StoneList* colour = ListFor(sm, stone->tag)) colour->Add(stone);
    }
    lst.Clear();
  });
}

}  // namespace okey
