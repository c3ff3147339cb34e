#include "human/button_click_3d.h"

#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tween.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr platform::Vector2 kTakeBackBob{0.0f, -70.0f};
constexpr float kTakeBackBobSeconds = 0.5f;
constexpr float kUsefulDelay = 0.3f;

}  // namespace

void ButtonClick3D::StartButtonClick3D() {
  platform::Guard([&] {
    for (bool& claimed : l) claimed = false;
  });
}

void ButtonClick3D::AddBackLst(Stone* ago) {
  platform::Guard([&] {
    takeBackLst.Insert(0, ago);
    if (!takeBackBtn || takeBackBtn->activeSelf()) return;
    takeBackBtn->SetActive(true);
    if (auto* rect = takeBackBtn->GetComponent<platform::RectTransform>()) {
      takeBackBob_ = platform::AnchorPosTo(*rect, kTakeBackBob, kTakeBackBobSeconds);
      takeBackBob_->SetLoops(-1, platform::LoopType::Yoyo);
    }
  });
}

void ButtonClick3D::CloseTakeBack() {
  platform::Guard([&] {
    if (takeBackBob_) takeBackBob_->Kill();
    takeBackBob_.reset();
    if (takeBackBtn) takeBackBtn->SetActive(false);
  });
}

void ButtonClick3D::AddStoneToUseful() {
  platform::Guard([&] {
    const StoneManager& sm = *StoneManager::stoneManager;
    StoneList stones;
    for (bool okeys : {false, true}) {
      for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
        for (Stone* stone : *row) {
          if (IsOkey(*stone) == okeys) stones.Add(stone);
        }
      }
    }
    StartCoroutine(FindUseful(stones));
  });
}

platform::Routine ButtonClick3D::FindUseful(StoneList stones) {
  co_await platform::Wait{kUsefulDelay};
  platform::Guard([&] {
    for (Stone* stone : stones) {
      ValueChild(*stone).SetActive(true);
      HighlightChild(*stone).SetActive(false);
    }
    // Which stone fits which open meld is the lay-off rule of the open-meld
    // code; until the human's lay-off finder uses it, none is listed.
    usefulLst.Clear();
    listName.Clear();
    StartButtonClick3D();
    DragAndDrop& hand = *DragAndDrop::dragAndDrop;
    hand.PerCount();
    hand.TwinCount();
  });
}

}  // namespace okey
