#include <cmath>

#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/drag_and_drop.h"
#include "human/drag_and_drop_parts.h"
#include "human/drop_zones.h"
#include "platform/core/camera.h"
#include "platform/core/clock.h"
#include "platform/core/guard.h"
#include "platform/core/input.h"
#include "platform/store/player_prefs.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_manually.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

constexpr platform::Vector3 kLiftedScale{1.3f, 1.3f, 1.0f};
constexpr float kLift = 0.4f;
constexpr float kSwing = 0.3f;
constexpr float kRowBand = 0.95f;
constexpr float kFirstEvaluationWait = 1.5f;

bool IsStoneTag(const std::string& tag) {
  return tag == kRed || tag == kYellow || tag == kBlue || tag == kBlack || tag == kOk;
}

void RestPointer(platform::GameObject& pointer, float restY) {
  platform::Transform& t = pointer.transform();
  platform::Vector3 at = t.position();
  at.y = restY;
  t.SetPosition(at);
}

int FullSlots(const SlotList& slots) {
  int full = 0;
  for (const platform::GameObject* slot : slots) {
    if (slot->tag == kFull) ++full;
  }
  return full;
}

// Only the four places the drop handlers know give up a stone to the
// finger: the rack rows, the pile's next stone and seat 4's top discard.
// The open melds, the other discard piles and the indicator stay where they
// are, though the ray meets them. A rack stone's row is told apart, for its
// slot to be found.
enum class Pick { No, FromTop, FromBottom, FromTable };

Pick PickOf(Stone* stone) {
  const StoneManager& sm = The(StoneManager::stoneManager);
  if (sm.player1istakaTop.Contains(stone)) return Pick::FromTop;
  if (sm.player1istakaBottom.Contains(stone)) return Pick::FromBottom;
  if (!sm.stones.Empty() && sm.stones[0] == stone) return Pick::FromTable;
  const bool topDiscard = !sm.player4Discarded.Empty() && sm.player4Discarded[sm.player4Discarded.Count() - 1] == stone;
  return topDiscard ? Pick::FromTable : Pick::No;
}

}  // namespace

int DragAndDrop::RackCount() const {
  const StoneManager& sm = The(StoneManager::stoneManager);
  return sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
}

bool DragAndDrop::OnRack(Stone* stone) const {
  const StoneManager& sm = The(StoneManager::stoneManager);
  return sm.player1istakaTop.Contains(stone) || sm.player1istakaBottom.Contains(stone);
}

void DragAndDrop::OneShot(platform::AudioSource* source) {
  if (platform::PlayerPrefs::GetInt("sound") != 1) return;
  platform::AudioSource& audio = The(source);
  audio.PlayOneShot(audio.clip, volume);
}

void DragAndDrop::Start() {
  platform::Guard([&] {
    const WayPoints& wp = The(WayPoints::wayPoints);
    topPosLeftX = wp.wpTopList[0]->transform().position().x;
    topPosRightX = wp.wpTopList[wp.wpTopList.Count() - 1]->transform().position().x;
    topPosY = wp.wpTopList[0]->transform().position().y;
    bottomPosLeftX = wp.wpBottomList[0]->transform().position().x;
    bottomPosRightX = wp.wpBottomList[wp.wpBottomList.Count() - 1]->transform().position().x;
  });
}

void DragAndDrop::Update() {
  // Back from a rest: a change of the turn state has no more to tell it.
  dragHearsTurnState = nullptr;
  platform::Guard([&] {
    if (!The(StartTheGame::startTheGame).gameState) {
      EndCutShortDrag();
      return;
    }
    if (!perCountEmumStart) {
      const StoneManager& sm = The(StoneManager::stoneManager);
      const WayPoints& wp = The(WayPoints::wayPoints);
      if (FullSlots(wp.wpTopList) == sm.player1istakaTop.Count() &&
          FullSlots(wp.wpBottomList) == sm.player1istakaBottom.Count()) {
        perCountEmumStart = true;
        StartCoroutine(PerCountEmum(kFirstEvaluationWait));
      }
    }
    if (The(PanelControl::panelControl).openPnl) {
      EndCutShortDrag();
      return;
    }
    if (platform::Input::touchCount() != 1) return;
    touch = platform::Input::GetTouch(0);
    pos = {touch.position.x, touch.position.y, 0};
    if (touch.phase == platform::TouchPhase::Began) KeepIt();
    if (dragging && touch.phase == platform::TouchPhase::Moved) DragIt();
    if (dragging && (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled)) {
      LeaveIt();
    }
  });
  RestIfIdle();
}

