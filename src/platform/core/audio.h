#pragma once

#include <cstddef>
#include <forward_list>
#include <string>
#include <string_view>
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
  // A record names its clip by a view of the source's own copy of that
  // name, valid while the source lives: a source plays one or two clips
  // thousands of times a match, and a copy of the name for each request
  // cost more than the request.
  struct Record {
    Call call;
    std::string_view clip;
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
  // Most sources play their clip tens or hundreds of times a match: their
  // records start with room for a few hundred, instead of doubling their
  // way up from one.
  static constexpr std::size_t kFirstRoom = 256;

  // The source's copy of `name`, made the first time it is heard.
  const std::string& Heard(const std::string& name);
  // Heard for a name other than the list's front: found further on, or
  // copied in.
  [[gnu::noinline]] const std::string& HeardAnew(const std::string& name);
  // A request with room left is kept without a call, so that the request
  // saves no registers for the growth it rarely needs.
  void Keep(const Record& record) {
    if (calls.size() == calls.capacity()) [[unlikely]] {
      KeepGrowing(record);
      return;
    }
    calls.push_back(record);
  }
  [[gnu::noinline]] void KeepGrowing(const Record& record);

  bool playing_ = false;
  // Never moves an element, so that the records' views stay valid.
  std::forward_list<std::string> heard_;
};

}  // namespace platform
