// The five 3D buttons: the hand-start lock-out, the press under a new touch
// and its gates, the release.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/camera.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "table/re_order_button.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

enum class Button { ReOrderSerial, ReOrderTwin, OpenToSerial, OpenToTwin, AddStoneToPer };
// A button is known by its tag alone: its Turkish and English variants share it.
constexpr std::array<std::string_view, 5> kButtonTags = {"reOrderSerial", "reOrderTwin", "openToSerialBtn",
                                                         "openToTwinBtn", "addStoneToPerBtn"};

// The button's place in kButtonTags, or its size for a tag of none.
std::size_t ButtonOf(std::string_view tag) {
  std::size_t which = 0;
  while (which < kButtonTags.size() && kButtonTags[which] != tag) ++which;
  return which;
}

constexpr platform::Vector3 kSortPressed{1.3f, 1.3f, 1.0f};
constexpr platform::Vector3 kOtherPressed{1.1f, 1.3f, 1.0f};
constexpr platform::Vector3 kRest{0.8f, 0.82f, 1.0f};
constexpr float kReleaseSeconds = 0.2f;

constexpr int kNotYourTurn = 1;
constexpr int kNotOpenedYet = 14;

}  // namespace

void ButtonClick3D::Update() {
  // Back from a rest: the frames it passed by have counted on their own.
  buttonsHearTurnState = nullptr;
  if (StartPlayer* seats = StartPlayer::startPlayer) seats->t.TakeBack();
  platform::Guard([&] {
    if (!The(StartTheGame::startTheGame).gameState) return;
    The(StartPlayer::startPlayer).t.CountFrame();
    if (The(PanelControl::panelControl).openPnl) return;
    if (platform::Input::touchCount() != 1) return;
    touch = platform::Input::GetTouch(0);
    pos = {touch.position.x, touch.position.y, 0.0f};
    if (touch.phase == platform::TouchPhase::Began) {
      PressIt();
    } else if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
      CancelIt();
    }
  });
  RestIfIdle();
}

// Until a touch begins or ends the frame's work is only the lock-out's:
// every other frame passes without a write or a failure, whether a panel is
// open or not, and a finger held or moved presses and releases nothing.
// Once the lock-out has run out there is none, until the next hand's start
// resets it (and wakes the buttons). Before, the lock-out counts on its own
// while play proceeds, and stands while it waits; a change of the turn
// state, which may stop or start play, brings the buttons back to count.
void ButtonClick3D::RestIfIdle() {
  const StartTheGame* match = StartTheGame::startTheGame;
  StartPlayer* seats = StartPlayer::startPlayer;
  if (match == nullptr || seats == nullptr || PanelControl::panelControl == nullptr) return;
  if (seats->t < LockOut::kUnlocked) {
    if (match->gameState) seats->t.CountOnItsOwn();
    buttonsHearTurnState = &HearTurnState;
  }
  RestUntilTouchBeginsOrEnds(platform::Hook::Update);
}

void ButtonClick3D::HearTurnState() {
  buttonsHearTurnState = nullptr;
  if (buttonClick3D != nullptr) buttonClick3D->Wake(platform::Hook::Update);
}

void ButtonClick3D::PressIt() {
  platform::Guard([&] {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) throw std::logic_error("the table scene has no main camera");
    // The hand's turn comes just before in the frame, moves nothing but what
    // it lifts and switches nothing on or off: when this touch lifted a
    // stone, the cast meets that stone or what lay behind it, a button only
    // if that is one.
    const DragAndDrop* lifting = DragAndDrop::dragAndDrop;
    if (const platform::RaycastHit::Behind* behind = lifting ? lifting->BehindLift(pos) : nullptr) {
      if (behind->object == nullptr || ButtonOf(behind->object->tag) == kButtonTags.size()) return;
    }
    const auto hit = platform::Physics::Raycast(camera->ScreenPointToRay({pos.x, pos.y}));
    if (!hit) return;
    const std::size_t which = ButtonOf(hit->object->tag);
    if (which == kButtonTags.size()) return;
    const auto button = static_cast<Button>(which);
    const DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
    if (platform::PlayerPrefs::GetInt("sound") == 1 && hand.buttonAS) {
      hand.buttonAS->PlayOneShot(hand.buttonAS->clip, hand.volume);
    }
    btnGo = hit->object;
    const bool sort = button == Button::ReOrderSerial || button == Button::ReOrderTwin;
    btnGo->transform().SetLocalScale(sort ? kSortPressed : kOtherPressed);
    if (The(StartPlayer::startPlayer).t < LockOut::kUnlocked) return;
    if (sort) {
      ReOrderButton& reOrder = The(ReOrderButton::reOrderButton);
      if (button == Button::ReOrderSerial) {
        reOrder.ReOrderSerial();
      } else {
        reOrder.ReorderTwin();
      }
      return;
    }
    if (The(StartTheGame::startTheGame).order != 1) {
      Refuse(kNotYourTurn);
      return;
    }
    switch (button) {
      case Button::OpenToSerial:
        SerialButtonClick();
        break;
      case Button::OpenToTwin:
        TwinButtonClick();
        break;
      default:
        if (!The(StartPlayer::startPlayer).openHandP[1]) {
          Refuse(kNotOpenedYet);
        } else {
          AddStoneToPerBtnClick();
        }
        break;
    }
  });
}

void ButtonClick3D::CancelIt() {
  platform::Guard([&] {
    if (!btnGo) return;
    platform::ScaleTo(btnGo->transform(), kRest, kReleaseSeconds);
    btnGo = nullptr;
  });
}

void ButtonClick3D::Refuse(int message, const std::string& text) {
  The(NotificationManager::notificationManager).ErrorMessage(message, text);
}

void ButtonClick3D::PerCountAndTwinCount() {
  platform::Guard([&] { The(DragAndDrop::dragAndDrop).ChangeOkName2(false); });
}

}  // namespace okey
