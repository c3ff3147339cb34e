#include "platform/core/collider_lanes.h"

#include <utility>

namespace platform {

void ColliderLanes::Reserve(std::size_t count) {
  const std::size_t rounded = (count + kGroup - 1) / kGroup * kGroup;
  const std::size_t before = size();
  if (rounded <= before) return;
  std::vector<float> corners(6 * rounded, 0.0f);
  for (std::size_t row = 0; row < 6; ++row) {
    for (std::size_t lane = 0; lane < before; ++lane) corners[row * rounded + lane] = corners_[row * before + lane];
  }
  corners_ = std::move(corners);
  exact_.resize(rounded, ColliderBounds{});
  // New lanes hold a point at the origin both ways.
  sideBySideExact_.resize(rounded, 1);
  entries_.resize(rounded, 0.0f);
  stale_.resize(rounded, 0);
  found_.resize(rounded / kGroup, 0);
}

}  // namespace platform
