#include "human/button_click_3d.h"

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tween.h"
#include "table/stone_manager.h"
#include "tablemelds/lay_off.h"

namespace okey {
namespace {

constexpr platform::Vector2 kTakeBackBob{0.0f, -70.0f};
constexpr float kTakeBackBobSeconds = 0.5f;
constexpr float kUsefulDelay = 0.3f;
constexpr int kMeldsPerKind = 24;

}  // namespace

void ButtonClick3D::StartButtonClick3D() {
  platform::Guard([&] {
    for (bool& claimed : l) claimed = false;
  });
}

int ButtonClick3D::HighestOtherOpening() {
  const StartPlayer& seats = The(StartPlayer::startPlayer);
  openHandCntList.Clear();
  for (int seat = 2; seat <= 4; ++seat) openHandCntList.Add(seats.openHandCntP[seat]);
  openHandCntList.StableSort([](int a, int b) { return a > b; });
  return openHandCntList[0];
}

// Laying off by button is still to come: the press passes its gates and
// lays nothing.
void ButtonClick3D::AddStoneToPerBtnClick() {}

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
    const StoneManager& sm = The(StoneManager::stoneManager);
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
    usefulLst.Clear();
    listName.Clear();
    const StoneManager& sm = The(StoneManager::stoneManager);
    for (int k = 1; k <= kMeldsPerKind; ++k) ListFitting(stones, sm.openTwinPerLst[k], kMeldsPerKind + k, true);
    for (int n = 1; n <= kMeldsPerKind; ++n) ListFitting(stones, sm.openPerLst[n], n, false);
    for (Stone* stone : usefulLst) {
      ValueChild(*stone).SetActive(false);
      HighlightChild(*stone).SetActive(true);
    }
    DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
    for (platform::Image* badge : hand.addStoneToPerCountBg) {
      if (badge) badge->sprite = usefulLst.Empty() ? hand.redSp : hand.greenSp;
    }
    hand.AddStoneToPerCountCountCounter(usefulLst.Count());
    StartButtonClick3D();
    hand.PerCount();
    hand.TwinCount();
  });
}

void ButtonClick3D::ListFitting(const StoneList& stones, const StoneList& meld, int meldNumber, bool pair) {
  if (meld.Empty()) return;
  for (Stone* stone : stones) {
    if (IsOkey(*stone)) continue;
    // Each okey on the table is claimed once per evaluation, so the second
    // copy of a stone does not win the same okey again.
    const bool claims = !l[meldNumber] && lay_off::IsItThereOk(meld, StoneNumber(*stone), stone->tag);
    if (claims) l[meldNumber] = true;
    // A stone that fits several melds is listed under the first only.
    if (claims || (!pair && !IsListed(*stone) && lay_off::IsItUseful(stone, meld))) {
      usefulLst.Add(stone);
      listName.Add(meldNumber);
    }
  }
}

bool ButtonClick3D::IsListed(const Stone& stone) const {
  for (const Stone* listed : usefulLst) {
    if (listed->name == stone.name && listed->tag == stone.tag) return true;
  }
  return false;
}

}  // namespace okey