// With no drag going on, the frame's work waits for a touch to begin: every
// other frame passes without a write or a failure, whether a panel is open
// or not, until then or the next hand's reset (which wakes it). A finger
// held or moved without a drag moves nothing. Once the hand's first
// evaluation is under way, that holds whether play proceeds or not; before,
// it holds only while play stands, and a change of the turn state (play's
// start among them) brings it back to look for the dealt stones.
void DragAndDrop::RestIfIdle() {
  const StartTheGame* match = StartTheGame::startTheGame;
  if (dragging || match == nullptr || PanelControl::panelControl == nullptr) return;
  if (!perCountEmumStart) {
    if (match->gameState) return;
    dragHearsTurnState = &HearTurnState;
  }
  RestUntilTouchBeginsOrEnds(platform::Hook::Update);
}

void DragAndDrop::HearTurnState() {
  dragHearsTurnState = nullptr;
  if (dragAndDrop != nullptr) dragAndDrop->Wake(platform::Hook::Update);
}

// A drag that play's end or a panel cut short would leave its stone lifted
// and its slot "Empty", and a later touch would drop a stone that is no
// longer held: the stone goes home instead, as a refused drop would.
void DragAndDrop::EndCutShortDrag() {
  if (!dragging) return;
  dragging = false;
  bmark1 = false;
  if (!touchGo) return;
  platform::ScaleTo(touchGo->transform(), platform::Vector3::One(), 0.2f);
  SendBack();
}

void DragAndDrop::KeepIt() {
  platform::Guard([&] {
    const platform::Camera& camera = The(platform::Camera::main());
    const auto hit = platform::Physics::Raycast(camera.ScreenPointToRay({pos.x, pos.y}));
    if (!hit) return;
    platform::GameObject& hitGo = *hit->object;
    if (hitGo.tag == "taken" && hand_parts::HumanOpened()) {
      The(NotificationManager::notificationManager).ErrorMessage(18, "");
      return;
    }
    if (!IsStoneTag(hitGo.tag)) return;
    Stone* stone = &hitGo;
    const Pick pick = PickOf(stone);
    if (pick == Pick::No) return;
    liftFrame = platform::Time::frameCount();
    liftPos = pos;
    liftBehind = hit->behind;
    OneShot(liftAS);
    touchGo = stone;
    platform::Transform& t = touchGo->transform();
    t.SetLocalScale(kLiftedScale);
    // A stone still flying to its slot belongs where it is heading: that is
    // its slot, and its flight stops under the finger.
    const std::optional<platform::Vector3> heading = MoveEnd(*touchGo);
    const platform::Vector3 at = heading ? *heading : t.position();
    KillStoneMove(*touchGo);
    touchPosX = at.x;
    touchPosY = at.y;
    touchPosZ = at.z;
    const platform::Vector3 now = t.position();
    t.SetPosition({now.x, now.y, touchPosZ - kLift});
    toDrag = &t;
    const float cameraZ = camera.transform().position().z;
    dist = t.position().z - cameraZ;
    v3 = camera.ScreenToWorldPoint({pos.x, pos.y, dist});
    offset = t.position() - v3;
    if (hand_parts::HumanOpened()) {
      const platform::Transform& pointer = The(arrowRight).transform();
      distWpRow = pointer.position().z - cameraZ;
      offsetWpRow = pointer.position();
    }
    chanceTag = false;
    wpGo = nullptr;
    const WayPoints& wp = The(WayPoints::wayPoints);
    const SlotList* slots = pick == Pick::FromTop      ? &wp.wpTopList
                            : pick == Pick::FromBottom ? &wp.wpBottomList
                                                       : nullptr;
    if (slots) {
      wpGo = hand_parts::SlotAt(*slots, RoundHalfEven(touchPosX));
      if (wpGo) {
        wpGo->tag = kEmpty;
        chanceTag = true;
      }
    }
    dragging = true;
  });
}

const platform::RaycastHit::Behind* DragAndDrop::BehindLift(const platform::Vector3& at) const {
  if (liftFrame != platform::Time::frameCount() || !(liftPos == at) || !liftBehind.known) return nullptr;
  return &liftBehind;
}

