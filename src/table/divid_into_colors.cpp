#include "table/divid_into_colors.h"

#include <array>
#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/put_in_order_grid.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr std::size_t LengthOf(const char* tag) { return std::string_view(tag).size(); }
static_assert(LengthOf(kRed) == 3 && LengthOf(kYellow) == 6 && LengthOf(kBlue) == 4 && LengthOf(kBlack) == 5 &&
              LengthOf(kOk) == 2);

// The place of a stone of `tag` among the colours (kColours) and, after
// them, the okeys (kOkPlace); -1 for any other tag. The five tags differ in
// length, so the length picks the one tag that is compared.
constexpr int kOkPlace = 4;
int PlaceFor(const platform::Label& tag) {
  switch (tag.size()) {
    case 3:
      return tag == kRed ? 0 : -1;
    case 6:
      return tag == kYellow ? 1 : -1;
    case 4:
      return tag == kBlue ? 2 : -1;
    case 5:
      return tag == kBlack ? 3 : -1;
    case 2:
      return tag == kOk ? kOkPlace : -1;
    default:
      return -1;
  }
}

// The lists by place: the colours', then the okeys'.
std::array<StoneList*, 5> ListsByPlace(StoneManager& sm) {
  return {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones, &sm.okStones};
}

// Empties the lists and files each stone of `lst` by its tag, handing each
// coloured stone with its colour to `filed` as it joins its list.
template <class Filed>
void FileByPlace(StoneManager& sm, StoneList& lst, Filed&& filed) {
  const std::array<StoneList*, 5> lists = ListsByPlace(sm);
  for (StoneList* list : lists) list->Clear();
  for (Stone* stone : lst) {
    const int place = PlaceFor(stone->tag);
    if (place < 0) continue;
    lists[static_cast<std::size_t>(place)]->Add(stone);
    if (place != kOkPlace) filed(stone, static_cast<std::size_t>(place));
  }
  lst.Clear();
}

}  // namespace

void DividIntoColors::DividIntoColorsIt(StoneList& lst) {
  platform::Guard([&] { FileByPlace(The(StoneManager::stoneManager), lst, [](Stone*, std::size_t) {}); });
}

bool DividIntoColors::DividIntoColorsIt(StoneList& lst, ColourGrid& grid) {
  bool onTheGrid = false;
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    grid.Clear();
    bool held = true;
    FileByPlace(sm, lst, [&](Stone* stone, std::size_t colour) { held = held && grid.Add(stone, colour); });
    onTheGrid = held && ColourGrid::FewEnough({&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones});
  });
  return onTheGrid;
}

}  // namespace okey
