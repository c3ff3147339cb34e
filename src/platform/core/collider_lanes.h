#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/vector.h"

namespace platform {

// The kept world corners of a scene's listed colliders side by side, axis by
// axis, lane i for the i-th object of Scene::colliderObjects(): a ray cast
// tests a whole vector of colliders in one step and looks one by one only at
// the few it may hit. Each lane has a stale flag, raised by whatever may move
// or resize its box (its transform, a new box, a shift of lanes), so that a
// cast works out again only the corners of those; a child's flag stays up,
// for its corners also follow its ancestors. A lane whose corners are not
// numbers holds a box that every ray may hit, so that such a collider always
// gets its own test.
class ColliderLanes {
 public:
  // Lanes come in whole multiples of the widest vector of floats a processor
  // offers, so that no vector step reads past the end.
  static constexpr std::size_t kRounding = 16;

  std::size_t size() const { return stale_.size(); }
  const float* low(int axis) const { return corners_.data() + static_cast<std::size_t>(axis) * size(); }
  const float* high(int axis) const { return corners_.data() + static_cast<std::size_t>(3 + axis) * size(); }

  // Room for `count` lanes; new lanes hold a point at the origin.
  void Reserve(std::size_t count);

  std::uint8_t* staleFlag(std::size_t lane) { return &stale_[lane]; }
  bool stale(std::size_t lane) const { return stale_[lane] != 0; }
  // Whether any of the `count` lanes from `first` is stale.
  bool AnyStale(std::size_t first, std::size_t count) const {
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) any |= stale_[first + i];
    return any != 0;
  }

  // What a cast found of each group of lanes, for the ray it was cast along:
  // a cast along the same ray finds the same in every group none of whose
  // lanes was stale, as when two parts of one frame ask about the same touch.
  // True when `ray` (its bits) is the ray of the last cast; it becomes it.
  bool SameRayAsLast(const std::array<std::uint32_t, 6>& ray) {
    const bool same = lastRayKnown_ && lastRay_ == ray;
    lastRay_ = ray;
    lastRayKnown_ = true;
    return same;
  }
  unsigned found(std::size_t group) const { return found_[group]; }
  void Keep(std::size_t group, unsigned mayHit) { found_[group] = mayHit; }

  // Writes a lane's corners; its flag stays as it is, for only a cast knows
  // what it found along the last ray.
  void Set(std::size_t lane, const Vector3& low, const Vector3& high) {
    const bool numbers = !std::isnan(low.x) && !std::isnan(low.y) && !std::isnan(low.z) && !std::isnan(high.x) &&
                         !std::isnan(high.y) && !std::isnan(high.z);
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float corners[6] = {low.x, low.y, low.z, high.x, high.y, high.z};
    float* at = corners_.data() + lane;
    for (std::size_t row = 0; row < 6; ++row) {
      at[row * size()] = numbers ? corners[row] : row < 3 ? -kInfinity : kInfinity;
    }
  }
  void Settle(std::size_t lane) { stale_[lane] = 0; }

 private:
  // Six rows of lanes: the low x, y and z of every lane, then the high ones.
  std::vector<float> corners_;
  std::vector<std::uint8_t> stale_;
  std::vector<unsigned> found_;  // by group, of which there are never more than lanes
  std::array<std::uint32_t, 6> lastRay_{};
  bool lastRayKnown_ = false;
};

}  // namespace platform
