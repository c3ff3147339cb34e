#include "human/rack_groups.h"

namespace okey {
namespace {

// Below every slot, so the first full slot opens the first group.
constexpr int kScanStart = -10;
// A stretch that runs to the row's end closes here, right of its last slot.
constexpr int kScanEndWithoutFreeSlot = 10;

const platform::GameObject* FirstSlotRightOf(const SlotList& slots, const char* tag, float x) {
  for (const platform::GameObject* slot : slots) {
    if (slot->tag == tag && slot->transform().position().x > x) return slot;
  }
  return nullptr;
}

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
    group.Clear();
    for (int i = indexStart; i < indexEnd; ++i) {
      for (Stone* stone : row) {
        if (stone->transform().position().x == static_cast<float>(i)) {
          group.Add(stone);
          break;
        }
      }
    }
    handle(group);
    group.Clear();
  }
}

}  // namespace okey
