#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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
  // AddOnce for each of `stones` in turn, for a list that takes many at a
  // time: a stretch of stones none of which may be held joins the list in
  // one insert, each marked as it is passed, so that a stone met twice in
  // it ends the stretch and is searched for. The insert costs as much as
  // several single adds, so a few stones are better added one by one.
  void AddEachOnce(StoneList& list, std::span<Stone* const> stones, int& count) {
    std::size_t from = 0;
    while (from < stones.size()) {
      std::size_t end = from;
      for (; end < stones.size() && !MaybeHeld(*stones[end]); ++end) Mark(*stones[end]);
      if (end > from) {
        list.AddRange(stones.subspan(from, end - from));
        // What the count of a stone the list does not hold says.
        count = 0;
      }
      if (end == stones.size()) return;
      if (!HoldsStone(list, stones[end], count)) list.Add(stones[end]);
      from = end + 1;
    }
  }

 private:
  void MakeRoomFor(std::size_t id);

  std::vector<std::uint32_t> roundOf_;
  std::uint32_t round_ = 0;
};

}  // namespace okey
