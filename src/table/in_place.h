#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/transform.h"
#include "platform/core/vector.h"

namespace okey {

// Resets put every stone and slot of the table back to places, angles and
// scales that most of them already hold. These leave a value that is
// already there bit for bit as it is, and set any other: a root keeps its
// world values exactly as given, so setting the same bits again would
// change nothing (while -0 and 0, equal as numbers, are set).
inline bool SameBits(const platform::Vector3& a, const platform::Vector3& b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

inline void PlaceAt(platform::Transform& transform, const platform::Vector3& position) {
  if (transform.parent() == nullptr && SameBits(transform.localPosition(), position)) return;
  transform.SetPosition(position);
}

inline void TurnTo(platform::Transform& transform, const platform::Vector3& angles) {
  if (transform.parent() == nullptr && SameBits(transform.localEulerAngles(), angles)) return;
  transform.SetEulerAngles(angles);
}

inline void ScaleTo(platform::Transform& transform, const platform::Vector3& scale) {
  if (SameBits(transform.localScale(), scale)) return;
  transform.SetLocalScale(scale);
}

}  // namespace okey
