#pragma once

#include "platform/core/audio.h"

namespace okey {

// The click of a button or toggle: `source` plays its own clip once at
// `volume` while the preference "sound" is 1; any other value is silence.
void PlayClick(platform::AudioSource* source, float volume);

}  // namespace okey
