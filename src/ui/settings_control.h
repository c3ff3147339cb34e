#pragma once

#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "table/numbered.h"

namespace okey {

// Fills the pages of the settings window from the preferences store and
// writes the settings and names pages back when their Save is pressed.
// Every showing reads the store again, so unsaved edits vanish.
class SettingsControl : public platform::Component {
 public:
  static inline SettingsControl* settingsControl = nullptr;

  void Awake() override { settingsControl = this; }
  // Shows the 3D buttons of the current language.
  void Start() override;
  void OnDestroy() override {
    if (settingsControl == this) settingsControl = nullptr;
  }

  // ---- Settings page: settings_control.cpp ----
  platform::InputField* inputNumberOfStart = nullptr;
  platform::Toggle* gameSpeedFastToggle = nullptr;
  // Shown, never read: the fast toggle alone decides the speed.
  platform::Toggle* gameSpeedSlowToggle = nullptr;
  // On: no raise rule.
  platform::Toggle* raiseTheTetToggle = nullptr;
  platform::ToggleGroup* bgColorToggleGroup = nullptr;
  // Entry k - 1 is background k, named "k".
  platform::List<platform::Toggle*> bgColorLst;
  platform::ToggleGroup* gameModeToggleGroup = nullptr;
  // Entry m - 1 is game mode m, named "m".
  platform::List<platform::Toggle*> gameModeToggleGroupLst;
  // The easy, normal and hard toggles (gameModeToggleGroup1 .. 3), for
  // their labels.
  Numbered<platform::Toggle*, 1, 3> gameModeToggle{};
  platform::Text* messageTxt = nullptr;
  platform::Text* deductFromTheNumberTxt = nullptr;
  platform::Text* gameSpeedTxt = nullptr;
  platform::Text* gameModeTxt = nullptr;
  platform::Text* raiseTheTetTxt = nullptr;
  platform::Text* bgColorTxt = nullptr;
  platform::Text* privacyPolicyLnk = nullptr;
  platform::Text* termsLnk = nullptr;

  void ShowSettings();
  void SaveSettings();

  // ---- Names page: settings_names.cpp ----
  Numbered<platform::Text*, 1, 4> playerNameTxt{};
  Numbered<platform::InputField*, 1, 4> inputPlayerName{};
  // The page's avatars; ButtonControl's avatar buttons change the same four.
  Numbered<platform::GameObject*, 1, 4> avatar{};
  platform::Text* messageTxt1 = nullptr;
  // The four names as the last save prepared them.
  static inline Numbered<std::string, 1, 4> n{};

  void ShowNames();
  void SaveNames();

  // The click of the pages' toggles.
  void ToogleClickAudio();
  // Empties both saved messages 3 s after a save.
  platform::Routine RemoveMessageTxt();

  // ---- Rules, how-to-play and statistics pages: settings_pages.cpp ----
  Numbered<platform::Text*, 1, 9> rulesTxt{};
  // Sub-page k holds lines 4k - 3 to 4k, the first its heading.
  Numbered<platform::Text*, 1, 28> howToPlayTxt{};
  platform::Text* titleFirstTxt = nullptr;
  platform::Text* titleSecondTxt = nullptr;
  platform::Text* titleThirdTxt = nullptr;
  platform::Text* titleTotalScoreTxt = nullptr;
  // Seat N's row of the statistics page.
  Numbered<platform::Text*, 1, 4> playerNameTxt1{};
  Numbered<platform::Text*, 1, 4> playerFirstTxt{};
  Numbered<platform::Text*, 1, 4> playerSecondTxt{};
  Numbered<platform::Text*, 1, 4> playerThirdTxt{};
  Numbered<platform::Text*, 1, 4> playerTotolScoreTxt1{};
  Numbered<platform::Image*, 1, 4> statisticsPnlAvatar{};

  void ShowRules();
  void ShowHowToPlay();
  void ShowStatistics();

  // The Turkish variants of the five 3D buttons beside the rack, and their
  // English twins (which carry the same tags).
  platform::GameObject* reOrderSerial = nullptr;
  platform::GameObject* reOrderTwin = nullptr;
  platform::GameObject* openToSerialBtn = nullptr;
  platform::GameObject* openToTwinBtn = nullptr;
  platform::GameObject* addStoneToPerBtn = nullptr;
  platform::GameObject* reOrderSerial1 = nullptr;
  platform::GameObject* reOrderTwin1 = nullptr;
  platform::GameObject* openToSerialBtn1 = nullptr;
  platform::GameObject* openToTwinBtn1 = nullptr;
  platform::GameObject* addStoneToPerBtn1 = nullptr;

 private:
  void ShowSavedMessage(platform::Text* message);
};

// The label of a toggle: the first text among its children.
platform::Text& LabelOf(platform::Toggle& toggle);

}  // namespace okey
