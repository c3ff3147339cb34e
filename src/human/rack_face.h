#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// How the human's rack stood at one moment, told by change counts alone:
// which stones each row listed in which order, how often their names and
// tags had changed, and those of each okey's value child; with the slots of
// the rows, also which slots, and how often the stones' and the slots'
// places and the slots' tags had changed. The counts only grow, so while
// their sum over the same stones and slots stays, each of them stays, and
// the rack holds the same texts and places: what was worked out from it
// then may be used again. A rack is taken only where reading it can fail
// in no way, as a failure is to be reported every time it is met.
class RackFace {
 public:
  // The rows (and, when given, their slots) read as they did when taken.
  bool Same(const StoneList& top, const StoneList& bottom, const SlotList* topSlots,
            const SlotList* bottomSlots) const;
  // Takes how the rows (and slots) read now. False, keeping nothing, when
  // a plain stone's name is no number, more than two stones are okeys, an
  // okey has no value child or a slot hangs under a parent, whose moves
  // its count would not see.
  bool Take(const StoneList& top, const StoneList& bottom, const SlotList* topSlots, const SlotList* bottomSlots);
  void Forget() { taken_ = false; }

 private:
  // An okey of a row, by its place in the row, with its value child.
  struct Okey {
    int at = 0;
    const Stone* value = nullptr;
  };
  struct Row {
    const StoneList* stones = nullptr;
    const SlotList* slots = nullptr;
    std::vector<const Stone*> stoneOrder;
    std::vector<const platform::GameObject*> slotOrder;
    std::vector<Okey> okeys;
    std::uint64_t counts = 0;
  };
  // The sum of the counts of `row`'s stones, okeys and slots as they are
  // now, or none when they are other stones, okeys or slots than taken.
  static bool SameRow(const Row& row, const StoneList& stones, const SlotList* slots);
  static bool TakeRow(Row& row, const StoneList& stones, const SlotList* slots, int& okeys);

  std::array<Row, 2> rows_;
  bool taken_ = false;
};

}  // namespace okey
