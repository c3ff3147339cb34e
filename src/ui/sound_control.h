#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace okey {

// Shows the preference "sound" on the menu's sound button and flips it.
class SoundControl : public platform::Component {
 public:
  static inline SoundControl* soundControl = nullptr;

  void Awake() override { soundControl = this; }
  void Start() override;
  void OnDestroy() override {
    if (soundControl == this) soundControl = nullptr;
  }

  // Scene references.
  platform::GameObject* soundBtn = nullptr;
  platform::Sprite imgOpen{"soundOn"};
  platform::Sprite imgClose{"soundOff"};

  // 1 becomes 0 and 0 becomes 1, with the button's picture; any other
  // stored value changes nothing.
  void SetSound();

 private:
  platform::Image& ButtonImage();
};

}  // namespace okey
