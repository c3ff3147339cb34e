#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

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

 private:
  void MakeRoomFor(std::size_t id);

  std::vector<std::uint32_t> roundOf_;
  std::uint32_t round_ = 0;
};

}  // namespace okey
