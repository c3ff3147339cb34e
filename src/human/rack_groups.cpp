#include "human/rack_groups.h"

#include <string_view>
#include <vector>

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

}  // namespace

void ForEachRackGroup(const StoneList& row, const SlotList& slots, int maxGroups, StoneList& group,
                      const std::function<void(StoneList&)>& handle) {
  if (row.Empty()) return;
  // Each stone's x is read once per pass rather than once per slot of the
  // stretch (a walk up its parents each time). Not once per call: a handler
  // may lay stones off the row.
  std::vector<float> stoneX;
  stoneX.reserve(static_cast<std::size_t>(row.Count()));
  int indexNext = kScanStart;
  for (int pass = 0; pass < maxGroups; ++pass) {
    const platform::GameObject* start = FirstSlotRightOf(slots, kFull, static_cast<float>(indexNext));
    if (!start) return;
    const int indexStart = static_cast<int>(start->transform().position().x);
    const platform::GameObject* end = FirstSlotRightOf(slots, kEmpty, static_cast<float>(indexStart));
    const int indexEnd = end ? static_cast<int>(end->transform().position().x) : kScanEndWithoutFreeSlot;
    indexNext = indexEnd;
    stoneX.clear();
    for (const Stone* stone : row) stoneX.push_back(stone->transform().position().x);
    group.Clear();
    for (int i = indexStart; i < indexEnd; ++i) {
      for (std::size_t k = 0; k < stoneX.size(); ++k) {
        if (stoneX[k] == static_cast<float>(i)) {
          group.Add(row[static_cast<int>(k)]);
          break;
        }
      }
    }
    handle(group);
    group.Clear();
  }
}

}  // namespace okey
