#include "human/rack_face.h"

namespace okey {
namespace {

// The okeys' names are written by the evaluation before it reads them; a
// third stone tagged as one would be read as it was left.
constexpr int kMostOkeys = 2;

std::uint64_t TextCounts(const Stone& stone) { return stone.name.changeCount() + stone.tag.changeCount(); }

// An okey's value child, none when it has no children.
const Stone* ValueOf(const Stone& okey) {
  if (okey.transform().childCount() < 1) return nullptr;
  return &okey.transform().GetChild(0).gameObject();
}

}  // namespace

bool RackFace::Same(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
                    const SlotList* bottomSlots) const {
  return taken_ && SameRow(rows_[0], top, topSlots) && SameRow(rows_[1], bottom, bottomSlots);
}

// The okeys are those taken: a plain stone turned into one has a tag
// changed since, and the sum of the counts then no longer stays.
bool RackFace::SameRow(const Row& row, const StoneList& stones, const SlotList* slots) {
  if (row.stones != &stones || row.slots != slots) return false;
  if (static_cast<std::size_t>(stones.Count()) != row.stoneOrder.size()) return false;
  const bool places = slots != nullptr;
  std::uint64_t counts = 0;
  auto taken = row.stoneOrder.begin();
  for (const Stone* stone : stones) {
    if (stone != *taken++) return false;
    counts += TextCounts(*stone);
    if (places) counts += stone->transform().changeCount();
  }
  for (const Okey& okey : row.okeys) {
    const Stone* value = ValueOf(*row.stoneOrder[static_cast<std::size_t>(okey.at)]);
    if (value != okey.value) return false;
    counts += TextCounts(*value);
  }
  if (slots) {
    if (static_cast<std::size_t>(slots->Count()) != row.slotOrder.size()) return false;
    auto takenSlot = row.slotOrder.begin();
    for (const platform::GameObject* slot : *slots) {
      if (slot != *takenSlot++) return false;
      counts += slot->tag.changeCount() + slot->transform().changeCount();
    }
  }
  return counts == row.counts;
}

bool RackFace::Take(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
                    const SlotList* bottomSlots) {
  int okeys = 0;
  taken_ = TakeRow(rows_[0], top, topSlots, okeys) && TakeRow(rows_[1], bottom, bottomSlots, okeys);
  return taken_;
}

bool RackFace::TakeRow(Row& row, const StoneList& stones, const SlotList* slots, int& okeys) {
  row.stones = &stones;
  row.slots = slots;
  row.stoneOrder.resize(static_cast<std::size_t>(stones.Count()));
  row.okeys.clear();
  const bool places = slots != nullptr;
  std::uint64_t counts = 0;
  auto order = row.stoneOrder.begin();
  for (const Stone* stone : stones) {
    if (IsOkey(*stone)) {
      const Stone* value = ValueOf(*stone);
      if (++okeys > kMostOkeys || value == nullptr) return false;
      row.okeys.push_back({static_cast<int>(order - row.stoneOrder.begin()), value});
      counts += TextCounts(*value);
    } else if (!stone->name.number()) {
      return false;
    }
    *order++ = stone;
    counts += TextCounts(*stone);
    if (places) counts += stone->transform().changeCount();
  }
  row.slotOrder.resize(slots ? static_cast<std::size_t>(slots->Count()) : 0);
  if (slots) {
    auto slotOrder = row.slotOrder.begin();
    for (const platform::GameObject* slot : *slots) {
      if (slot->transform().parent() != nullptr) return false;
      *slotOrder++ = slot;
      counts += slot->tag.changeCount() + slot->transform().changeCount();
    }
  }
  row.counts = counts;
  return true;
}

}  // namespace okey
