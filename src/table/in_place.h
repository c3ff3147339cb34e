#pragma once

#include <cstdint>
#include <cstring>

#include "platform/core/transform.h"
#include "platform/core/vector.h"

namespace okey {

// Resets put every stone and slot of the table back to places, angles and
// scales that most of them already hold. These leave a value that is
// already there bit for bit as it is, and set any other: a root keeps its
// world values exactly as given, so setting the same bits again would
// change nothing (while -0 and 0, equal as numbers, are set).
inline bool SameBits(const platform::Vector3& a, const platform::Vector3& b) {
  static_assert(sizeof(platform::Vector3) == 12, "three floats side by side");
  // x and y as one word and z as another, compared without a branch between.
  std::uint64_t aXY = 0;
  std::uint64_t bXY = 0;
  std::uint32_t aZ = 0;
  std::uint32_t bZ = 0;
  std::memcpy(&aXY, &a, sizeof aXY);
  std::memcpy(&bXY, &b, sizeof bXY);
  std::memcpy(&aZ, reinterpret_cast<const unsigned char*>(&a) + sizeof aXY, sizeof aZ);
  std::memcpy(&bZ, reinterpret_cast<const unsigned char*>(&b) + sizeof bXY, sizeof bZ);
  return ((aXY ^ bXY) | (aZ ^ bZ)) == 0;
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
