/*
 * Searches a table or rack row for a slot by name, tag or x position, and tags the slots a meld
 * takes. The searches return the first match in list order, or null, so "leftmost" holds only
 * while a row is listed from left to right. MarkMeldSlots writes the "Full" tags that the counting
 * and leftmost searches read.
 */
#include "tablemelds/row_slots.h"

#include <algorithm>
#include <string>

#include "platform/core/parse.h"
#include "tablemelds/lay_off.h"

namespace okey {
namespace {

using platform::GameObject;

constexpr int kSetLastSlot = 12;
// Both bounds are exclusive: for x = 3, a slot at 3.05 matches and one at 3.1 or beyond is meant
// to fall outside.
constexpr float kOnSlotWindow = 0.1f;

GameObject* FirstWhere(const SlotList& row, auto predicate) {
  const auto found = std::find_if(row.begin(), row.end(), predicate);
  return found == row.end() ? nullptr : *found;
}

}  // namespace

int CountFull(const SlotList& row) {
  return static_cast<int>(std::count_if(row.begin(), row.end(), [](const GameObject* s) { return s->tag == kFull; }));
}

GameObject* SlotNamed(const SlotList& row, int number) {
  const std::string name = std::to_string(number);
  return FirstWhere(row, [&](const GameObject* slot) { return slot->name == name; });
}

GameObject* SlotNear(const SlotList& row, float x) {
  const float low = x - kOnSlotWindow;
  const float high = x + kOnSlotWindow;
  return FirstWhere(row, [&](const GameObject* slot) {
    const float slotX = slot->transform().position().x;
    return slotX > low && slotX < high;
  });
}

GameObject* LeftmostFull(const SlotList& row) {
  return FirstWhere(row, [](const GameObject* slot) { return slot->tag == kFull; });
}

GameObject* LeftOfLeftmostFull(const SlotList& row) {
  GameObject* passed = nullptr;
  for (GameObject* slot : row) {
    if (slot->tag == kFull) return passed;
    passed = slot;
  }
  // Without a "Full" slot, `passed` now holds the row's last slot, which is no answer, hence null.
  return nullptr;
}

GameObject* EmptyRightOfLeftmostFull(const SlotList& row) {
  const GameObject* full = LeftmostFull(row);
  if (full == nullptr) return nullptr;
  const float fullX = full->transform().position().x;
  return FirstWhere(row, [&](const GameObject* slot) {
    return slot->tag == kEmpty && slot->transform().position().x > fullX;
  });
}

void MarkMeldSlots(const StoneList& meld, SlotList& row) {
  if (meld.Empty() || row.Empty()) return;
  const bool barren = lay_off::IsSet(meld);
  int wp = kSetLastSlot;
  for (const Stone* stone : meld) {
    // A set ignores the stones' numbers and steps down from index 12, so three stones take 12, 11
    // and 10. A run's stone 5 takes index 4, the slot named 5.
    GameObject* target = barren ? row[wp--] : row[StoneNumber(*stone) - 1];
    target->tag = kFull;
  }
}

GameObject* VacatedRackSlot(const SlotList& rackRow, float touchPosX) {
  const float slotX = platform::RoundHalfEven(touchPosX);
  // Exact float comparison: a slot is found only if its x is a whole number. A touch at 2.6 looks
  // for x = 3.
  return FirstWhere(rackRow, [&](const GameObject* slot) { return slot->transform().position().x == slotX; });
}

}  // namespace okey
