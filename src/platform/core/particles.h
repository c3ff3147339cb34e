#pragma once

#include <vector>

#include "platform/core/component.h"

namespace platform {

// A particle effect of an object (confetti, fireworks). Headless it only
// keeps what it was asked, in order, and whether it plays.
class ParticleSystem : public Component {
 public:
  enum class Call { Play, Stop, StopAndClear, Clear };
  // How a drawing backend shows it: pieces of paper falling over the
  // screen, or bursts of sparks.
  enum class Kind { Confetti, Fireworks };

  std::vector<Call> calls;
  Kind kind = Kind::Confetti;

  void Play();
  // Stops emitting; with `clear` the particles already out vanish too.
  void Stop(bool clear = false);
  // Removes the particles already out; emitting goes on.
  void Clear();
  // Headless effects have no duration: a played effect plays until stopped.
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace platform
