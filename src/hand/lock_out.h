#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/clock.h"

namespace okey {

// The lock-out of the human's 3D buttons at a hand's start: it runs up in
// tenths, one a frame of play, and the buttons act from 10 on, so after 100
// frames of play. It reads and is set as a number.
//
// The buttons' Update counts it. While they rest it counts on its own
// instead: every frame begun since counts, as their Update would have
// counted it, until they take the count back. Read within a frame, the
// frame under way counts as counted, as it is once the buttons had their
// turn in it; only the buttons themselves read it then.
class LockOut {
 public:
  static constexpr float kUnlocked = 10.0f;

  LockOut(float value = 0) : value_(value) {}
  // Set while it counts on its own, it goes on counting from the value set.
  LockOut& operator=(float value) {
    value_ = value;
    if (countsOnItsOwn_) from_ = platform::Time::frameCount();
    return *this;
  }
  operator float() const { return countsOnItsOwn_ ? CountedUpTo(platform::Time::frameCount()) : value_; }

  // One frame of play, counted by the buttons.
  void CountFrame() { value_ = Next(value_); }
  // The frames after the current one count on their own.
  void CountOnItsOwn() {
    countsOnItsOwn_ = true;
    from_ = platform::Time::frameCount();
  }
  // Back with the buttons, within a frame: the frames before it have counted.
  void TakeBack() {
    if (!countsOnItsOwn_) return;
    value_ = CountedUpTo(platform::Time::frameCount() - 1);
    countsOnItsOwn_ = false;
  }
  bool countsOnItsOwn() const { return countsOnItsOwn_; }

 private:
  // Counted in whole tenths, so the hundredth frame reaches 10 exactly,
  // however float sums would drift.
  static float Next(float t) { return t < kUnlocked ? std::round(t * 10.0f + 1.0f) / 10.0f : t; }
  // The frames after from_ up to `frame`, counted. The first count lands on
  // a whole number of tenths m, as m / 10; from there each count gives
  // (m + 1) / 10 to the bit, for every m from kLowestTenths up, so all but
  // the first are added at once.
  float CountedUpTo(std::int64_t frame) const {
    const std::int64_t frames = frame - from_;
    if (frames <= 0 || !(value_ < kUnlocked)) return value_;
    const float first = std::round(value_ * 10.0f + 1.0f);
    if (!(first >= kLowestTenths)) {
      float t = value_;
      for (std::int64_t counted = 0; counted < frames && t < kUnlocked; ++counted) t = Next(t);
      return t;
    }
    const auto tenths = static_cast<std::int64_t>(first);
    const std::int64_t last = tenths >= kUnlockedTenths ? tenths : std::min(tenths + frames - 1, kUnlockedTenths);
    return static_cast<float>(last) / 10.0f;
  }
  static constexpr std::int64_t kUnlockedTenths = 100;
  static constexpr float kLowestTenths = -(1 << 20);

  float value_;
  bool countsOnItsOwn_ = false;
  // The last frame counted before it counted on its own.
  std::int64_t from_ = 0;
};

}  // namespace okey
