#pragma once

#include <cstdint>
#include <vector>

#include "table/stone.h"

namespace okey {

// Deals from the pile's front until a hand holds its share.
class ShareOutModeHard {
 public:
  void ShareOutIt(StoneList& lst, int stoneCnt);
  bool GetCount(const StoneList& lst, const Stone* og);

  int cnt = 0;

 private:
  void MarkHeld(const Stone& stone) {
    const auto id = static_cast<std::size_t>(stone.id());
    if (id >= heldInRound_.size()) MakeRoomFor(id);
    heldInRound_[id] = round_;
  }
  // Ids are per scene, so a stone of another scene may read as marked; it
  // is then looked for in the hand like any other, and the hand decides.
  bool MaybeHeld(const Stone& stone) const {
    const auto id = static_cast<std::size_t>(stone.id());
    return id < heldInRound_.size() && heldInRound_[id] == round_;
  }
  void MakeRoomFor(std::size_t id);

  // Stones the hand being dealt may hold, by object id: those whose entry
  // says the current round. Each stone dealt is checked against the hand,
  // and most are in no hand yet: only a stone marked is looked for in it.
  std::vector<std::uint32_t> heldInRound_;
  std::uint32_t round_ = 0;
};

}  // namespace okey
