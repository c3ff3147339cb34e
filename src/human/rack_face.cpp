#include "human/rack_face.h"

namespace okey {
namespace {

// The okeys' names are written by the evaluation before it reads them; a
// third stone tagged as one would be read as it was left.
constexpr std::size_t kMostOkeys = 2;

}  // namespace

bool RackFace::Same(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
                    const SlotList* bottomSlots) const {
  return taken_ && SameRow(rows_[0], top, topSlots) && SameRow(rows_[1], bottom, bottomSlots);
}

bool RackFace::SameRow(const Row& row, const StoneList& stones, const SlotList* slots) {
  return row.stones == &stones && row.slots == slots && row.stoneFace.Same(stones) &&
         (slots == nullptr || row.slotFace.Same(*slots));
}

bool RackFace::Take(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
                    const SlotList* bottomSlots) {
  std::size_t okeys = 0;
  taken_ = TakeRow(rows_[0], top, topSlots, okeys) && TakeRow(rows_[1], bottom, bottomSlots, okeys) &&
           okeys <= kMostOkeys;
  return taken_;
}

bool RackFace::TakeRow(Row& row, const StoneList& stones, const SlotList* slots, std::size_t& okeys) {
  const auto reads = [](const Stone& stone) { return IsOkey(stone) || stone.name.number(); };
  const auto root = [](const platform::GameObject& slot) { return slot.transform().parent() == nullptr; };
  if (!row.stoneFace.Take(stones, reads) || (slots && !row.slotFace.Take(*slots, root))) return false;
  okeys += row.stoneFace.okeys();
  row.stones = &stones;
  row.slots = slots;
  return true;
}

}  // namespace okey
