/*
 * Reads the preference on every call and, when muted, returns before the source is even looked at.
 */
#include "ui/click_sound.h"

#include "hand/scene_instance.h"
#include "platform/store/player_prefs.h"

namespace okey {

void PlayClick(platform::AudioSource* source, float volume) {
  if (platform::PlayerPrefs::GetInt("sound") != 1) return;
  platform::AudioSource& audio = The(source);
  audio.PlayOneShot(audio.clip, volume);
}

}  // namespace okey
