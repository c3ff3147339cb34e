#include "platform/core/camera.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

// A group of lanes is tested eight lanes a step, its bookkeeping paid once
// for the whole group: eight floats side by side, and the answers of their
// comparisons (all bits set for true).
constexpr std::size_t kLanes = 8;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using LaneAnswers = std::int32_t __attribute__((vector_size(kLanes * sizeof(std::int32_t))));
static_assert(ColliderLanes::kGroup % kLanes == 0 && ColliderLanes::kGroup <= 32);

// An axis the ray runs along more closely than this is taken as parallel, and
// no hit lies farther than the farthest.
constexpr float kParallel = 1e-12f;
constexpr float kFarthest = 1e30f;

// Slab test of a ray against axis-aligned boxes; the entry distance. The
// ray's axes are read once for a cast, which tests every collider.
class SlabRay {
 public:
  explicit SlabRay(const Ray& ray)
      : origin_{ray.origin.x, ray.origin.y, ray.origin.z}, dir_{ray.direction.x, ray.direction.y, ray.direction.z} {
    for (int axis = 0; axis < 3; ++axis) {
      parallel_[axis] = std::fabs(dir_[axis]) < kParallel;
      anyParallel_ = anyParallel_ || parallel_[axis];
      numbers_ = numbers_ && std::isfinite(origin_[axis]) && std::isfinite(dir_[axis]);
    }
  }

