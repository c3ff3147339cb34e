/*
 * Ends a drag: the stone's place is matched to a drop zone, and the zone decides whether it is
 * laid off, put in a rack row, discarded, given back to the left spot or tried as a finish.
 * LeaveIt first clears the drag's hints and state, then hands over to one handler. The helpers at
 * the end send a stone home and undo a taking that never reached the rack; the discard and finish
 * handlers use them too.
 */
#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/drag_and_drop_parts.h"
#include "human/drop_zones.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_manually.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

constexpr float kReturnSeconds = 0.2f;

}  // namespace

void DragAndDrop::LeaveIt() {
  platform::Guard([&] {
    OneShot(leavAS);
    bmark1 = false;
    AddManually& layOff = The(AddManually::addManually);
    layOff.DoTiwinLoopKill();
    The(layOff.bookmark).SetActive(false);
    The(layOff.bookmarkAnim).SetActive(false);
    layOff.ShoweHideAll();
    RestPointers();
    totalCnt = 0;
    dragging = false;
    Stone& stone = The(touchGo);
    platform::ScaleTo(stone.transform(), platform::Vector3::One(), kReturnSeconds);
    const platform::Vector3 at = stone.transform().position();
    // Only x is rounded for the zone search; y is passed as it stands.
    leaveX = RoundHalfEven(at.x);
    const DropSpots spots{topPosLeftX,
                          topPosRightX,
                          topPosY,
                          bottomPosLeftX,
                          bottomPosRightX,
                          The(wpDiscardedP1).transform().position(),
                          The(wpDiscardedP4).transform().position(),
                          The(indicatorGo).transform().position()};
    switch (FindDropZone(leaveX, at.y, spots)) {
      case DropZone::LeftMeld:
      case DropZone::RightMeld:
        LayOffDrop(false);
        break;
      case DropZone::LeftPair:
      case DropZone::RightPair:
        LayOffDrop(true);
        break;
      case DropZone::TopRow:
        LeaveItTop();
        break;
      case DropZone::BottomRow:
        LeaveItBottom();
        break;
      case DropZone::OwnDiscard:
        // Tested before the panel can open, so the question is not put for a stone that may not be
        // discarded. The refusal has already sent the stone back, hence the bare break.
        if (!DiscardAdmitted()) break;
        if (The(ButtonClick3D::buttonClick3D).usefulLst.Contains(touchGo)) {
          The(PanelControl::panelControl).OpenContinueDiscardedPnl();
        } else {
          LeaveItDiscarded();
        }
        break;
      case DropZone::LeftDiscard:
        LeaveItDiscarded1();
        break;
      case DropZone::Indicator:
        IndicatorDrop();
        break;
      case DropZone::None:
        SendBack();
        break;
    }
  });
}

// Only rack stones are laid off, by a human who has opened and keeps a
// stone; the lay-off code sends back what does not fit.
void DragAndDrop::LayOffDrop(bool pair) {
  GetCount();
  Stone& stone = The(touchGo);
  if (!OnRack(&stone) || !hand_parts::HumanOpened()) {
    SendBack();
    return;
  }
  totalCnt = RackCount();
  // Laying off needs at least two stones, so that one remains to finish with.
  if (totalCnt < 2) {
    SendBack();
    return;
  }
  AddManually& layOff = The(AddManually::addManually);
  if (pair) {
    // An okey is not accepted on a pair; on a meld it takes its own path, which is also given
    // firstOrlast.
    if (stone.tag == kOk) {
      SendBack();
    } else {
      layOff.AddStoneTwin(stone, touchPosX);
    }
  } else if (stone.tag == kOk) {
    layOff.AddOkStoneManually(stone, touchPosX, lst1, firstOrlast);
  } else {
    layOff.AddStoneManually(stone, touchPosX, lst1);
  }
}

void DragAndDrop::IndicatorDrop() {
  if (The(StartTheGame::startTheGame).order == 1) {
    LeaveItIndicator();
    return;
  }
  ReturnStone();
  The(NotificationManager::notificationManager).ErrorMessage(1, "");
}

// The stone goes to its slot when chanceTag and wpGo are set, and that slot is marked full again
// so that it does not pass for free. Otherwise it goes back to the point where it was touched.
void DragAndDrop::ReturnStone() {
  Stone& stone = The(touchGo);
  if (chanceTag && wpGo) {
    wpGo->tag = kFull;
    MoveStone(stone, wpGo->transform().position(), kReturnSeconds);
  } else {
    MoveStone(stone, {touchPosX, touchPosY, touchPosZ}, kReturnSeconds);
  }
}

// A stone taken from the left but not yet on the rack loses all its marks. One still listed in the
// pile loses cntStone, so the draw has to be made again.
void DragAndDrop::UndoUnplacedTake() {
  StoneManager& sm = The(StoneManager::stoneManager);
  if (touchGo == goDiscarded && !OnRack(touchGo)) {
    The(stonesOn).SetActive(false);
    The(discardedP4On).SetActive(false);
    ClearSourceMarks();
  }
  if (sm.stones.Contains(touchGo)) cntStone = false;
}

void DragAndDrop::ClearSourceMarks() {
  cntDiscarded = cntStone = cntTop = cntBottom = false;
  goDiscarded = nullptr;
}

}  // namespace okey
