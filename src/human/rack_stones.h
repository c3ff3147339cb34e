#pragma once

#include "table/stone.h"
#include "table/stone_manager.h"

namespace okey {

// Adds the human's rack stones to `into`: the plain ones first, then the
// okeys, each in rack order (top row, then bottom). Returns how many plain
// ones it added. A rack mostly holds no okey, and is then walked once.
inline int AddPlainStonesThenOkeys(const StoneManager& sm, StoneList& into) {
  const int before = into.Count();
  int okeysOnRack = 0;
  for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
    for (Stone* stone : *row) {
      if (IsOkey(*stone)) {
        ++okeysOnRack;
      } else {
        into.Add(stone);
      }
    }
  }
  const int plainStones = into.Count() - before;
  if (okeysOnRack > 0) {
    for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
      for (Stone* stone : *row) {
        if (IsOkey(*stone)) into.Add(stone);
      }
    }
  }
  return plainStones;
}

}  // namespace okey
