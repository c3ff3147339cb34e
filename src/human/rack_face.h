#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/counted_objects.h"
#include "table/counted_stones.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// How the human's rack stood at one moment, told by change counts alone:
// which stones each row listed in which order, how often their names, tags
// and places had changed and those of each okey's value child; with the
// slots of the rows, also which slots, and how often their tags and places
// had changed. While they stay, the rack holds the same texts and places:
// what was worked out from it then may be used again. A rack is taken only
// where reading it can fail in no way, as a failure is to be reported
// every time it is met.
class RackFace {
 public:
  // The rows (and, when given, their slots) read as they did when taken.
  bool Same(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
            const SlotList* bottomSlots) const;
  // Takes how the rows (and slots) read now. False, keeping nothing, when a
  // plain stone's name is no number, more than two stones are okeys, an
  // okey has no value child or a slot hangs under a parent, whose moves
  // its count would not see.
  bool Take(const StoneList& top, const StoneList& bottom, const SlotList* topSlots, const SlotList* bottomSlots);
  void Forget() { taken_ = false; }

 private:
  static std::uint64_t TextAndPlaceChanges(const Stone& stone) {
    return platform::TextChanges(stone) + stone.transform().changeCount();
  }
  // A row's slots as its groups are cut from them: which slots, how often
  // they moved, and which of them were "Full", the others being "Empty".
  // Their tags are told by change counts first and, where those moved on,
  // by what they say: a slot filled and freed again (a stone drawn onto
  // the row and discarded) reads as it did.
  class SlotFace {
   public:
    bool Same(const SlotList& slots) const;
    // False, keeping nothing, for more slots than bits of a word, a slot
    // under a parent, or a tag other than those two.
    bool Take(const SlotList& slots);
    void Forget() { taken_ = false; }

   private:
    std::vector<const platform::GameObject*> slots_;
    std::uint64_t placeChanges_ = 0;
    // Moved on to the counts of tags found saying what they said, so that
    // they are read again only after another change.
    mutable std::uint64_t tagChanges_ = 0;
    std::uint64_t full_ = 0;
    bool taken_ = false;
  };
  struct Row {
    const StoneList* stones = nullptr;
    const SlotList* slots = nullptr;
    CountedStones<TextAndPlaceChanges> stoneFace;
    SlotFace slotFace;
  };
  static bool SameRow(const Row& row, const StoneList& stones, const SlotList* slots);
  static bool TakeRow(Row& row, const StoneList& stones, const SlotList* slots, std::size_t& okeys);

  std::array<Row, 2> rows_;
  bool taken_ = false;
};

}  // namespace okey
