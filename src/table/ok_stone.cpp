#include "table/ok_stone.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/camera.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr float kDoubleTapWindow = 0.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kTurnedOver = 180.0f;
// The ray cast's own limits: an axis it takes as parallel, and the farthest
// hit it takes.
constexpr float kParallel = 1e-12f;
constexpr float kFarthest = 1e30f;
// Far above the rounding of the cast's box test in single precision.
constexpr double kSlack = 1e-4;

int CountOf(const StoneList& lst, const Stone* stone) {
  int found = 0;
  for (const Stone* each : lst) {
    if (each == stone) ++found;
  }
  return found;
}

// Whether the ray may meet the box: looser than the ray cast's own test by
// a margin far above its rounding, so that a box this rules out is one the
// cast misses too. A number that is not finite leaves the answer to the
// cast.
bool MayMeet(const platform::Ray& ray, const platform::ColliderBounds& box) {
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float low[3] = {box.low.x, box.low.y, box.low.z};
  const float high[3] = {box.high.x, box.high.y, box.high.z};
  double tMin = 0.0;
  double tMax = kFarthest;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    if (!std::isfinite(o) || !std::isfinite(d) || !std::isfinite(low[axis]) || !std::isfinite(high[axis])) {
      return true;
    }
    const double margin = kSlack * (1.0 + std::fabs(low[axis]) + std::fabs(high[axis]) + std::fabs(o));
    const double from = low[axis] - margin;
    const double to = high[axis] + margin;
    if (std::fabs(d) < kParallel) {
      if (o < from || o > to) return false;
      continue;
    }
    double t1 = (from - o) / d;
    double t2 = (to - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
  }
  return tMin <= tMax;
}

// Whether a cast along the ray may hit an okey: an object that takes part in
// casts (an enabled collider of an active object) is tagged as one and lies
// near the ray. When none does, the cast's nearest hit is no okey.
bool MayHitAnOkey(const platform::Ray& ray) {
  const platform::Scene* scene = platform::Engine::Current().activeScene();
  if (!scene) return false;
  for (const platform::GameObject* object : scene->colliderObjects()) {
    if (object->tag != kOk) continue;
    const platform::ColliderSlot& collider = object->collider;
    if (!collider || !collider->enabled || !object->activeInHierarchy()) continue;
    if (MayMeet(ray, collider.WorldBounds())) return true;
  }
  return false;
}

}  // namespace

void OkStone::LateUpdate() {
  platform::Guard([&] {
    if (!The(StartTheGame::startTheGame).gameState) return;
    if (platform::Input::touchCount() == 1) {
      touch = platform::Input::GetTouch(0);
      if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) CountTap();
    }
    if (tapCount >= 1) {
      doubleTapTimer += platform::Time::deltaTime();
      if (doubleTapTimer > kDoubleTapWindow) {
        doubleTapTimer = 0;
        tapCount = 0;
      }
    }
  });
}

// Most touches end nowhere near an okey (a stone dropped on the rack or a
// discard spot), and then no ray is cast.
void OkStone::CountTap() {
  const platform::Ray ray = The(platform::Camera::main()).ScreenPointToRay(touch.position);
  if (!MayHitAnOkey(ray)) return;
  const auto hit = platform::Physics::Raycast(ray);
  if (!hit || hit->object->tag != kOk) return;
  ++tapCount;
  touchGo = hit->object;
  if (tapCount == 2) TurnTapped();
}

void OkStone::TurnTapped() {
  // The angle alternates whatever the okey's own rotation, so the first
  // double tap on an okey as dealt (already at 180) shows no change.
  y = y == 0 ? kTurnedOver : 0;
  doubleTapTimer = 0;
  tapCount = 0;
  const StoneManager& sm = The(StoneManager::stoneManager);
  cnt = CountOf(sm.player1istakaTop, touchGo);
  if (cnt == 0) cnt = CountOf(sm.player1istakaBottom, touchGo);
  if (cnt > 0) platform::RotateTo(touchGo->transform(), {0, y, 0}, kTurnSeconds);
}

}  // namespace okey
