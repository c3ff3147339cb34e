#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/counted_objects.h"
#include "table/counted_stones.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// How a row of the human's rack stood at one moment, told by change counts
// alone: which stones it listed in which order, how often their names, tags
// and places had changed and those of each okey's value child; which slots
// the row had, and how often their tags and places had changed. While they
// stay, the row holds the same texts and places: what was worked out from
// it then may be used again. A row is taken only where reading it can fail
// in no way, as a failure is to be reported every time it is met.
class RackFace {
 public:
  // The row and its slots read as they did when taken.
  bool Same(const StoneList& row, const SlotList& slots) const {
    return taken_ && stones_ == &row && slots_ == &slots && stoneFace_.Same(row) && slotFace_.Same(slots);
  }
  // Takes how the row and slots read now. False, keeping nothing, when a
  // plain stone's name is no number, more than two stones are okeys, an
  // okey has no value child or a slot hangs under a parent, whose moves
  // its count would not see.
  bool Take(const StoneList& row, const SlotList& slots);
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

  const StoneList* stones_ = nullptr;
  const SlotList* slots_ = nullptr;
  CountedStones<TextAndPlaceChanges> stoneFace_;
  SlotFace slotFace_;
  bool taken_ = false;
};

}  // namespace okey
