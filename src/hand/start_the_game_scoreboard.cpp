/*
 * Fills the scoreboard from the standings and the store: totals on plates coloured by place, the
 * hand count, names and avatars. A new match asks for the blank board, a continued one for the
 * ranked board. When a match starts, SetAvatar runs first and writes the names as stored;
 * WritePlayerPrefsNames writes them again later and fills in defaults for seats that have none.
 */
#include <array>
#include <string>

#include "hand/match_keys.h"
#include "hand/number_text.h"
#include "hand/play_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "hand/texts.h"
#include "platform/core/animator.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "ui/avatars.h"
#include "ui/button_control.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

// Plate colours of places 1 to 4: green, yellow, brown, red.
constexpr std::array<platform::Rgb, 4> kPlaceColours = {
    {{0, 200, 0, 255}, {245, 235, 0, 255}, {164, 76, 23, 255}, {215, 10, 10, 255}}};

}  // namespace

void StartTheGame::WritePlayerPrefsPuan(bool p) {
  platform::Guard([&] {
    if (p) {
      // Has to run before the standings are read below, as it brings them up to date.
      The(PlayManager::playManager).winningPlayer();
      const platform::List<Winning>& winning = The(PlayManager::playManager).winning;
      for (int seat = 1; seat <= kSeats; ++seat) {
        // The standings were read from the store just now, or stand as read
        // with nothing written since: a seat's line holds its stored total.
        int total = 0;
        // The standings are ordered by place and not by seat, so each seat is searched for. If
        // winning[0] holds seat 3, seat 3 gets colour 0, green, and that line's total.
        for (int place = 1; place <= kSeats; ++place) {
          if (winning[place - 1].seat == seat) {
            The(pPuanBg[seat]).fill = kPlaceColours[static_cast<std::size_t>(place - 1)];
            total = winning[place - 1].puan;
          }
        }
        // Index 1 is second place, whose plate is yellow; black text stands out on it where white
        // would not.
        The(pPuanTxt[seat]).color = winning[1].seat == seat ? platform::Color::black() : platform::Color::white();
        ShowWholeNumber(The(pPuanTxt[seat]), total);
      }
    } else {
      for (int seat = 1; seat <= kSeats; ++seat) {
        // With no ranking yet, all seats share the first-place green.
        The(pPuanBg[seat]).fill = kPlaceColours[0];
        The(pPuanTxt[seat]).color = platform::Color::white();
        The(pPuanTxt[seat]).text = "0";
      }
    }
    // Written for both boards: a whichPartGame of 2 and a numberOfStarts of 5 show as "2/5".
    std::string count;
    AppendWholeNumber(count, PlayerPrefs::GetInt("whichPartGame"));
    count += '/';
    AppendWholeNumber(count, PlayerPrefs::GetInt("numberOfStarts"));
    ShowText(The(whichGameCountTxt), count);
  });
}

void StartTheGame::WritePlayerPrefsNames() {
  platform::Guard([&] {
    // A seat without a stored name shows its Turkish default, whatever the
    // language.
    for (int seat = kSeats; seat >= 1; --seat) {
      const std::string& key = KeysOfSeat(seat).name;
      The(pNameTxt[seat]).text = PlayerPrefs::HasKey(key)
                                 ? PlayerPrefs::GetString(key)
                                 : std::string(kTurkishTexts.defaultNames[static_cast<std::size_t>(seat - 1)]);
    }
  });
}

void StartTheGame::SetAvatar() {
  platform::Guard([&] {
    const ButtonControl& pictures = The(ButtonControl::buttonControl);
    for (int seat = 1; seat <= kSeats; ++seat) {
      // One index serves both lists, so spLst and animLst must keep the same order and k must be
      // valid in each.
      const int k = StoredAvatarOfSeat(seat);
      PartOf<platform::Image>(pAvatarAnim[seat]).sprite = pictures.spLst[k];
      PartOf<platform::Animator>(pAvatarAnim[seat]).SetRuntimeAnimatorController(pictures.animLst[k]);
    }
    for (int seat = 1; seat <= kSeats; ++seat) The(pNameTxt[seat]).text = PlayerPrefs::GetString(KeysOfSeat(seat).name);
  });
}

}  // namespace okey