  std::optional<float> Hit(const Vector3& low, const Vector3& high) const {
    float tMin = 0.0f;
    float tMax = kFarthest;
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

  // For each group of the first `count` lanes, one bit for each lane whose
  // box Hit may accept, written to the lanes' found bits; the others Hit
  // refuses. The same test on a vector of boxes at once: on numbers that
  // are never NaN (a finite ray, lanes holding no NaN) every step gives
  // Hit's values, up to the sign of a zero, which no comparison sees, and
  // leaving out Hit's early way out changes no answer because its interval
  // only ever narrows. So for such a ray and lane the
  // bit is Hit's answer, and the entry distance each lane's step ends with,
  // kept as the lane's entry, is Hit's distance once a zero is made +0,
  // the only zero Hit gives; a step's eight lanes that all miss leave their
  // entries as they were, as does any other ray, which may hit everything.
  void MayHit(ColliderLanes& lanes, std::size_t count) const {
    const std::size_t groups = (count + ColliderLanes::kGroup - 1) / ColliderLanes::kGroup;
    std::uint32_t* found = lanes.foundBits();
    if (!numbers_) {
      for (std::size_t group = 0; group < groups; ++group) found[group] = kAllOfGroup;
      return;
    }
    const Groups all{lanes.group(0), lanes.entries(), found, groups};
    if (anyParallel_) {
      MayHitGroups<true>(all, origin_, dir_, parallel_);
    } else {
      MayHitGroups<false>(all, origin_, dir_, parallel_);
    }
  }
  // Whether MayHit's bits and entries are Hit's answers for lanes whose
  // corners side by side are exact.
  bool Numbers() const { return numbers_; }

 private:
  static constexpr std::uint32_t kAllOfGroup = static_cast<std::uint32_t>((1ull << ColliderLanes::kGroup) - 1u);

  // Where the groups' corners, entries and found bits lie, each group's
  // after the one before.
  struct Groups {
    const float* corners;
    float* entries;
    std::uint32_t* found;
    std::size_t count;
  };

  // Rays from the camera run along no axis: for them the test has no
  // branch within an axis. Built twice on x86-64, for the processors with
  // eight-lane registers and for the rest, which take each step in two
  // halves; the first call picks the one the processor runs. Either takes
  // Hit's steps lane by lane, and no step multiplies, so none is fused.
  template <bool kAnyParallel>
#if defined(__x86_64__)
  [[gnu::target_clones("avx2", "default")]]
#endif
  static void MayHitGroups(const Groups& given, const float* originGiven, const float* dirGiven,
                           const bool* parallel) {
    // Copies that the entries written cannot alias, so that they stay in
    // registers from one step to the next.
    const Groups all = given;
    const std::array<float, 3> origin{originGiven[0], originGiven[1], originGiven[2]};
    const std::array<float, 3> dir{dirGiven[0], dirGiven[1], dirGiven[2]};
    // Each lane's own bit: or-ing the 64-bit words of the bits of the
    // lanes taken gives them all, split between the two halves of the word.
    const LaneAnswers bits{1, 2, 4, 8, 16, 32, 64, 128};
    for (std::size_t group = 0; group < all.count; ++group) {
      all.found[group] = MayHitGroup<kAnyParallel>(all.corners + 6 * ColliderLanes::kGroup * group,
                                                   all.entries + ColliderLanes::kGroup * group, origin, dir,
                                                   parallel, bits);
    }
  }

  // MayHit's bits of one group, inlined into each build of MayHitGroups.
  template <bool kAnyParallel>
  [[gnu::always_inline]] static std::uint32_t MayHitGroup(const float* corners, float* entries,
                                                          const std::array<float, 3>& origin,
                                                          const std::array<float, 3>& dir, const bool* parallel,
                                                          const LaneAnswers& bits) {
    std::uint32_t may = 0;
    for (std::size_t part = 0; part < ColliderLanes::kGroup; part += kLanes) {
      Lanes tMin{};
      Lanes tMax = tMin + kFarthest;
      LaneAnswers missed{};
      for (std::size_t axis = 0; axis < 3; ++axis) {
        Lanes lo;
        Lanes hi;
        std::memcpy(&lo, corners + axis * ColliderLanes::kGroup + part, sizeof lo);
        std::memcpy(&hi, corners + (3 + axis) * ColliderLanes::kGroup + part, sizeof hi);
        if constexpr (kAnyParallel) {
          if (parallel[axis]) {
            missed = missed | (lo > origin[axis]) | (hi < origin[axis]);
            continue;
          }
        }
        const Lanes t1 = (lo - origin[axis]) / dir[axis];
        const Lanes t2 = (hi - origin[axis]) / dir[axis];
        const Lanes near = t1 < t2 ? t1 : t2;
        const Lanes far = t1 > t2 ? t1 : t2;
        tMin = tMin > near ? tMin : near;
        tMax = tMax < far ? tMax : far;
      }
      missed = missed | (tMin > tMax);
      const LaneAnswers taking = ~missed & bits;
      std::uint64_t words[kLanes / 2];
      std::memcpy(words, &taking, sizeof words);
      const std::uint64_t taken = words[0] | words[1] | words[2] | words[3];
      if (taken == 0) continue;
      std::memcpy(entries + part, &tMin, sizeof tMin);
      may |= (static_cast<std::uint32_t>(taken) | static_cast<std::uint32_t>(taken >> 32)) << part;
    }
    return may;
  }

  float origin_[3];
  float dir_[3];
  bool parallel_[3];
  bool anyParallel_ = false;
  bool numbers_ = true;
};

// Works out a listed collider's world corners again into its lane, and
// lowers the lane's flag unless it is a child's: a child's corners also
// follow its ancestors, whose changes raise no flag of its own.
void RefreshLane(ColliderLanes& lanes, std::size_t lane, const GameObject& object) {
  const ColliderSlot& collider = object.collider;
  // Without a box, whatever the lane holds the cast's own check refuses.
  if (collider) {
    const ColliderBounds bounds = collider.WorldBounds();
    lanes.Set(lane, bounds.low, bounds.high);
  }
  if (!collider || object.transform().parent() == nullptr) lanes.Settle(lane);
}

// The listed colliders' objects tagged `tag`, in the list's order. Few
// carry the tag asked for and their tags seldom change, so they are looked
// for again only after a listed tag changed or an object joined the list.
const std::vector<GameObject*>& TaggedColliders(Scene& scene, std::string_view tag) {
  ColliderLanes& lanes = scene.colliderLanes();
  ColliderLanes::Tagged& found = lanes.tagged();
  if (found.known && found.at == *lanes.tagChanges() && found.tag == tag) return found.objects;
  found.objects.clear();
  for (GameObject* object : scene.colliderObjects()) {
    if (object->tag == tag) found.objects.push_back(object);
  }
  found.tag.assign(tag);
  found.at = *lanes.tagChanges();
  found.known = true;
  return found.objects;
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

// Inline, as the touch code converts points many times a frame: the
// component's own transform() is out of line.
inline Vector3 Camera::Place() const { return gameObject().transform().position(); }

inline Vector3 Camera::WorldToViewport(const Vector3& world) const {
  const Vector3 d = world - Place();
  const float tanHalf = TanHalfFov();
  return {0.5f + 0.5f * d.x / (d.z * tanHalf * aspect()), 0.5f + 0.5f * d.y / (d.z * tanHalf), d.z};
}

inline Vector3 Camera::ViewportToWorld(const Vector3& viewport) const {
  const float tanHalf = TanHalfFov();
  const float depth = viewport.z;
  const Vector3 offset{(viewport.x - 0.5f) * 2.0f * depth * tanHalf * aspect(),
                       (viewport.y - 0.5f) * 2.0f * depth * tanHalf, depth};
  return Place() + offset;
}

inline Vector3 Camera::ScreenToWorld(const Vector3& screen) const {
  const Engine& engine = Engine::Current();
  return ViewportToWorld({screen.x / static_cast<float>(engine.screenWidth()),
                          screen.y / static_cast<float>(engine.screenHeight()), screen.z});
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return WorldToViewport(world); }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewport(world);
  const Engine& engine = Engine::Current();
  return {v.x * static_cast<float>(engine.screenWidth()), v.y * static_cast<float>(engine.screenHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const { return ViewportToWorld(viewport); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ScreenToWorld(screen); }

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 origin = ScreenToWorld({screen.x, screen.y, nearClipPlane});
  const Vector3 towards = origin - Place();
  return {origin, towards * (1.0f / towards.Length())};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
  Scene* scene = Engine::Current().activeScene();
  if (!scene) return std::nullopt;
  const std::vector<GameObject*>& objects = scene->colliderObjects();
  ColliderLanes& lanes = scene->colliderLanes();
  const SlabRay slab(ray);
  // The hit so far and the nearest other box that takes part behind it.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  constexpr float kUnmet = std::numeric_limits<float>::infinity();
  std::size_t bestLane = kNone;
  float bestDistance = kUnmet;
  std::size_t behindLane = kNone;
  float behindDistance = kUnmet;
  // Only the lanes raised stale since the last cast work out their corners
  // again, and then every group is tested in one go. Only the few boxes the
  // ray may hit are looked at one by one, in the list's order as before,
  // and only they are asked whether they take part at all; the vector test
  // has already entered most of them exactly.
  constexpr std::size_t kWidth = ColliderLanes::kGroup;
  const std::size_t count = objects.size();
  for (std::size_t first = 0; first < count; first += kWidth) {
    if (lanes.AnyStale(first)) {
      lanes.ForEachStale(first, [&](std::size_t lane) { RefreshLane(lanes, lane, *objects[lane]); });
    }
  }
  slab.MayHit(lanes, count);
  for (std::size_t first = 0; first < count; first += kWidth) {
    std::uint32_t may = lanes.found(first / kWidth);
    if (count - first < kWidth) may &= (1u << (count - first)) - 1u;
    for (; may != 0; may &= may - 1) {
      const std::size_t lane = first + static_cast<std::size_t>(std::countr_zero(may));
      const GameObject& object = *objects[lane];
      const ColliderSlot& collider = object.collider;
      if (!collider) continue;
      float distance;
      if (slab.Numbers() && lanes.sideBySideExact(lane)) {
        distance = lanes.entry(lane) + 0.0f;
      } else {
        const ColliderBounds bounds = lanes.exact(lane);
        const std::optional<float> entered = slab.Hit(bounds.low, bounds.high);
        if (!entered) continue;
        distance = *entered;
      }
      // The hit so far and the one behind it, each the first listed of
      // equals: a box as near as the hit comes behind it.
      if (!(distance < behindDistance) || distance > maxDistance) continue;
      if (!collider->enabled || !object.activeInHierarchy()) continue;
      if (distance < bestDistance) {
        behindLane = bestLane;
        behindDistance = bestDistance;
        bestLane = lane;
        bestDistance = distance;
      } else {
        behindLane = lane;
        behindDistance = distance;
      }
    }
  }
  if (bestLane == kNone) return std::nullopt;
  return RaycastHit{objects[bestLane], ray.origin + ray.direction * bestDistance, bestDistance,
                    RaycastHit::Behind{true, behindLane == kNone ? nullptr : objects[behindLane]}};
}

bool Physics::MayHitTagged(const Ray& ray, std::string_view tag) {
  Scene* scene = Engine::Current().activeScene();
  if (!scene) return false;
  // The cast's own test of each box, on the corners a cast would work out
  // now: a box it refuses here the cast refuses too.
  const SlabRay slab(ray);
  for (const GameObject* object : TaggedColliders(*scene, tag)) {
    const ColliderSlot& collider = object->collider;
    if (!collider || !collider->enabled || !object->activeInHierarchy()) continue;
    const ColliderBounds box = collider.WorldBounds();
    if (slab.Hit(box.low, box.high)) return true;
  }
  return false;
}

}  // namespace platform
