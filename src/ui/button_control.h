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

  // The table's new-game and redeal controls.
  void startNewGameBtnClick1();
  void ReDistributionAgainBtnClick1();
  // A rewarded advert granted its reward: the purpose says what it doubles.
  void rewardedBtnClick1();
  void TakeBackBtnClose();

 private:
  platform::Routine WaitThenBackToBets();
  platform::Routine WaitThenRedeal();
  static float WaitBeforeFlow();
};

}  // namespace okey
