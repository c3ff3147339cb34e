/*
 * Fills and saves the names page, and runs the saved message for the settings page as well.
 * ShowNames gives each seat its stored or default name and its stored avatar. SaveNames writes the
 * names, then the avatar numbers, and calls SetAvatar once all of them are in the store.
 */
#include <string>

#include "hand/match_keys.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "hand/texts.h"
#include "human/drag_and_drop.h"
#include "platform/core/animator.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/utf16.h"
#include "ui/avatars.h"
#include "ui/button_control.h"
#include "ui/click_sound.h"
#include "ui/settings_control.h"
#include "ui/window_texts.h"

namespace okey {

using platform::PlayerPrefs;

namespace {

// Names are kept to 10 UTF-16 units, never splitting a character.
constexpr int kNameUnits = 10;
constexpr float kSavedMessageSeconds = 3.0f;

}  // namespace

void SettingsControl::ShowNames() {
  platform::Guard([&] {
    const WindowTexts& texts = CurrentWindowTexts();
    const ButtonControl& pictures = The(ButtonControl::buttonControl);
    for (int seat = 1; seat <= kSeats; ++seat) {
      The(playerNameTxt[seat]).text = texts.playerNameTxt[static_cast<std::size_t>(seat - 1)];
      const std::string& key = KeysOfSeat(seat).name;
      The(inputPlayerName[seat])
          .SetText(PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key)
                                            : std::string(CurrentTexts().defaultNames[static_cast<std::size_t>(seat - 1)]));
      // One number picks both the sprite and the animator controller, so spLst and animLst must
      // keep the same order.
      const int shown = StoredAvatarOfSeat(seat);
      PartOf<platform::Image>(avatar[seat]).sprite = pictures.spLst[shown];
      PartOf<platform::Animator>(avatar[seat]).SetRuntimeAnimatorController(pictures.animLst[shown]);
    }
  });
}

void SettingsControl::SaveNames() {
  platform::Guard([&] {
    The(ButtonControl::buttonControl).PlayClick();
    for (int seat = 1; seat <= kSeats; ++seat) n[seat] = platform::CutToUtf16Units(The(inputPlayerName[seat]).text(), kNameUnits);
    for (int seat = 1; seat <= kSeats; ++seat) {
      // An empty input keeps the name stored before, though the seat's entry in n is empty after
      // the save.
      if (!n[seat].empty()) PlayerPrefs::SetString(KeysOfSeat(seat).name, n[seat]);
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
      // The page keeps no avatar number of its own, so the number is worked out from the sprite
      // that the seat's picture shows now.
      PlayerPrefs::SetInt(KeysOfSeat(seat).avatar, AvatarNumberOf(PartOf<platform::Image>(avatar[seat]).sprite));
    }
    The(StartTheGame::startTheGame).SetAvatar();
    ShowSavedMessage(messageTxt1);
  });
}

void SettingsControl::ShowSavedMessage(platform::Text* message) {
  The(message).text = CurrentWindowTexts().saved;
  StartCoroutine(RemoveMessageTxt());
}

void SettingsControl::ToogleClickAudio() {
  platform::Guard([&] {
    const DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
    PlayClick(hand.buttonAS, hand.volume);
  });
}

platform::Routine SettingsControl::RemoveMessageTxt() {
  // Has to stand outside the guard: a co_await inside the lambda would make the lambda the
  // coroutine instead of this method.
  co_await platform::Wait{kSavedMessageSeconds};
  platform::Guard([&] {
    The(messageTxt).text.clear();
    The(messageTxt1).text.clear();
  });
}

}  // namespace okey
