/*
 * Carries the settings page between its controls and the preferences store. ShowSettings writes
 * the captions and sets the toggles without notifying, so filling the page doesn't run their
 * change handlers. SaveSettings reads the controls back into the store, and calls SetIt and
 * SetGameSpeed only after the values they concern are written. Background and game mode travel as
 * numbers: the name of a toggle's object is the value stored for it, and its place in the list is
 * that number less one.
 */
#include "ui/settings_control.h"

#include <optional>
#include <string>
#include <utility>

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/texts.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/store/player_prefs.h"
#include "platform/core/transform.h"
#include "ui/button_control.h"
#include "ui/avatars.h"
#include "ui/set_background.h"
#include "ui/window_texts.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

constexpr int kFewestHands = 1;
constexpr int kMostHands = 6;
// What the number input shows before any number of hands was stored.
constexpr const char* kUnstoredHands = "3";

// The first toggle the group reports as on, in the group's order.
platform::Toggle* FirstOn(platform::ToggleGroup& group) {
  const std::vector<platform::Toggle*> on = group.ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

// The number input's text as it is stored: a whole number from 1 to 6;
// anything that is not a 32-bit integer counts as 1.
std::string ClampedHands(const std::string& typed) {
  const std::optional<int> value = platform::TryParseInt(typed);
  // The missing value is tested before it is read. "0" gives "1" here, "9" falls through to "6"
  // and "4" comes back unchanged.
  if (!value || *value < kFewestHands) return std::to_string(kFewestHands);
  if (*value > kMostHands) return std::to_string(kMostHands);
  return std::to_string(*value);
}

}  // namespace

// Looks at the direct children only, in their order; a text nested deeper is not found. A toggle
// without a label throws, so callers can use the reference without a check.
platform::Text& LabelOf(platform::Toggle& toggle) {
  platform::Transform& transform = toggle.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    if (auto* label = transform.GetChild(i).gameObject().GetComponent<platform::Text>()) return *label;
  }
  throw std::logic_error("the toggle " + toggle.gameObject().name + " has no label");
}

void SettingsControl::Start() {
  platform::Guard([&] {
    const bool turkish = IsTurkish();
    // The order inside a pair matters: the Turkish button comes first, its English twin second,
    // and the loop leaves exactly one of the two active.
    const std::pair<platform::GameObject*, platform::GameObject*> variants[] = {
        {reOrderSerial, reOrderSerial1},     {reOrderTwin, reOrderTwin1},
        {openToSerialBtn, openToSerialBtn1}, {openToTwinBtn, openToTwinBtn1},
        {addStoneToPerBtn, addStoneToPerBtn1},
    };
    for (const auto& [turkishVariant, englishVariant] : variants) {
      // A table built without the 3D buttons has no variants to choose.
      if (turkishVariant == nullptr && englishVariant == nullptr) continue;
      The(turkishVariant).SetActive(turkish);
      The(englishVariant).SetActive(!turkish);
    }
  });
}

void SettingsControl::ShowSettings() {
  platform::Guard([&] {
    const WindowTexts& texts = CurrentWindowTexts();
    The(termsLnk).text = texts.termsLnk;
    The(privacyPolicyLnk).text = texts.privacyPolicyLnk;
    The(deductFromTheNumberTxt).text = texts.deductFromTheNumberTxt;
    The(gameSpeedTxt).text = texts.gameSpeedTxt;
    The(gameModeTxt).text = texts.gameModeTxt;
    The(raiseTheTetTxt).text = texts.raiseTheTetTxt;
    The(bgColorTxt).text = texts.bgColorTxt;
    LabelOf(The(gameSpeedFastToggle)).text = texts.fastLabel;
    LabelOf(The(gameSpeedSlowToggle)).text = texts.slowLabel;
    for (int mode = 1; mode <= 3; ++mode) {
      LabelOf(The(gameModeToggle[mode])).text = texts.gameModeLabels[static_cast<std::size_t>(mode - 1)];
    }

    The(inputNumberOfStart).SetText(PlayerPrefs::HasKey("numberOfStarts")
                                        ? std::to_string(PlayerPrefs::GetInt("numberOfStarts"))
                                        : kUnstoredHands);
    // On first: a group without switch-off refuses to leave no toggle on.
    const bool fast = PlayerPrefs::GetString("gameSpeed") == "Fast";
    // Anything but "Fast" in the store selects the slow toggle, so one of the two is always
    // chosen.
    platform::Toggle& fastToggle = The(gameSpeedFastToggle);
    platform::Toggle& slowToggle = The(gameSpeedSlowToggle);
    (fast ? fastToggle : slowToggle).SetIsOnWithoutNotify(true);
    (fast ? slowToggle : fastToggle).SetIsOnWithoutNotify(false);
    // SaveSettings stores 1 for on and 2 for off, so the test has to be for 1; a test for nonzero
    // would show both as on.
    The(raiseTheTetToggle).SetIsOnWithoutNotify(PlayerPrefs::GetInt("NoRaiseBet") == 1);
    // Only the stored one goes on; the group turns the others off.
    const int background = PlayerPrefs::GetInt("bgColor");
    // The list counts from 0: a stored 4 turns on entry 3. A number outside 1 to 10 matches no
    // toggle and leaves the group as it was.
    for (int k = 1; k <= 10; ++k) {
      if (background == k) The(bgColorLst[k - 1]).SetIsOnWithoutNotify(true);
    }
    const int mode = PlayerPrefs::GetInt("gameMode");
    for (int m = 1; m <= 3; ++m) {
      if (mode == m) The(gameModeToggleGroupLst[m - 1]).SetIsOnWithoutNotify(true);
    }
  });
}

void SettingsControl::SaveSettings() {
  platform::Guard([&] {
    The(ButtonControl::buttonControl).PlayClick();
    // With no toggle on, the stored background stays. Otherwise the object's name is parsed, so a
    // toggle named "7" stores 7 and renaming it changes what is saved.
    if (platform::Toggle* background = FirstOn(The(bgColorToggleGroup))) {
      PlayerPrefs::SetInt("bgColor", platform::ParseInt(background->gameObject().name));
      // SetIt reads "bgColor" from the store, so the new number has to be written first.
      The(SetBackground::setBackground).SetIt();
    }
    if (platform::Toggle* mode = FirstOn(The(gameModeToggleGroup))) {
      PlayerPrefs::SetInt("gameMode", platform::ParseInt(mode->gameObject().name));
    }
    platform::InputField& hands = The(inputNumberOfStart);
    // An empty input leaves the stored number alone. Otherwise the clamped text goes back into the
    // input before it is parsed, so page and store agree: "12" becomes 6 in both.
    if (!hands.text().empty()) {
      hands.SetText(ClampedHands(hands.text()));
      PlayerPrefs::SetInt("numberOfStarts", platform::ParseInt(hands.text()));
    }
    PlayerPrefs::SetString("gameSpeed", The(gameSpeedFastToggle).isOn() ? "Fast" : "Slow");
    PlayerPrefs::SetInt("NoRaiseBet", The(raiseTheTetToggle).isOn() ? 1 : 2);
    ShowSavedMessage(messageTxt);
    The(StartPlayer::startPlayer).SetGameSpeed();
  });
}

}  // namespace okey
