#include "human/drag_and_drop.h"

#include <stdexcept>

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_manually.h"

namespace okey {
namespace {

constexpr platform::Vector3 kArrowLeftRest{-19.0f, 2.5f, 12.0f};
constexpr platform::Vector3 kArrowRightRest{19.0f, 2.5f, 12.0f};
constexpr platform::Vector3 kArrowScale{1.5f, 1.5f, 1.0f};
constexpr float kSendBackSeconds = 0.2f;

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
    touchGo = nullptr;
    wpGo = nullptr;
    goDiscarded = nullptr;
    chanceTag = false;
    cntDiscarded = cntStone = cntTop = cntBottom = false;
    perCount = 0;
    perCountEmumStart = false;
    for (auto* texts : {&perCountTxt, &twinCountTxt, &addStoneToPerCountTxt}) ShowText(*texts, "0");
    for (auto* badges : {&perCountBg, &twinCountBg, &addStoneToPerCountBg}) SetBadges(*badges, redSp);
    firstOrlast = false;
    bmark = false;
    RestArrow(arrowLeft, kArrowLeftRest);
    RestArrow(arrowRight, kArrowRightRest);
    if (const AddManually* layOff = AddManually::addManually) {
      for (platform::GameObject* marker : {layOff->bookmark, layOff->bookmarkAnim}) {
        if (marker) marker->SetActive(false);
      }
    }
    ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
    buttons.takeBackLst.Clear();
    buttons.usefulLst.Clear();
    buttons.CloseTakeBack();
    firstPlay = The(StartTheGame::startTheGame).order == 1;
    const Stone* indicator = The(StoneManager::stoneManager).indicatorStone;
    if (!indicator) throw std::logic_error("the human's reset needs the dealt indicator");
    indicatorTag = indicator->tag;
    indicatorName = StoneNumber(*indicator);
    okName1 = indicatorName == 13 ? 1 : indicatorName + 1;
  });
}

void DragAndDrop::SendBack() {
  platform::Guard([&] {
    if (!touchGo) return;
    if (chanceTag && wpGo) {
      wpGo->tag = kFull;
      MoveStone(*touchGo, wpGo->transform().position(), kSendBackSeconds);
    } else {
      MoveStone(*touchGo, {touchPosX, touchPosY, touchPosZ}, kSendBackSeconds);
    }
    StoneManager& sm = The(StoneManager::stoneManager);
    const bool onRack = sm.player1istakaTop.Contains(touchGo) || sm.player1istakaBottom.Contains(touchGo);
    if (touchGo == goDiscarded && !onRack) {
      if (stonesOn) stonesOn->SetActive(false);
      if (discardedP4On) discardedP4On->SetActive(false);
      cntDiscarded = cntStone = cntTop = cntBottom = false;
      goDiscarded = nullptr;
    }
    if (sm.stones.Contains(touchGo)) cntStone = false;
  });
}

bool DragAndDrop::IsThereTag(const std::string& t) {
  return platform::Guarded(false, [&] {
    int found = 0;
    for (const std::string& tag : tagsLst) {
      if (tag == t) ++found;
    }
    return found == 1;
  });
}

}  // namespace okey
