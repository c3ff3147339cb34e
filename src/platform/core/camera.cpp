#include "platform/core/camera.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

// Slab test of a ray against an axis-aligned box; the entry distance.
std::optional<float> HitBox(const Ray& ray, const Vector3& low, const Vector3& high) {
  float tMin = 0.0f;
  float tMax = 1e30f;
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[3] = {low.x, low.y, low.z};
  const float hi[3] = {high.x, high.y, high.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float t1 = (lo[axis] - origin[axis]) / dir[axis];
    float t2 = (hi[axis] - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

}  // namespace

void Camera::Awake() {
  if (!mainCamera) mainCamera = this;
}

void Camera::OnDestroy() {
  if (mainCamera == this) mainCamera = nullptr;
}

float Camera::TanHalfFov() const {
  // Compared by bits, so that even -0 and NaN give what they always gave.
  const auto bits = std::bit_cast<std::uint32_t>(fieldOfView);
  if (!tanHalfFovKnown_ || tanHalfFovOf_ != bits) {
    tanHalfFov_ = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    tanHalfFovOf_ = bits;
    tanHalfFovKnown_ = true;
  }
  return tanHalfFov_;
}

float Camera::aspect() const {
  const Engine& engine = Engine::Current();
  return static_cast<float>(engine.screenWidth()) / static_cast<float>(engine.screenHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 d = world - transform().position();
  const float tanHalf = TanHalfFov();
  return {0.5f + 0.5f * d.x / (d.z * tanHalf * aspect()), 0.5f + 0.5f * d.y / (d.z * tanHalf), d.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Engine& engine = Engine::Current();
  return {v.x * static_cast<float>(engine.screenWidth()), v.y * static_cast<float>(engine.screenHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float tanHalf = TanHalfFov();
  const float depth = viewport.z;
  const Vector3 offset{(viewport.x - 0.5f) * 2.0f * depth * tanHalf * aspect(),
                       (viewport.y - 0.5f) * 2.0f * depth * tanHalf, depth};
  return transform().position() + offset;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Engine& engine = Engine::Current();
  return ViewportToWorldPoint({screen.x / static_cast<float>(engine.screenWidth()),
                               screen.y / static_cast<float>(engine.screenHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  const Vector3 towards = origin - transform().position();
  return {origin, towards * (1.0f / towards.Length())};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  Scene* scene = Engine::Current().activeScene();
  if (!scene) return std::nullopt;
  std::optional<RaycastHit> best;
  for (GameObject* object : scene->colliderObjects()) {
    if (!object->collider || !object->collider->enabled || !object->activeInHierarchy()) continue;
    const Vector3 scale = object->transform().lossyScale();
    const Vector3 center = object->transform().position() + object->collider->center.Scaled(scale);
    const Vector3 half = object->collider->size.Scaled(scale) * 0.5f;
    const Vector3 extent{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    auto distance = HitBox(ray, center - extent, center + extent);
    if (!distance || *distance > maxDistance) continue;
    if (!best || *distance < best->distance) {
      best = RaycastHit{object, ray.origin + ray.direction * *distance, *distance};
    }
  }
  return best;
}

}  // namespace platform
