#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform {

// Where sounds are really played: the desktop installs one, headless runs
// install none and stay silent. Process-wide, like the sound device.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlaySound(const std::string& clipName, float volume) = 0;

  // The installed backend (not owned), or none.
  static void Install(AudioBackend* backend);
  static AudioBackend* installed();
};

// A sound emitter of an object. It keeps every request it gets, so tests
// can assert what the game asked to hear; `audible` says whether the
// request reached the speakers' side (the source was active and enabled).
class AudioSource : public Component {
 public:
  enum class Call { Play, PlayOneShot, Stop };
  struct Record {
    Call call;
    std::string clip;
    float volume;
    bool audible;
  };

  std::string clip;
  float volume = 1.0f;
  std::vector<Record> calls;

  void Play();
  // Plays `oneShotClip` once over whatever plays, at `volumeScale` times the
  // source's volume; it does not change isPlaying.
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
  void Stop();
  // Headless sources know no clip lengths: a played clip plays until stopped.
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace platform
