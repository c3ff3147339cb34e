#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hand/colour_pools.h"
#include "table/stone.h"

namespace okey {

// Which stones a list being filled may already hold, by object id: a stone
// marked in the current round may be there and is looked for in the list;
// one unmarked is not there, so the look would find nothing. A list that
// takes one stone after another would otherwise be searched for each.
class HeldMarks {
 public:
  // Forgets every mark.
  void NewRound() {
    if (++round_ == 0) {
      std::fill(roundOf_.begin(), roundOf_.end(), 0);
      round_ = 1;
    }
  }
  void Mark(const Stone& stone) {
    const auto id = static_cast<std::size_t>(stone.id());
    if (id >= roundOf_.size()) MakeRoomFor(id);
    roundOf_[id] = round_;
  }
  void MarkAll(const StoneList& list) {
    for (const Stone* stone : list) Mark(*stone);
  }
  // Ids are per scene, so a stone of another scene may read as marked; it
  // is then looked for in the list like any other, and the list decides.
  bool MaybeHeld(const Stone& stone) const {
    const auto id = static_cast<std::size_t>(stone.id());
    return id < roundOf_.size() && roundOf_[id] == round_;
  }
  // Adds `stone` to `list` unless the list holds it, leaving `count` as the
  // search of the whole list would (HoldsStone); only a stone that may be
  // held is searched for.
  void AddOnce(StoneList& list, Stone* stone, int& count) {
    if (MaybeHeld(*stone)) {
      if (!HoldsStone(list, stone, count)) list.Add(stone);
      return;
    }
    // What the count of a stone the list does not hold says.
    count = 0;
    list.Add(stone);
    Mark(*stone);
  }

 private:
  void MakeRoomFor(std::size_t id);

  std::vector<std::uint32_t> roundOf_;
  std::uint32_t round_ = 0;
};

}  // namespace okey
