/*
 * Drops the held stone, touchGo, on the slot at leaveX of a rack row. LeaveItTop and LeaveItBottom
 * check the row's count, then PlaceOnRow checks for a free slot, moves the stone between the lists
 * and, on a taken slot, shifts neighbours by one. The rack is kept twice, as stone lists and as
 * slot tags, so both must change together. The drop relies on what the lift stored: the home
 * position, wpGo and chanceTag.
 */
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/drag_and_drop_parts.h"
#include "platform/core/guard.h"
#include "table/set_discarded1.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"

namespace okey {
namespace {

constexpr int kRowCapacity = 19;
constexpr float kPlaceSeconds = 0.2f;

// The first stone of the row at `x`, leaving out the dropped stone: a drop
// at an exact whole x puts it on the slot it is shifting others off.
Stone* StoneAt(const StoneList& row, float x, const Stone* dropped) {
  for (Stone* stone : row) {
    if (stone != dropped && stone->transform().position().x == x) return stone;
  }
  return nullptr;
}

// Each moved stone marks the slot it reaches; the slots it leaves keep their "Full", since the
// next stone or the dropped one fills them.
void ShiftBy(const StoneList& shifted, const SlotList& slots, float step) {
  for (Stone* stone : shifted) {
    platform::Vector3 at = stone->transform().position();
    at.x += step;
    stone->transform().SetPosition(at);
    if (platform::GameObject* slot = hand_parts::SlotAt(slots, at.x)) slot->tag = kFull;
  }
}

}  // namespace

void DragAndDrop::LeaveItTop() {
  platform::Guard([&] {
    const StoneList& row = The(StoneManager::stoneManager).player1istakaTop;
    // A stone already in the row adds nothing to its count, so it may be reordered among 19
    // stones, while a newcomer is sent back.
    if (row.Contains(touchGo) || row.Count() < kRowCapacity) {
      LeaveItTop1();
    } else {
      ReturnStone();
    }
  });
}

void DragAndDrop::LeaveItBottom() {
  platform::Guard([&] {
    const StoneList& row = The(StoneManager::stoneManager).player1istakaBottom;
    if (row.Contains(touchGo) || row.Count() < kRowCapacity) {
      LeaveItBottom1();
    } else {
      ReturnStone();
    }
  });
}

void DragAndDrop::LeaveItTop1() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    PlaceOnRow(sm.player1istakaTop, The(WayPoints::wayPoints).wpTopList, sm.player1istakaBottom, true);
  });
}

void DragAndDrop::LeaveItBottom1() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    PlaceOnRow(sm.player1istakaBottom, The(WayPoints::wayPoints).wpBottomList, sm.player1istakaTop, false);
  });
}

// Room on the target slot: it is free, or a shift finds a free slot on one
// side of it. Without room (the row's tags disagree with its stones) the
// drop changes nothing: the stone goes back at once to where it was picked
// up, and its origin slot is "Full" again.
bool DragAndDrop::RowTakesStoneAt(const SlotList& slots) const {
  const platform::GameObject* target = hand_parts::SlotAt(slots, leaveX);
  if (!target || target->tag != kFull) return true;
  // A stone lifted from this row has already emptied its own slot, so reordering a packed row
  // still finds room.
  for (const platform::GameObject* slot : slots) {
    if (slot->tag == kEmpty) return true;
  }
  return false;
}

