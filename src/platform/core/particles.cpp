/*
 * Logs each request in order; both kinds of stop lower the playing flag, while Clear leaves it.
 */
#include "platform/core/particles.h"

namespace platform {

void ParticleSystem::Play() {
  calls.push_back(Call::Play);
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  calls.push_back(clear ? Call::StopAndClear : Call::Stop);
  playing_ = false;
}

void ParticleSystem::Clear() { calls.push_back(Call::Clear); }

}  // namespace platform
