#include "platform/core/camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <experimental/simd>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

using Floats = std::experimental::native_simd<float>;
static_assert(ColliderLanes::kRounding % Floats::size() == 0);

// Slab test of a ray against axis-aligned boxes; the entry distance. The
// ray's axes are read once for a cast, which tests every collider.
class SlabRay {
 public:
  explicit SlabRay(const Ray& ray)
      : origin_{ray.origin.x, ray.origin.y, ray.origin.z}, dir_{ray.direction.x, ray.direction.y, ray.direction.z} {
    for (int axis = 0; axis < 3; ++axis) {
      parallel_[axis] = std::fabs(dir_[axis]) < 1e-12f;
      numbers_ = numbers_ && std::isfinite(origin_[axis]) && std::isfinite(dir_[axis]);
      origins_[axis] = origin_[axis];
      dirs_[axis] = dir_[axis];
    }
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

  // One bit for each lane from `first` on whose box Hit may accept; the
  // others Hit refuses. The same test on a vector of boxes at once: on
  // numbers that are never NaN (a finite ray, lanes holding no NaN) every
  // step gives Hit's values, up to the sign of a zero, which no comparison
  // sees, and leaving out Hit's early way out changes no answer because its
  // interval only ever narrows. Any other ray may hit everything.
  unsigned MayHit(const ColliderLanes& lanes, std::size_t first) const {
    constexpr unsigned kAll = (1u << Floats::size()) - 1u;
    if (!numbers_) return kAll;
    Floats tMin = 0.0f;
    Floats tMax = 1e30f;
    Floats::mask_type missed(false);
    for (int axis = 0; axis < 3; ++axis) {
      const Floats lo(lanes.low(axis) + first, std::experimental::element_aligned);
      const Floats hi(lanes.high(axis) + first, std::experimental::element_aligned);
      const Floats& origin = origins_[axis];
      if (parallel_[axis]) {
        missed = missed || origin < lo || origin > hi;
        continue;
      }
      const Floats t1 = (lo - origin) / dirs_[axis];
      const Floats t2 = (hi - origin) / dirs_[axis];
      tMin = std::experimental::max(tMin, std::experimental::min(t1, t2));
      tMax = std::experimental::min(tMax, std::experimental::max(t1, t2));
    }
    missed = missed || tMin > tMax;
    if (std::experimental::all_of(missed)) return 0;
    unsigned may = 0;
    for (std::size_t lane = 0; lane < Floats::size(); ++lane) {
      if (!missed[lane]) may |= 1u << lane;
    }
    return may;
  }

 private:
  float origin_[3];
  float dir_[3];
  bool parallel_[3];
  bool numbers_ = true;
  Floats origins_[3];
  Floats dirs_[3];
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
  const std::vector<GameObject*>& objects = scene->colliderObjects();
  ColliderLanes& lanes = scene->colliderLanes();
  const bool sameRay = lanes.SameRayAsLast(
      {std::bit_cast<std::uint32_t>(ray.origin.x), std::bit_cast<std::uint32_t>(ray.origin.y),
       std::bit_cast<std::uint32_t>(ray.origin.z), std::bit_cast<std::uint32_t>(ray.direction.x),
       std::bit_cast<std::uint32_t>(ray.direction.y), std::bit_cast<std::uint32_t>(ray.direction.z)});
  const SlabRay slab(ray);
  std::optional<RaycastHit> best;
  // A vector's width of lanes at a time. Only the lanes raised stale since
  // the last cast work out their corners again, and a group none of them is
  // in answers as it did for the same ray. Only the few boxes the ray may
  // hit are looked at one by one, in the list's order as before, and only
  // they are asked whether they take part at all.
  constexpr std::size_t kWidth = Floats::size();
  for (std::size_t first = 0; first < objects.size(); first += kWidth) {
    const std::size_t end = std::min(objects.size(), first + kWidth);
    const bool moved = lanes.AnyStale(first, kWidth);
    if (moved) {
      for (std::size_t i = first; i < end; ++i) {
        if (lanes.stale(i)) objects[i]->collider.RefreshLane();
      }
    }
    const std::size_t group = first / kWidth;
    unsigned may = sameRay && !moved ? lanes.found(group) : slab.MayHit(lanes, first);
    lanes.Keep(group, may);
    if (end - first < kWidth) may &= (1u << (end - first)) - 1u;
    for (; may != 0; may &= may - 1) {
      GameObject* object = objects[first + static_cast<std::size_t>(std::countr_zero(may))];
      const ColliderSlot& collider = object->collider;
      if (!collider || !collider->enabled || !object->activeInHierarchy()) continue;
      const ColliderBounds& bounds = collider.WorldBounds();
      auto distance = slab.Hit(bounds.low, bounds.high);
      if (!distance || *distance > maxDistance) continue;
      if (!best || *distance < best->distance) {
        best = RaycastHit{object, ray.origin + ray.direction * *distance, *distance};
      }
    }
  }
  return best;
}

}  // namespace platform
