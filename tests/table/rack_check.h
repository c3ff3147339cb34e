#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey::testing {

// A laid-out rack as the player sees it: every stone of `hand` on exactly
// one row list, resting exactly on a slot of that row, no two on one slot,
// and a slot tagged "Full" exactly where a stone rests.
inline ::testing::AssertionResult RackIsLaidOut(const StoneList& hand) {
  const StoneManager& sm = *StoneManager::stoneManager;
  const WayPoints& wp = *WayPoints::wayPoints;
  if (!sm.player1istaka.Empty()) return ::testing::AssertionFailure() << "the hand list is not empty";
  std::set<const Stone*> seen;
  const std::pair<const StoneList*, const SlotList*> rows[] = {{&sm.player1istakaTop, &wp.wpTopList},
                                                               {&sm.player1istakaBottom, &wp.wpBottomList}};
  for (const auto& [row, slots] : rows) {
    std::set<float> taken;
    for (const Stone* stone : *row) {
      if (!seen.insert(stone).second) return ::testing::AssertionFailure() << "a stone is on the rack twice";
      const platform::Vector3 at = stone->transform().position();
      bool onSlot = false;
      for (const platform::GameObject* slot : *slots) onSlot = onSlot || slot->transform().position() == at;
      if (!onSlot) {
        return ::testing::AssertionFailure()
               << "stone " << stone->tag << " " << stone->name << " rests off its row at x " << at.x;
      }
      if (!taken.insert(at.x).second) return ::testing::AssertionFailure() << "two stones on x " << at.x;
    }
    for (const platform::GameObject* slot : *slots) {
      const bool full = slot->tag == kFull;
      if (full != (taken.count(slot->transform().position().x) > 0)) {
        return ::testing::AssertionFailure() << "slot at x " << slot->transform().position().x << " is "
                                             << slot->tag;
      }
    }
  }
  for (const Stone* stone : hand) {
    if (!seen.count(stone)) return ::testing::AssertionFailure() << "a stone of the hand is off the rack";
  }
  if (seen.size() != static_cast<std::size_t>(hand.Count())) {
    return ::testing::AssertionFailure() << "the rack holds stones not in the hand";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace okey::testing
