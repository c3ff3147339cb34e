#include "human/hand_touches.h"

#include <algorithm>
#include <stdexcept>

#include "hand/scene_instance.h"
#include "human/drag_and_drop.h"
#include "table/way_points.h"

namespace okey {
namespace {

// Inside the meld zones both as the drag sees x and as the drop rounds it.
constexpr float kLeftMeldX = -5.0f;
constexpr float kRightMeldX = 5.0f;
// More than the 0.3 that turns an okey toward a run end.
constexpr float kOkeySwing = 0.6f;
constexpr float kPairY = 6.0f;

bool IsLeftRow(int row) { return std::ranges::find(kLeftSideRows, row) != kLeftSideRows.end(); }

platform::Vector3 SpotOf(platform::GameObject* spot) { return The(spot).transform().position(); }

}  // namespace

void HandTouches::Pick(const Stone& stone) { script_.Press(stone.transform().position()); }

void HandTouches::Carry(const Stone& stone, const platform::Vector3& target) {
  script_.Carry(stone.transform(), target);
}

void HandTouches::Drop() { script_.Release(); }

void HandTouches::DropAt(const Stone& stone, const platform::Vector3& target) {
  Pick(stone);
  Carry(stone, target);
  Drop();
}

platform::Vector3 HandTouches::RackSlot(RackRow row, int slot) {
  const WayPoints& slots = The(WayPoints::wayPoints);
  const SlotList& list = row == RackRow::Top ? slots.wpTopList : slots.wpBottomList;
  return list[slot]->transform().position();
}

void HandTouches::ToRack(const Stone& stone, RackRow row, int slot) { DropAt(stone, RackSlot(row, slot)); }

void HandTouches::ToOwnDiscard(const Stone& stone) {
  DropAt(stone, SpotOf(The(DragAndDrop::dragAndDrop).wpDiscardedP1));
}

void HandTouches::ToLeftDiscard(const Stone& stone) {
  DropAt(stone, SpotOf(The(DragAndDrop::dragAndDrop).wpDiscardedP4));
}

void HandTouches::ToIndicator(const Stone& stone) { DropAt(stone, SpotOf(The(DragAndDrop::dragAndDrop).indicatorGo)); }

void HandTouches::ToTableRow(const Stone& stone, int row, bool afterLast) {
  if (row < 1 || row > 24) throw std::out_of_range("no table row " + std::to_string(row));
  const DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
  const float rowY = The(WayPoints::wayPoints).wpRow[row][0]->transform().position().y;
  // The pointer stands the finger's height at its own depth plus its rest
  // height above the finger; it picks the row whose band it is in.
  const float pointerZ = The(hand.arrowRight).transform().position().z;
  const float fingerY = platform::TouchScript::ScreenOf({0, rowY - hand.wpRowRightY, pointerZ}).y;
  const float x = IsLeftRow(row) ? kLeftMeldX : kRightMeldX;
  Pick(stone);
  const auto moveTo = [&](float stoneX) {
    script_.MoveToScreen({script_.CarryPoint(stone.transform(), {stoneX, 0, 0}).x, fingerY});
  };
  moveTo(x);
  if (stone.tag == kOk) {
    // The run end is chosen by the last swing of more than 0.3.
    moveTo(afterLast ? x - kOkeySwing : x + kOkeySwing);
    moveTo(x);
    moveTo(afterLast ? x + kOkeySwing : x - kOkeySwing);
  }
  Drop();
}

void HandTouches::ToPairs(const Stone& stone, bool left) {
  DropAt(stone, {left ? -2.0f : 2.0f, kPairY, 0});
}

}  // namespace okey
