#include "platform/core/audio.h"

namespace platform {
namespace {

AudioBackend* backend = nullptr;

void Forward(const std::string& clip, float volume) {
  if (backend) backend->PlaySound(clip, volume);
}

}  // namespace

void AudioBackend::Install(AudioBackend* installedBackend) { backend = installedBackend; }

AudioBackend* AudioBackend::installed() { return backend; }

const std::string& AudioSource::Heard(const std::string& name) {
  for (const std::string& known : heard_) {
    if (known == name) return known;
  }
  return heard_.emplace_front(name);
}

void AudioSource::Play() {
  const bool audible = isActiveAndEnabled();
  calls.push_back({Call::Play, Heard(clip), volume, audible});
  if (!audible) return;
  playing_ = true;
  Forward(clip, volume);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  const bool audible = isActiveAndEnabled();
  calls.push_back({Call::PlayOneShot, Heard(oneShotClip), volumeScale, audible});
  if (audible) Forward(oneShotClip, volume * volumeScale);
}

void AudioSource::Stop() {
  calls.push_back({Call::Stop, Heard(clip), volume, isActiveAndEnabled()});
  playing_ = false;
}

}  // namespace platform
