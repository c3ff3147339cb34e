#include "platform/core/audio.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/same_text.h"

namespace platform {
namespace {

AudioBackend* backend = nullptr;

void Forward(const std::string& clip, float volume) {
  if (backend) backend->PlaySound(clip, volume);
}

}  // namespace

void AudioBackend::Install(AudioBackend* installedBackend) { backend = installedBackend; }

AudioBackend* AudioBackend::installed() { return backend; }

// Most sources only ever hear their own clip, the one name in their list:
// the list's front is compared without a call, so that the request saves
// no registers for the search.
const std::string& AudioSource::Heard(const std::string& name) {
  if (!heard_.empty() && SameText(heard_.front(), name)) [[likely]] {
    return heard_.front();
  }
  return HeardAnew(name);
}

const std::string& AudioSource::HeardAnew(const std::string& name) {
  for (const std::string& known : heard_) {
    if (SameText(known, name)) return known;
  }
  return heard_.emplace_front(name);
}

void AudioSource::KeepGrowing(const Record& record) {
  calls.reserve(std::max<std::size_t>(kFirstRoom, 2 * calls.capacity()));
  calls.push_back(record);
}

void AudioSource::Play() {
  const bool audible = isActiveAndEnabled();
  Keep({Call::Play, Heard(clip), volume, audible});
  if (!audible) return;
  playing_ = true;
  Forward(clip, volume);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  // isActiveAndEnabled, spelt out so that it inlines: the game asks for a
  // sound on most picks and drops.
  const bool audible = enabled && gameObject().activeInHierarchy();
  Keep({Call::PlayOneShot, Heard(oneShotClip), volumeScale, audible});
  if (audible) Forward(oneShotClip, volume * volumeScale);
}

void AudioSource::Stop() {
  Keep({Call::Stop, Heard(clip), volume, isActiveAndEnabled()});
  playing_ = false;
}

}  // namespace platform
