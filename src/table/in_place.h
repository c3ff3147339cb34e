#pragma once

#include "platform/core/transform.h"
#include "platform/core/vector.h"

namespace okey {

// Resets put every stone and slot of the table back to places, angles and
// scales that most of them already hold. These leave a value that is
// already there bit for bit as it is, and set any other (-0 and 0, equal as
// numbers, are set). Places and scales skip such a set in the transform
// itself; a root keeps its world angles exactly as given, so its angles are
// compared here.

inline void PlaceAt(platform::Transform& transform, const platform::Vector3& position) {
  transform.SetPosition(position);
}

inline void TurnTo(platform::Transform& transform, const platform::Vector3& angles) {
  if (transform.parent() == nullptr && platform::SameBits(transform.localEulerAngles(), angles)) return;
  transform.SetEulerAngles(angles);
}

inline void ScaleTo(platform::Transform& transform, const platform::Vector3& scale) {
  transform.SetLocalScale(scale);
}

// Angles, place and scale at once, as a stone's reset, or a computer seat's
// hand put out of sight, gives them. A root, as every stone of the table
// is, takes all three as given: its parent is asked once, and its angles
// are set without a call, which a played hand needs for every stone it
// turned face up.
inline void RestAt(platform::Transform& transform, const platform::Vector3& angles, const platform::Vector3& position,
                   const platform::Vector3& scale) {
  if (transform.parent() != nullptr) {
    TurnTo(transform, angles);
    PlaceAt(transform, position);
    ScaleTo(transform, scale);
    return;
  }
  if (!platform::SameBits(transform.localEulerAngles(), angles)) transform.SetLocalEulerAngles(angles);
  transform.SetLocalPosition(position);
  transform.SetLocalScale(scale);
}

}  // namespace okey
