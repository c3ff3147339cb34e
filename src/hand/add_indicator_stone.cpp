/*
 * Moves the pile's front stone into the table's indicator slot, then flies it to its place and
 * turns it upright.
 */
#include "hand/add_indicator_stone.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "table/stone_manager.h"

namespace okey {

void AddIndicatorStone::AddIt() {
  platform::Guard([] {
    StoneManager& table = The(StoneManager::stoneManager);
    // An empty pile leaves the indicator as it was; AddOkStone::AddIt marks no okeys while that is
    // null.
    if (table.stones.Empty()) return;
    Stone* indicator = table.stones[0];
    table.indicatorStone = indicator;
    // Computer seats draw pile[0], so the indicator must leave the pile or it would be drawn.
    table.stones.RemoveAt(0);
    auto sequence = platform::MakeSequence();
    const platform::Vector3 spot = The(table.WpindicatorStone).transform().position();
    sequence->Append(platform::MoveTo(indicator->transform(), spot, 0.4f));
    sequence->Append(platform::RotateTo(indicator->transform(), platform::Vector3::Zero(), 0.6f));
  });
}

}  // namespace okey
