/*
 * Keeps the sound button's picture in step with the stored "sound" value: imgOpen for 1, imgClose
 * for 0. Start shows the stored state and SetSound flips it; any other value changes neither
 * picture nor store.
 */
#include "ui/sound_control.h"

#include <stdexcept>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

platform::Image& SoundControl::ButtonImage() {
  platform::Image* image = The(soundBtn).GetComponent<platform::Image>();
  if (image == nullptr) throw std::logic_error("the sound button has no image");
  return *image;
}

void SoundControl::Start() {
  platform::Guard([&] {
    const int sound = PlayerPrefs::GetInt("sound");
    if (sound == 1) ButtonImage().sprite = imgOpen;
    if (sound == 0) ButtonImage().sprite = imgClose;
  });
}

void SoundControl::SetSound() {
  platform::Guard([&] {
    const int sound = PlayerPrefs::GetInt("sound");
    if (sound == 1) {
      // The picture comes first: ButtonImage throws if the button has no image, and the stored
      // value then stays unflipped.
      ButtonImage().sprite = imgClose;
      PlayerPrefs::SetInt("sound", 0);
    } else if (sound == 0) {
      ButtonImage().sprite = imgOpen;
      PlayerPrefs::SetInt("sound", 1);
    }
  });
}

}  // namespace okey
