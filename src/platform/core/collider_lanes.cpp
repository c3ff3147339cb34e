#include "platform/core/collider_lanes.h"

namespace platform {

void ColliderLanes::Reserve(std::size_t count) {
  const std::size_t rounded = (count + kGroup - 1) / kGroup * kGroup;
  const std::size_t before = size();
  if (rounded <= before) return;
  // Each group keeps its place: new groups go after the others.
  corners_.resize(6 * rounded, 0.0f);
  exact_.resize(rounded, ColliderBounds{});
  // New lanes hold a point at the origin both ways.
  sideBySideExact_.resize(rounded, 1);
  entries_.resize(rounded, 0.0f);
  stale_.resize(rounded, 0);
  found_.resize(rounded / kGroup, 0);
}

}  // namespace platform
