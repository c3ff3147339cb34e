// The lay-off button: every stone the last evaluation listed is laid off at
// once, one pass per stone; only the flights are animated.
#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_open_per_list.h"
#include "tablemelds/lay_off.h"
#include "tablemelds/meld_grid.h"
#include "ui/button_control.h"

namespace okey {
namespace {

constexpr int kMaxPasses = 23;
constexpr int kKeepTheLastStone = 5;
constexpr int kMeldsPerKind = 24;
constexpr float kFlightSeconds = 0.6f;
constexpr float kOkeyHomeTopSeconds = 0.5f;
constexpr float kOkeyHomeBottomSeconds = 0.4f;

bool IsPairNumber(int meldNumber) { return meldNumber > kMeldsPerKind; }

// The first "Empty" slot of the row.
platform::GameObject* FirstEmpty(const SlotList& slots) {
  for (platform::GameObject* slot : slots) {
    if (slot->tag == kEmpty) return slot;
  }
  return nullptr;
}

platform::GameObject* SlotAtX(const SlotList& slots, float x) {
  for (platform::GameObject* slot : slots) {
    if (slot->transform().position().x == x) return slot;
  }
  return nullptr;
}

}  // namespace

void ButtonClick3D::AddStoneToPerBtnClick() {
  platform::Guard([&] {
    const StoneManager& sm = The(StoneManager::stoneManager);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      if (sm.player1istakaTop.Count() + sm.player1istakaBottom.Count() == 1) {
        The(NotificationManager::notificationManager).ErrorMessage(kKeepTheLastStone, "");
        break;
      }
      if (listName.Empty()) break;
      if (usefulLst.Empty()) continue;
      Part1();
      if (!StillFits(*go, listName[0])) {
        // Laying a stone that has left the rack, or one the meld no longer
        // takes, would put one stone in two places or break the meld.
        usefulLst.RemoveAt(0);
        listName.RemoveAt(0);
        continue;
      }
      Part2();
      if (go1 == nullptr) {
        usefulLst.RemoveAt(0);
        listName.RemoveAt(0);
        continue;
      }
      if (sm.player1istakaTop.Contains(go)) {
        Part3();
      } else if (sm.player1istakaBottom.Contains(go)) {
        Part4();
      }
      if (okGo != nullptr) {
        Part5();
      } else {
        AddBackLst(go);
      }
      Part6();
    }
    if (The(StartPlayer::startPlayer).openHandP[1]) Part7();
  });
}

void ButtonClick3D::Part1() {
  okGo = nullptr;
  go1 = nullptr;
  go3 = nullptr;
  go = usefulLst[0];
}

bool ButtonClick3D::StillFits(Stone& stone, int meldNumber) const {
  const StoneManager& sm = The(StoneManager::stoneManager);
  if (!sm.player1istakaTop.Contains(&stone) && !sm.player1istakaBottom.Contains(&stone)) return false;
  if (IsPairNumber(meldNumber)) {
    const StoneList& pair = sm.openTwinPerLst[meldNumber - kMeldsPerKind];
    return lay_off::ClaimedOkey(pair, StoneNumber(stone), stone.tag) != nullptr;
  }
  const StoneList& meld = sm.openPerLst[meldNumber];
  return !meld.Empty() && lay_off::IsItUseful(&stone, meld);
}

void ButtonClick3D::Part2() {
  StoneManager& sm = The(StoneManager::stoneManager);
  WayPoints& wp = The(WayPoints::wayPoints);
  const int n = listName[0];
  if (IsPairNumber(n)) {
    const int k = n - kMeldsPerKind;
    AddTwinStone(sm.openTwinPerLst[k], meld_grid::PairColumn(wp, k), go);
  } else {
    AddStone(sm.openPerLst[n], wp.wpRow[n], go);
  }
}

void ButtonClick3D::AddStone(StoneList& lst, SlotList& wpLst, Stone* goa) {
  const lay_off::Place place = lay_off::PlaceStone(lst, wpLst, *goa);
  go1 = place.slot;
  okGo = place.freedOkey;
}

void ButtonClick3D::AddTwinStone(StoneList& lst, SlotList& wpLst, Stone* goa) {
  go1 = nullptr;
  // Only an okey standing for the stone gives its place up; the pair's
  // plain stone never does.
  Stone* okey = lay_off::ClaimedOkey(lst, StoneNumber(*goa), goa->tag);
  if (okey == nullptr) return;
  // The pair's first stone lies on the column's second slot, its second on
  // the first; the stone takes the okey's place in both.
  const int at = lst.IndexOf(okey);
  go1 = wpLst[at == 0 ? 1 : 0];
  okGo = okey;
  lst.RemoveAt(at);
  lst.Insert(at, goa);
}

void ButtonClick3D::Part3() {
  StoneManager& sm = The(StoneManager::stoneManager);
  LeaveRack(sm.player1istakaTop, The(WayPoints::wayPoints).wpTopList, kOkeyHomeTopSeconds);
}

void ButtonClick3D::Part4() {
  StoneManager& sm = The(StoneManager::stoneManager);
  LeaveRack(sm.player1istakaBottom, The(WayPoints::wayPoints).wpBottomList, kOkeyHomeBottomSeconds);
}

void ButtonClick3D::LeaveRack(StoneList& row, SlotList& slots, float okeySeconds) {
  row.Remove(go);
  // A stone still on its way to a rack slot (a drop's short move) lies on
  // no slot yet; it lands first, so the slot it was bound for is freed.
  if (IsStoneMoving(*go)) FinishStoneMove(*go);
  go3 = SlotAtX(slots, go->transform().position().x);
  if (okGo == nullptr) {
    if (go3 != nullptr) go3->tag = kEmpty;
    return;
  }
  // The okey won back takes the slot the stone left, or else the row's
  // first free slot, so that it never ends on the rack list but off the
  // rack.
  platform::GameObject* home = go3 != nullptr ? go3 : FirstEmpty(slots);
  row.Add(okGo);
  if (home == nullptr) return;
  home->tag = kFull;
  MoveStone(*okGo, home->transform().position(), okeySeconds);
}

void ButtonClick3D::Part5() {
  // The okey may have been laid off earlier in this turn.
  while (takeBackLst.Remove(okGo)) {
  }
  if (takeBackLst.Empty()) The(ButtonControl::buttonControl).TakeBackBtnClose();
}

void ButtonClick3D::Part6() {
  usefulLst.RemoveAt(0);
  listName.RemoveAt(0);
  ValueChild(*go).SetActive(true);
  HighlightChild(*go).SetActive(false);
  The(AddOpenPerList::addOpenPerList).FlyToSlot(*go, *go1, kFlightSeconds)->OnComplete([] {
    platform::Guard([] { The(ButtonClick3D::buttonClick3D).AddStoneToUseful(); });
  });
}

void ButtonClick3D::Part7() { AddStoneToUseful(); }

}  // namespace okey
