/*
 * Puts the human's hand back to its starting state for a new hand and sends a lifted stone back.
 * The reset empties the drag state and rack lists first, then the counters, badges, arrows and the
 * lay-off and take-back controls. It reads the turn order and the dealt indicator last, so both
 * must be set before it runs.
 */
#include "human/drag_and_drop.h"

#include <stdexcept>

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"
#include "tablemelds/add_manually.h"
#include "ui/button_control.h"

namespace okey {
namespace {

constexpr platform::Vector3 kArrowLeftRest{-19.0f, 2.5f, 12.0f};
constexpr platform::Vector3 kArrowRightRest{19.0f, 2.5f, 12.0f};

void SetRest(float& x, float& y, float& z, const platform::Vector3& rest) {
  x = rest.x;
  y = rest.y;
  z = rest.z;
}
constexpr platform::Vector3 kArrowScale{1.5f, 1.5f, 1.0f};

void ShowText(std::array<platform::Text*, 2>& texts, const std::string& text) {
  for (platform::Text* field : texts) {
    if (field) field->text = text;
  }
}

void RestArrow(platform::GameObject* arrow, const platform::Vector3& rest) {
  if (!arrow) return;
  arrow->transform().SetPosition(rest);
  arrow->transform().SetLocalScale(kArrowScale);
  arrow->SetActive(false);
}

}  // namespace

void DragAndDrop::SetBadges(std::array<platform::Image*, 2>& badges, const platform::Sprite& sprite) {
  for (platform::Image* badge : badges) {
    if (badge) badge->sprite = sprite;
  }
}

void DragAndDrop::StartDragAndDrop() {
  platform::Guard([&] {
    for (platform::ParticleSystem* fireworks : {firePs1, firePs2}) {
      if (fireworks) fireworks->Stop(true);
    }
    per1.Clear();
    per2.Clear();
    twinLst.Clear();
    tagsLst.Clear();
    go = nullptr;
    // With no touched stone left, a SendBack after the reset returns at once.
    touchGo = nullptr;
    goFind1 = nullptr;
    wpGo = nullptr;
    touchPosX = touchPosY = touchPosZ = 0;
    cnt = totalCnt = a = 0;
    leaveX = 0;
    chanceTag = false;
    p1Stones.Clear();
    // A drag that the end of the last hand cut short is over: its stone was
    // dealt again, and a touch must not drop it.
    dragging = false;
    ClearSourceMarks();
    perCount = 0;
    perCountEmumStart = false;
    // Update waits for the dealt stones again.
    Wake(platform::Hook::Update);
    for (auto* texts : {&perCountTxt, &twinCountTxt, &addStoneToPerCountTxt}) {
      ShowText(*texts, "0");
      // The zero was written straight into the fields, so the counter's memory of its last showing
      // no longer matches them and has to be dropped.
      ForgetShown(*texts);
    }
    // Red is also what ShowUseful gives the lay-off badge for an empty list, which agrees with the
    // list cleared below.
    for (auto* badges : {&perCountBg, &twinCountBg, &addStoneToPerCountBg}) SetBadges(*badges, redSp);
    firstOrlast = false;
    bmark = false;
    bmark1 = false;
    // The stored pointer coordinates and the arrow objects are reset from the same constants, so
    // the two start the hand in agreement.
    SetRest(wpRowLeftX, wpRowLeftY, wpRowLeftZ, kArrowLeftRest);
    SetRest(wpRowRightX, wpRowRightY, wpRowRightZ, kArrowRightRest);
    RestArrow(arrowLeft, kArrowLeftRest);
    RestArrow(arrowRight, kArrowRightRest);
    if (const AddManually* layOff = AddManually::addManually) {
      for (platform::GameObject* marker : {layOff->bookmark, layOff->bookmarkAnim}) {
        if (marker) marker->SetActive(false);
      }
    }
    ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
    buttons.ClearBackLst();
    buttons.usefulLst.Clear();
    // A table dealt without its panels (the headless deal) has no take-back
    // button to close.
    if (ButtonControl* control = ButtonControl::buttonControl) {
      control->TakeBackBtnClose();
      control->sw = false;
    }
    lst1 = 0;
    firstPlay = The(StartTheGame::startTheGame).order == 1;
    const Stone* indicator = The(StoneManager::stoneManager).indicatorStone;
    // By now everything above is already reset; only the indicator's tag and number and the okey's
    // number keep their old values when this throws.
    if (!indicator) throw std::logic_error("the human's reset needs the dealt indicator");
    indicatorTag = indicator->tag;
    indicatorName = StoneNumber(*indicator);
    // The okey is one above the indicator and wraps after 13: an indicator of 7 gives 8, one of 13
    // gives 1.
    okName1 = indicatorName == 13 ? 1 : indicatorName + 1;
  });
}

void DragAndDrop::SendBack() {
  platform::Guard([&] {
    if (!touchGo) return;
    ReturnStone();
    UndoUnplacedTake();
  });
}

bool DragAndDrop::IsThereTag(const std::string& t) {
  return platform::Guarded(false, [&] {
    int found = 0;
    for (const std::string& tag : tagsLst) {
      if (tag == t) ++found;
    }
    // A repeated tag fails just as a missing one does: with red, blue, red listed, blue gives true
    // and red, found twice, gives false.
    return found == 1;
  });
}

}  // namespace okey
