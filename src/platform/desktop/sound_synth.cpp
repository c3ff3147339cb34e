/*
 * Builds sounds from sines and noise under decaying envelopes, converts them to 16-bit mono and
 * queues them on an SDL device. SynthesizeClip picks one generator by name and feeds it a seeded
 * Noise, so equal arguments give equal samples. SoundPlayer passes its rising play count as the
 * seed, which makes repeats of a clip differ slightly.
 */
#include "platform/desktop/sound_synth.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace platform::desktop {
namespace {

// A linear congruential generator whose modulus is the 32-bit wrap. The low 8 bits, the least
// random ones, are dropped; the other 24 divided by 2^23 give -1 up to just under 1.
struct Noise {
  std::uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// After 30 ms the envelope is down to exp(-5.4), below half a percent, so the cut at the end is
// not heard as a second click.
std::vector<float> Click(Noise& noise) {
  std::vector<float> s(static_cast<std::size_t>(kSampleRate * 0.03));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    s[i] = (0.6f * noise.Next() + std::sin(2 * std::numbers::pi_v<float> * 1800 * t)) * std::exp(-t * 180);
  }
  return s;
}

std::vector<float> Put(Noise& noise) {
  std::vector<float> s(static_cast<std::size_t>(kSampleRate * 0.09));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    s[i] = (std::sin(2 * std::numbers::pi_v<float> * 140 * t) + 0.4f * noise.Next()) * std::exp(-t * 55);
  }
  return s;
}

std::vector<float> Applause(Noise& noise) {
  std::vector<float> s(static_cast<std::size_t>(kSampleRate * 1.6));
  float low = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // A one-pole low-pass: each sample moves 35% of the way towards fresh noise, which dulls the
    // hiss.
    low += 0.35f * (noise.Next() - low);
    // Many hands: bursts of noise whose density swells and fades.
    const float envelope = std::min(1.0f, t * 4) * std::exp(-std::max(0.0f, t - 0.9f) * 4);
    // Noise above 0.9 is the top twentieth of its range, so about one sample in twenty gets full
    // level.
    const float clap = noise.Next() > 0.9f ? 1.0f : 0.35f;
    s[i] = low * clap * envelope;
  }
  return s;
}

std::vector<float> Confetti(Noise& noise) {
  std::vector<float> s(static_cast<std::size_t>(kSampleRate * 0.8));
  for (int pop = 0; pop < 7; ++pop) {
    // Pops start 0.1 s apart and ring to the end of the buffer, so they add up; sums beyond 1 are
    // clamped in SynthesizeClip.
    const std::size_t start = static_cast<std::size_t>(kSampleRate * 0.1 * pop);
    const float pitch = 700.0f + 90.0f * static_cast<float>(pop);
    for (std::size_t i = start; i < s.size(); ++i) {
      const float t = static_cast<float>(i - start) / kSampleRate;
      // The phase pitch * (1 + t) * t gives a momentary frequency of pitch * (1 + 2t): the first
      // pop rises from 700 to 840 Hz in 0.1 s.
      s[i] += 0.5f * std::sin(2 * std::numbers::pi_v<float> * pitch * (1 + t) * t) * std::exp(-t * 12) +
              0.1f * noise.Next() * std::exp(-t * 40);
    }
  }
  return s;
}

// The word must be given in lower case, as only the name is lowered.
bool Mentions(const std::string& name, const char* word) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(word) != std::string::npos;
}

}  // namespace

std::vector<std::int16_t> SynthesizeClip(const std::string& clipName, float volume, std::uint32_t seed) {
  Noise noise{seed};
  std::vector<float> samples;
  // The first match wins, so a name with both "confetti" and "put" sounds as confetti.
  if (Mentions(clipName, "applause")) {
    samples = Applause(noise);
  } else if (Mentions(clipName, "confetti")) {
    samples = Confetti(noise);
  } else if (Mentions(clipName, "put") || Mentions(clipName, "stone")) {
    samples = Put(noise);
  } else {
    samples = Click(noise);
  }
  // Full volume peaks near 16383, half the 16-bit range. Samples are clamped before the cast,
  // which would be undefined for values out of range.
  const float gain = std::clamp(volume, 0.0f, 1.0f) * 0.5f * 32767.0f;
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [gain](float v) {
    return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * gain);
  });
  return pcm;
}

SoundPlayer::SoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  // With no callback the device plays from a queue, and with no allowed changes SDL converts from
  // this format if the hardware differs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  // SDL opens devices paused.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::PlaySound(const std::string& clipName, float volume) {
  if (device_ == 0) return;
  const auto pcm = SynthesizeClip(clipName, volume, ++plays_);
  // A new sound cuts a long queue short rather than lagging behind play.
  if (SDL_GetQueuedAudioSize(device_) > kSampleRate * 2) SDL_ClearQueuedAudio(device_);
  // Sizes are in bytes, so the limit above is one second of sound. Below it, clips play one after
  // another rather than mixed.
  SDL_QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
}

}  // namespace platform::desktop
