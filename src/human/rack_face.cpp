#include "human/rack_face.h"

namespace okey {
namespace {

// The okeys' names are written by the evaluation before it reads them; a
// third stone tagged as one would be read as it was left.
constexpr std::size_t kMostOkeys = 2;
constexpr std::size_t kWordBits = 64;

}  // namespace

bool RackFace::Take(const StoneList& row, const SlotList& slots) {
  const auto reads = [](const Stone& stone) { return IsOkey(stone) || stone.name.number(); };
  taken_ = false;
  slotFace_.Forget();
  if (!stoneFace_.Take(row, reads) || stoneFace_.okeys() > kMostOkeys || !slotFace_.Take(slots)) return false;
  stones_ = &row;
  slots_ = &slots;
  taken_ = true;
  return true;
}

bool RackFace::SlotFace::Same(const SlotList& slots) const {
  if (!taken_ || static_cast<std::size_t>(slots.Count()) != slots_.size()) return false;
  std::uint64_t places = 0;
  std::uint64_t tags = 0;
  std::size_t at = 0;
  for (const platform::GameObject* slot : slots) {
    if (slot != slots_[at++]) return false;
    places += slot->transform().changeCount();
    tags += slot->tag.changeCount();
  }
  if (places != placeChanges_) return false;
  if (tags == tagChanges_) return true;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const platform::Label& tag = slots_[i]->tag;
    const bool full = tag == kFull;
    if ((!full && tag != kEmpty) || full != (((full_ >> i) & 1u) != 0)) return false;
  }
  tagChanges_ = tags;
  return true;
}

// Summed apart from the members, which the compiler would write back for
// every slot.
bool RackFace::SlotFace::Take(const SlotList& slots) {
  taken_ = false;
  const std::size_t count = static_cast<std::size_t>(slots.Count());
  if (count > kWordBits) return false;
  slots_.resize(count);
  std::uint64_t places = 0;
  std::uint64_t tags = 0;
  std::uint64_t full = 0;
  std::size_t at = 0;
  for (const platform::GameObject* slot : slots) {
    const platform::Label& tag = slot->tag;
    if (tag == kFull) {
      full |= std::uint64_t{1} << at;
    } else if (tag != kEmpty) {
      return false;
    }
    if (slot->transform().parent() != nullptr) return false;
    slots_[at++] = slot;
    places += slot->transform().changeCount();
    tags += tag.changeCount();
  }
  placeChanges_ = places;
  tagChanges_ = tags;
  full_ = full;
  taken_ = true;
  return true;
}

}  // namespace okey
