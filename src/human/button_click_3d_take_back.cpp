// Taking back, within the human's turn and newest first, the stones the
// human laid off onto the table's runs and sets.
#include "hand/scene_instance.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "table/per_control.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_open_per_list.h"
#include "ui/button_control.h"

namespace okey {
namespace {

constexpr int kMeldsPerKind = 24;
constexpr int kTopRowHolds = 15;
constexpr float kBackToRackSeconds = 0.4f;

platform::GameObject* FirstEmpty(const SlotList& slots) {
  for (platform::GameObject* slot : slots) {
    if (slot->tag == kEmpty) return slot;
  }
  return nullptr;
}

// The top row's leftmost free slot while that row holds fewer than 15
// stones, else the bottom row's; when the chosen row has no free slot the
// other row's, so that a stone is never taken out of its meld without a
// place to go.
platform::GameObject* PlaceOnRack() {
  const WayPoints& wp = The(WayPoints::wayPoints);
  platform::GameObject* top = FirstEmpty(wp.wpTopList);
  platform::GameObject* bottom = FirstEmpty(wp.wpBottomList);
  if (The(StoneManager::stoneManager).player1istakaTop.Count() < kTopRowHolds) return top != nullptr ? top : bottom;
  return bottom != nullptr ? bottom : top;
}

}  // namespace

void ButtonClick3D::AddBackLst(Stone* ago) {
  platform::Guard([&] {
    takeBackLst.Insert(0, ago);
    The(ButtonControl::buttonControl).TakeBackBtnShow();
  });
}

void ButtonClick3D::ClearBackLst() {
  platform::Guard([&] { takeBackLst.Clear(); });
}

void ButtonClick3D::GetBackLst() {
  platform::Guard([&] {
    findGo = nullptr;
    platform::GameObject* place = PlaceOnRack();
    if (place != nullptr) {
      for (Stone* entry : takeBackLst) {
        findGo = entry;
        if (FindBackLst(entry)) break;
        findGo = nullptr;
      }
    }
    if (findGo != nullptr) {
      findGo1 = place;
      GetBackLst1();
    }
    if (takeBackLst.Empty()) The(ButtonControl::buttonControl).TakeBackBtnClose();
  });
}

bool ButtonClick3D::FindBackLst(Stone* fgo) {
  StoneManager& sm = The(StoneManager::stoneManager);
  WayPoints& wp = The(WayPoints::wayPoints);
  for (int n = 1; n <= kMeldsPerKind; ++n) {
    if (FindBackLst1(sm.openPerLst[n], wp.wpRow[n], fgo)) return true;
  }
  findGo = nullptr;
  return false;
}

bool ButtonClick3D::FindBackLst1(StoneList& lst, SlotList& wplst, Stone* fgo) {
  if (!lst.Contains(fgo)) return false;
  // A stone that no longer lies at an end of its run (an okey beyond it was
  // won back by the stone it stood for) stays: taking it would leave a gap.
  StoneList rest = lst;
  rest.Remove(fgo);
  if (!The(PerControl::perControl).ControlIt(rest)) return false;
  lst.Remove(fgo);
  FindWp(wplst, fgo);
  return true;
}

void ButtonClick3D::FindWp(SlotList& lst, Stone* fgo) {
  // A stone still flying onto the table is found by the slot it was sent
  // to, so its slot does not stay "Full" behind it.
  findGo2 = The(AddOpenPerList::addOpenPerList).SlotOf(*fgo, lst);
  if (findGo2 != nullptr) findGo2->tag = kEmpty;
}

void ButtonClick3D::GetBackLst1() {
  while (takeBackLst.Remove(findGo)) {
  }
  StoneManager& sm = The(StoneManager::stoneManager);
  StoneList& row = The(WayPoints::wayPoints).wpTopList.Contains(findGo1) ? sm.player1istakaTop : sm.player1istakaBottom;
  row.Add(findGo);
  findGo1->tag = kFull;
  MoveStone(*findGo, findGo1->transform().position(), kBackToRackSeconds)->OnComplete([] {
    platform::Guard([] { The(DragAndDrop::dragAndDrop).ChangeOkName2(true); });
  });
  AddStoneToUseful();
}

}  // namespace okey
