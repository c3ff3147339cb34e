/*
 * Fills the rules, how-to-play and statistics pages, and writes nothing to the store. The first
 * two copy a fixed number of lines from the window texts, while the statistics page joins each
 * seat's name, counts and avatar from the preferences. Texts and values are fetched anew at each
 * call, so a page that is already showing takes up a change only when it is filled again.
 */
#include <string>

#include "hand/match_keys.h"
#include "hand/scene_instance.h"
#include "hand/texts.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "ui/avatars.h"
#include "ui/button_control.h"
#include "ui/settings_control.h"
#include "ui/window_texts.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

// A lifetime count as the statistics page shows it: "0" before the first
// match that credited it.
std::string StoredCount(const std::string& key) {
  // Testing for the key keeps the "0" independent of what the store returns for a missing number.
  return PlayerPrefs::HasKey(key) ? std::to_string(PlayerPrefs::GetInt(key)) : "0";
}

}  // namespace

void SettingsControl::ShowRules() {
  platform::Guard([&] {
    const WindowTexts& texts = CurrentWindowTexts();
    for (int line = 1; line <= 9; ++line) The(rulesTxt[line]).text = texts.rulesTxt[static_cast<std::size_t>(line - 1)];
  });
}

void SettingsControl::ShowHowToPlay() {
  platform::Guard([&] {
    const WindowTexts& texts = CurrentWindowTexts();
    for (int line = 1; line <= 28; ++line) {
      The(howToPlayTxt[line]).text = texts.howToPlayTxt[static_cast<std::size_t>(line - 1)];
    }
  });
}

void SettingsControl::ShowStatistics() {
  platform::Guard([&] {
    const WindowTexts& texts = CurrentWindowTexts();
    The(titleFirstTxt).text = texts.titleFirstTxt;
    The(titleSecondTxt).text = texts.titleSecondTxt;
    The(titleThirdTxt).text = texts.titleThirdTxt;
    The(titleTotalScoreTxt).text = texts.titleTotalScoreTxt;
    const ButtonControl& pictures = The(ButtonControl::buttonControl);
    for (int seat = 1; seat <= kSeats; ++seat) {
      const SeatKeys& keys = KeysOfSeat(seat);
      // The same choice as on the names page, so a seat whose name was never stored appears under
      // its default name on both.
      The(playerNameTxt1[seat]).text =
          PlayerPrefs::HasKey(keys.name) ? PlayerPrefs::GetString(keys.name)
                                         : std::string(CurrentTexts().defaultNames[static_cast<std::size_t>(seat - 1)]);
      The(playerFirstTxt[seat]).text = StoredCount(keys.firstPlaces);
      The(playerSecondTxt[seat]).text = StoredCount(keys.secondPlaces);
      The(playerThirdTxt[seat]).text = StoredCount(keys.thirdPlaces);
      The(playerTotolScoreTxt1[seat]).text = StoredCount(keys.points);
      // Only the sprite is set here; the names page gives its avatars an animator controller too.
      The(statisticsPnlAvatar[seat]).sprite = pictures.spLst[StoredAvatarOfSeat(seat)];
    }
  });
}

}  // namespace okey