void DragAndDrop::PlaceOnRow(StoneList& row, const SlotList& slots, StoneList& otherRow, bool top) {
  Stone& stone = The(touchGo);
  if (!RowTakesStoneAt(slots)) {
    // Only a stone lifted off a rack slot has one to mark again; one from the table has none.
    if (chanceTag && wpGo) wpGo->tag = kFull;
    KillStoneMove(stone);
    stone.transform().SetPosition({touchPosX, touchPosY, touchPosZ});
    return;
  }
  // Must come before the lists change: it notes which of them hold the stone now, and the removals
  // below go by those marks.
  GetCount();
  const bool otherMark = top ? cntBottom : cntTop;
  StoneManager& sm = The(StoneManager::stoneManager);
  if (!row.Contains(touchGo)) row.Add(touchGo);
  if (otherMark) otherRow.Remove(touchGo);
  totalCnt = RackCount();
  SetDiscarded1& piles = The(SetDiscarded1::setDiscarded1);
  if (cntDiscarded || cntStone) {
    The(stonesOn).SetActive(true);
    The(discardedP4On).SetActive(true);
  }
  if (cntDiscarded) {
    sm.player4Discarded.Remove(touchGo);
    piles.SetIt(sm.player4Discarded);
  }
  if (cntStone) {
    sm.stones.Remove(touchGo);
    The(StartTheGame::startTheGame).WriteStonesCountTxt();
    piles.SetStone(sm.stones);
  }
  SetRot();
  goFind1 = hand_parts::SlotAt(slots, leaveX);
  if (goFind1) {
    if (goFind1->tag != kFull) {
      goFind1->tag = kFull;
    } else {
      WayPoints& wp = The(WayPoints::wayPoints);
      const bool freeRight = top ? wp.isEmptyTop(leaveX) : wp.isEmptyBottom(leaveX);
      if (freeRight) {
        SwipeRight(slots, row);
      } else {
        SwipeLeft(slots, row);
      }
    }
    MoveStone(stone, goFind1->transform().position(), kPlaceSeconds)->OnComplete([this] { ChangeOkName2(false); });
  }
  if (hand_parts::AnySeatOpened()) The(ButtonClick3D::buttonClick3D).AddStoneToUseful();
}

void DragAndDrop::SetRot() {
  platform::Guard([&] {
    platform::Transform& t = The(touchGo).transform();
    // An okey keeps its turn about y, any other stone loses it; x and z are zeroed for both.
    const float turn = touchGo->tag == kOk ? t.localEulerAngles().y : 0.0f;
    t.SetLocalEulerAngles({0, turn, 0});
  });
}

void DragAndDrop::SwipeRight(const SlotList& wpLst, const StoneList& playerLst) {
  platform::Guard([&] {
    const platform::GameObject* free = nullptr;
    for (const platform::GameObject* slot : wpLst) {
      // The first match is the nearest free slot when the row is listed from left to right.
      if (slot->transform().position().x > leaveX && slot->tag == kEmpty) {
        free = slot;
        break;
      }
    }
    if (!free) return;
    wpEmptyPos = free->transform().position();
    forEnd = wpEmptyPos.x;
    forBgn = leaveX;
    // The stones are gathered before any moves, or one shifted from 3 to 4 could be found again at
    // 4. With leaveX 3 and the free slot at 6, those at 3, 4 and 5 go to 4, 5 and 6.
    p1Stones.Clear();
    for (a = 0; forBgn + static_cast<float>(a) < forEnd; ++a) {
      if (Stone* stone = StoneAt(playerLst, forBgn + static_cast<float>(a), touchGo)) p1Stones.Add(stone);
    }
    ShiftBy(p1Stones, wpLst, 1.0f);
  });
}

void DragAndDrop::SwipeLeft(const SlotList& wpLst, const StoneList& playerLst) {
  platform::Guard([&] {
    const platform::GameObject* free = nullptr;
    for (const platform::GameObject* slot : wpLst) {
      // No break here: the last match, nearest on the left, is the one wanted.
      if (slot->transform().position().x < leaveX && slot->tag == kEmpty) free = slot;
    }
    if (!free) {
      if (chanceTag && wpGo) wpGo->tag = kFull;
      The(touchGo).transform().SetPosition({touchPosX, touchPosY, touchPosZ});
      return;
    }
    wpEmptyPos = free->transform().position();
    forEnd = wpEmptyPos.x;
    forBgn = leaveX;
    p1Stones.Clear();
    // Walks left from leaveX in whole steps: with leaveX 3 and the free slot at 0, the stones at
    // 3, 2 and 1 go to 2, 1 and 0.
    for (int k = 0; forEnd + static_cast<float>(k) < forBgn; ++k) {
      a = -k;
      if (Stone* stone = StoneAt(playerLst, leaveX - static_cast<float>(k), touchGo)) p1Stones.Add(stone);
    }
    ShiftBy(p1Stones, wpLst, -1.0f);
  });
}

}  // namespace okey
