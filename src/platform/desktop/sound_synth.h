#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/audio.h"

namespace platform::desktop {

constexpr int kSampleRate = 44100;

// The game's few sounds, made in code: no sound files are shipped. The
// sound is picked by words in the clip's name ("click", "put"/"stone",
// "applause", "confetti"); anything else is a click.
std::vector<std::int16_t> SynthesizeClip(const std::string& clipName, float volume, std::uint32_t seed = 1);

// Plays clips through the default audio device; silent when there is none.
// Installed as the audio backend, it hears only the requests that the
// game's audio sources let through (the source active, the game's sound
// setting on), so it plays whatever reaches it.
class SoundPlayer : public AudioBackend {
 public:
  SoundPlayer();
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void PlaySound(const std::string& clipName, float volume) override;

 private:
  std::uint32_t device_ = 0;
  std::uint32_t plays_ = 0;
};

}  // namespace platform::desktop