void DragAndDrop::DragIt() {
  platform::Guard([&] {
    const platform::Camera& camera = The(platform::Camera::main());
    platform::Transform& t = The(toDrag);
    v3 = camera.ScreenToWorldPoint({pos.x, pos.y, dist});
    t.SetPosition(v3 + offset);
    if (hand_parts::HumanOpened()) ShoweHideWpRow();
    if (!bmark) return;
    const float x = t.position().x;
    if (!bmark1) {
      bmark1 = true;
      touchPosX1 = x;
    }
    if (x > touchPosX1 + kSwing) {
      touchPosX1 = x;
      firstOrlast = true;
    } else if (x < touchPosX1 - kSwing) {
      touchPosX1 = x;
      firstOrlast = false;
    }
  });
}

void DragAndDrop::ShoweHideWpRow() {
  platform::Guard([&] {
    lst1 = 0;
    totalCnt = RackCount();
    if (totalCnt < 2) return;
    AddManually& layOff = The(AddManually::addManually);
    Stone& stone = The(touchGo);
    if (stone.tag != kOk && !layOff.CanItBeAdded(stone)) return;
    const platform::Vector3 at = stone.transform().position();
    const bool inBand = 1.0f < at.y && at.y < 11.0f;
    if (-8.0f < at.x && at.x < -2.5f) {
      if (inBand) {
        FollowFinger(The(arrowLeft), arrowLeftY);
        layOff.ShoweHideAll();
        SearchRow(kLeftSideRows, arrowLeftY);
        MarkLayOff();
      } else {
        RestPointers();
      }
    } else if ((-2.4f < at.x && at.x < -1.0f) || (1.0f < at.x && at.x < 2.9f)) {
      layOff.ShoweHideAll();
      RestPointers();
      if (inBand) layOff.ShoweHideBookMarkTwin(stone);
    } else if (3.0f < at.x && at.x < 8.0f) {
      if (inBand) {
        FollowFinger(The(arrowRight), arrowRightY);
        layOff.ShoweHideAll();
        SearchRow(kRightSideRows, arrowRightY);
        MarkLayOff();
      } else {
        RestPointers();
      }
    }
  });
}

void DragAndDrop::FollowFinger(platform::GameObject& pointer, float& pointerY) {
  const platform::Camera& camera = The(platform::Camera::main());
  wpRowV3 = camera.ScreenToWorldPoint({pos.x, pos.y, distWpRow});
  platform::Vector3 at = pointer.transform().position();
  at.y = wpRowV3.y + offsetWpRow.y;
  pointer.transform().SetPosition(at);
  pointerY = at.y;
}

void DragAndDrop::RestPointers() {
  RestPointer(The(arrowLeft), wpRowLeftY);
  RestPointer(The(arrowRight), wpRowRightY);
}

void DragAndDrop::SearchRow(const std::array<int, 12>& rows, float pointerY) {
  const WayPoints& wp = The(WayPoints::wayPoints);
  for (int row : rows) {
    const float y0 = wp.wpRow[row][0]->transform().position().y;
    wpRowY = y0 - kRowBand;
    wpRowY1 = y0 + kRowBand;
    if (wpRowY < pointerY && pointerY < wpRowY1) {
      lst1 = row;
      return;
    }
  }
}

void DragAndDrop::MarkLayOff() {
  Stone& stone = The(touchGo);
  if (!OnRack(&stone)) return;
  AddManually& layOff = The(AddManually::addManually);
  layOff.ShoweHideAll();
  layOff.ShoweHide(true, lst1);
  if (stone.tag == kOk) {
    layOff.ShoweHideBookMarkOk(stone, lst1, firstOrlast);
  } else {
    layOff.ShoweHideBookMark(stone, lst1);
  }
}

void DragAndDrop::GetCount() {
  platform::Guard([&] {
    const StoneManager& sm = The(StoneManager::stoneManager);
    if (sm.player4Discarded.Contains(touchGo)) {
      cntDiscarded = true;
      goDiscarded = touchGo;
    }
    if (sm.stones.Contains(touchGo)) cntStone = true;
    if (sm.player1istakaBottom.Contains(touchGo)) cntBottom = true;
    if (sm.player1istakaTop.Contains(touchGo)) cntTop = true;
  });
}

}  // namespace okey
