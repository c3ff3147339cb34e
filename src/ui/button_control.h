#pragma once

#include <string>

#include "platform/core/audio.h"
#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace okey {

// The click handlers the scene binds to the table's buttons, and the
// pictures the seats' avatars are drawn from.
class ButtonControl : public platform::Component {
 public:
  static inline ButtonControl* buttonControl = nullptr;

  void Awake() override { buttonControl = this; }
  void Start() override;
  void OnDestroy() override {
    if (buttonControl == this) buttonControl = nullptr;
  }

  // Scene references.
  platform::AudioSource* buttonAS = nullptr;
  platform::GameObject* takeBackBtn = nullptr;
  platform::GameObject* takeBackBtnAnim = nullptr;
  platform::GameObject* winPnlDoubleBtn = nullptr;
  platform::GameObject* takenTxtBg = nullptr;
  // The daily gold's bonus badge, shown at scale 1.
  platform::GameObject* extraGoldBg = nullptr;
  // Avatar number i is element i of both lists.
  platform::List<platform::Sprite> spLst;
  platform::List<std::string> animLst;

  float volume = 0.8f;
  platform::RectTransform* rectTransform = nullptr;
  platform::TweenPtr tweener;
  // The take-back button is shown.
  bool sw = false;
  // Busy latch of the how-to-play pager.
  bool click = false;
  // The daily gold: the amount of day p1 counting down, and the panel's
  // total counting up.
  float cntFloat = 0;
  int p1 = 0;
  float cntFloat1 = 0;

  // The table's new-game and redeal controls; the ones ending in 1 skip
  // the click sound.
  void startNewGameBtnClick();
  void startNewGameBtnClick1();
  void ReDistributionAgainBtnClick();
  void ReDistributionAgainBtnClick1();
  // The discard warning's answers; only the first answer counts.
  void DiscardedContinueBtnClick();
  void DiscardedCancelBtnClick();
  // A rewarded advert granted its reward: the purpose says what it doubles.
  void rewardedBtnClick1();
  // The offer panel's watch buttons: show a rewarded advert or wait for one.
  void rewardedBtnClick();
  // The take-back button bobs while shown; showing it twice is one showing.
  void TakeBackBtnShow();
  void TakeBackBtnClose();
  // The take-back button's handler: the newest laid-off stone comes back.
  void TakeBackBtnClick();

  // The daily gold (daily_gold_claim.cpp).
  void OkeyGoldBtnClick();
  void GiveGoldDailyBtnClick(int p);
  void WriteText(int p);
  bool isAllDone();
  void GoldCountCounter1();
  void GoldCountCounter();

 private:
  void PlayClick();
  platform::Routine WaitThenBackToBets();
  platform::Routine WaitThenRedeal();
  // The daily gold: the panel's total counts from cntFloat1 to `target`.
  void CountPanelGoldTo(int target);
  platform::Routine CountTheBonus(int from);
  static float WaitBeforeFlow();
};

}  // namespace okey
