#include "human/rack_groups.h"

#include <string_view>

namespace okey {
namespace {

// Below every slot, so the first full slot opens the first group.
constexpr int kScanStart = -10;
// A stretch that runs to the row's end closes here, right of its last slot.
constexpr int kScanEndWithoutFreeSlot = 10;

// Tags compared as views: their lengths differ, so most slots are told
// apart without comparing characters.
const platform::GameObject* FirstSlotRightOf(const SlotList& slots, std::string_view tag, float x) {
  for (const platform::GameObject* slot : slots) {
    if (std::string_view(slot->tag) == tag && slot->transform().position().x > x) return slot;
  }
  return nullptr;
}

// `x` is one of the whole numbers from `first` up to, not including, `end`.
// Rack places are small whole numbers, which a float holds exactly, so this
// is the same as being equal to one of them.
bool OnWholePlace(float x, int first, int end) {
  return x >= static_cast<float>(first) && x < static_cast<float>(end) &&
         static_cast<float>(static_cast<int>(x)) == x;
}

float XOf(const Stone* stone) { return stone->transform().position().x; }

}  // namespace

void ForEachRackGroup(const StoneList& row, const SlotList& slots, int maxGroups, StoneList& group,
                      const std::function<void(StoneList&)>& handle) {
  if (row.Empty()) return;
  int indexNext = kScanStart;
  for (int pass = 0; pass < maxGroups; ++pass) {
    const platform::GameObject* start = FirstSlotRightOf(slots, kFull, static_cast<float>(indexNext));
    if (!start) return;
    const int indexStart = static_cast<int>(start->transform().position().x);
    const platform::GameObject* end = FirstSlotRightOf(slots, kEmpty, static_cast<float>(indexStart));
    const int indexEnd = end ? static_cast<int>(end->transform().position().x) : kScanEndWithoutFreeSlot;
    indexNext = indexEnd;
    // One walk over the row, not one per place of the stretch: each stone
    // on a place of the stretch goes in at its place, unless a stone before
    // it in the row stands there already. The row is read anew each pass,
    // as a handler may lay stones off it.
    group.Clear();
    for (Stone* stone : row) {
      const float x = XOf(stone);
      if (!OnWholePlace(x, indexStart, indexEnd)) continue;
      int at = group.Count();
      // The row mostly lists its stones left to right: the place is found
      // at the end.
      while (at > 0 && XOf(group[at - 1]) > x) --at;
      if (at > 0 && XOf(group[at - 1]) == x) continue;
      group.Insert(at, stone);
    }
    handle(group);
    group.Clear();
  }
}

}  // namespace okey
