#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/vector.h"

namespace platform {

class GameObject;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

struct RaycastHit {
  GameObject* object = nullptr;
  Vector3 point{};
  float distance = 0;
  // The nearest other object the cast could hit, none if there is none,
  // when it is known: while no other box moves and none is switched on or
  // off, a cast along the same ray with the same limit meets the hit's box
  // (wherever it has moved) or this one, whichever is entered first.
  struct Behind {
    bool known = false;
    GameObject* object = nullptr;
  };
  Behind behind{};
};

// A perspective camera looking along +z (smaller z is nearer), without
// rotation; vertical field of view in degrees, aspect from the screen.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  static Camera* main() { return mainCamera; }

  void Awake() override;
  void OnDestroy() override;

  float aspect() const;
  // x, y in 0..1 across the view, z the depth in front of the camera.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // x, y in pixels from the bottom left, z the depth.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point at depth `screen.z` in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

 private:
  // tan(fieldOfView / 2), kept for the field of view it was worked out for:
  // the touch and layout code converts points many times a frame.
  float TanHalfFov() const;
  // The conversions' steps, defined and called inline in camera.cpp only:
  // the camera's place read through its object, and the conversions' shared
  // arithmetic, which one conversion would otherwise call out of line.
  inline Vector3 Place() const;
  inline Vector3 WorldToViewport(const Vector3& world) const;
  inline Vector3 ViewportToWorld(const Vector3& viewport) const;
  inline Vector3 ScreenToWorld(const Vector3& screen) const;

  static inline Camera* mainCamera = nullptr;
  mutable std::uint32_t tanHalfFovOf_ = 0;  // the bits of that field of view
  mutable float tanHalfFov_ = 0.0f;
  mutable bool tanHalfFovKnown_ = false;
};

// Ray casts against the box colliders of the active scene's objects that are
// active in the hierarchy: the nearest hit wins.
struct Physics {
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f);
  // Whether a cast along the ray may hit an object tagged `tag`: whether it
  // enters the box of any such object that takes part, at any distance.
  // False means the cast's nearest hit is no such object, so a caller that
  // only cares about those can skip the cast.
  static bool MayHitTagged(const Ray& ray, std::string_view tag);
};

}  // namespace platform
