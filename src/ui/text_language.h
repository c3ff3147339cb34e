#pragma once

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace okey {

// The game scene's fixed captions in the current language, written once
// when the scene starts.
class TextLanguage : public platform::Component {
 public:
  void Start() override { SetIt(); }
  void SetIt();

  // Scene references: the window's tabs and Save buttons, the pause panel,
  // the continue-or-new-game panel.
  platform::Text* settingsBtnTxt = nullptr;
  platform::Text* namesBtnTxt = nullptr;
  platform::Text* rulesBtnTxt = nullptr;
  platform::Text* howPlayBtnTxt = nullptr;
  platform::Text* statisticsBtnTxt = nullptr;
  platform::Text* settingSaweBtnTxt = nullptr;
  platform::Text* namesSaweBtnTxt = nullptr;
  platform::Text* pauseTxt = nullptr;
  platform::Text* pauseTxt2 = nullptr;
  platform::Text* playBtnTxt = nullptr;
  platform::Text* stonesAreGoneTxt = nullptr;
  platform::Text* reDistributionBtnTxt = nullptr;
  platform::Text* newAGameBtnTxt = nullptr;
  platform::Text* continueBtnTxt1 = nullptr;
  platform::Text* newAGameBtnTxt1 = nullptr;
};

}  // namespace okey
