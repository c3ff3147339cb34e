#include "platform/core/camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

// Slab test of a ray against axis-aligned boxes; the entry distance. The
// ray's axes are read once for a cast, which tests every collider.
class SlabRay {
 public:
  explicit SlabRay(const Ray& ray)
      : origin_{ray.origin.x, ray.origin.y, ray.origin.z}, dir_{ray.direction.x, ray.direction.y, ray.direction.z} {
    for (int axis = 0; axis < 3; ++axis) parallel_[axis] = std::fabs(dir_[axis]) < 1e-12f;
  }

  std::optional<float> Hit(const Vector3& low, const Vector3& high) const {
    float tMin = 0.0f;
    float tMax = 1e30f;
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
      if (parallel_[axis]) {
        if (origin_[axis] < lo[axis] || origin_[axis] > hi[axis]) return std::nullopt;
        continue;
      }
      float t1 = (lo[axis] - origin_[axis]) / dir_[axis];
      float t2 = (hi[axis] - origin_[axis]) / dir_[axis];
      if (t1 > t2) std::swap(t1, t2);
      tMin = std::max(tMin, t1);
      tMax = std::min(tMax, t2);
      if (tMin > tMax) return std::nullopt;
    }
    return tMin;
  }

 private:
  float origin_[3];
  float dir_[3];
  bool parallel_[3];
};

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
  const SlabRay slab(ray);
  std::optional<RaycastHit> best;
  for (GameObject* object : scene->colliderObjects()) {
    const ColliderSlot& collider = object->collider;
    if (!collider || !collider->enabled || !object->activeInHierarchy()) continue;
    const ColliderBounds& bounds = collider.WorldBounds();
    auto distance = slab.Hit(bounds.low, bounds.high);
    if (!distance || *distance > maxDistance) continue;
    if (!best || *distance < best->distance) {
      best = RaycastHit{object, ray.origin + ray.direction * *distance, *distance};
    }
  }
  return best;
}

}  // namespace platform
