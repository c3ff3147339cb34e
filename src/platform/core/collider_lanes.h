#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/vector.h"

namespace platform {

class GameObject;

// The world corners of a collider's box.
struct ColliderBounds {
  Vector3 low;
  Vector3 high;
};

// The world corners of a scene's listed colliders, lane i for the i-th
// object of Scene::colliderObjects(), the one place they are kept between
// ray casts. They are kept side by side, axis by axis, a group of lanes at
// a time, for a cast to test a whole group in one vector step with every
// row at a fixed distance from the group's start, and those that are not numbers
// also as worked out, for the exact test. Each lane has a stale flag,
// raised by whatever may move or resize its box (its transform, a new box, a
// shift of lanes), so that a cast works out again only the corners of those;
// a child's flag stays up, for its corners also follow its ancestors. Side
// by side, a lane whose corners are not numbers holds a box that every ray
// may hit, so that such a collider always gets its own exact test.
class ColliderLanes {
 public:
  // A cast tests this many lanes at a time; lanes come in whole groups, so
  // that no step reads past the end.
  static constexpr std::size_t kGroup = 16;

  std::size_t size() const { return stale_.size(); }
  // The corners of the group of lanes from `first` (a multiple of kGroup):
  // six rows of kGroup floats, the low x, y and z, then the high ones.
  const float* group(std::size_t first) const { return corners_.data() + 6 * first; }
  // The corners as worked out, NaN and all: side by side where they are
  // numbers, kept apart only where they are not.
  ColliderBounds exact(std::size_t lane) const {
    if (!sideBySideExact(lane)) return exact_[lane];
    const float* at = Corner(lane);
    return {{at[0], at[kGroup], at[2 * kGroup]}, {at[3 * kGroup], at[4 * kGroup], at[5 * kGroup]}};
  }
  // Whether the lane's corners side by side are the ones worked out: they
  // hold no NaN.
  bool sideBySideExact(std::size_t lane) const { return sideBySideExact_[lane] != 0; }
  // Where the last vector test of each lane's group entered its box side by
  // side, for the exact test to take where those corners are the exact ones.
  float* entries() { return entries_.data(); }
  float entry(std::size_t lane) const { return entries_[lane]; }

  // Room for `count` lanes; new lanes hold a point at the origin.
  void Reserve(std::size_t count);

  std::uint8_t* staleFlag(std::size_t lane) { return &stale_[lane]; }
  // Where the flags are kept: a Reserve may move them.
  const std::uint8_t* staleFlags() const { return stale_.data(); }
  // Whether any lane of the group from `first` (a multiple of kGroup) is
  // stale: its flags read as two words.
  bool AnyStale(std::size_t first) const {
    static_assert(kGroup == 2 * sizeof(std::uint64_t));
    std::uint64_t words[2];
    std::memcpy(words, stale_.data() + first, sizeof words);
    return (words[0] | words[1]) != 0;
  }
  // Calls `call` with each stale lane of the group from `first`, in order.
  template <class Call>
  void ForEachStale(std::size_t first, Call call) const {
    for (std::size_t half = 0; half < kGroup; half += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, stale_.data() + first + half, sizeof word);
      // A raised flag is a byte of 1, the only bit of its byte: each stale
      // lane comes once (one of any other value would only come again).
      for (; word != 0; word &= word - 1) {
        const auto byte = static_cast<std::size_t>(std::countr_zero(word)) / 8;
        call(first + half + (std::endian::native == std::endian::little ? byte : sizeof word - 1 - byte));
      }
    }
  }

  // Room for what a cast finds of each group of lanes: one bit for each
  // lane whose box its ray may enter.
  std::uint32_t found(std::size_t group) const { return found_[group]; }
  std::uint32_t* foundBits() { return found_.data(); }

  // Writes a lane's corners; its flag stays as it is, for a child's stays
  // up (see Settle).
  void Set(std::size_t lane, const Vector3& low, const Vector3& high) {
    const bool numbers = !std::isnan(low.x) && !std::isnan(low.y) && !std::isnan(low.z) && !std::isnan(high.x) &&
                         !std::isnan(high.y) && !std::isnan(high.z);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float* at = Corner(lane);
    const auto put = [&](const Vector3& from, const Vector3& to) {
      at[0] = from.x;
      at[kGroup] = from.y;
      at[2 * kGroup] = from.z;
      at[3 * kGroup] = to.x;
      at[4 * kGroup] = to.y;
      at[5 * kGroup] = to.z;
    };
    sideBySideExact_[lane] = numbers ? 1 : 0;
    if (numbers) {
      put(low, high);
    } else {
      put({-kInfinity, -kInfinity, -kInfinity}, {kInfinity, kInfinity, kInfinity});
      exact_[lane] = {low, high};
    }
  }
  void Settle(std::size_t lane) { stale_[lane] = 0; }

  // Counts every change of a listed collider's tag and every new listing.
  std::uint64_t* tagChanges() { return &tagChanges_; }
  // The listed objects found with one tag, as the count stood then.
  struct Tagged {
    std::string tag;
    std::uint64_t at = 0;
    bool known = false;
    std::vector<GameObject*> objects;
  };
  Tagged& tagged() { return tagged_; }

 private:
  // The low x of the lane, its other corners a row of kGroup apart each.
  float* Corner(std::size_t lane) { return corners_.data() + 6 * (lane - lane % kGroup) + lane % kGroup; }
  const float* Corner(std::size_t lane) const {
    return corners_.data() + 6 * (lane - lane % kGroup) + lane % kGroup;
  }

  // A group's six rows after another's.
  std::vector<float> corners_;
  std::vector<ColliderBounds> exact_;
  std::vector<std::uint8_t> sideBySideExact_;
  std::vector<float> entries_;
  std::vector<std::uint8_t> stale_;
  std::vector<std::uint32_t> found_;  // by group
  std::uint64_t tagChanges_ = 0;
  Tagged tagged_;
};

}  // namespace platform
