#include "table/ok_stone.h"

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/camera.h"
#include "platform/core/clock.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr float kDoubleTapWindow = 0.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kTurnedOver = 180.0f;

int CountOf(const StoneList& lst, const Stone* stone) {
  int found = 0;
  for (const Stone* each : lst) {
    if (each == stone) ++found;
  }
  return found;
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
  // Between double taps, with no tap counted, nothing happens until a touch
  // ends (its beginning wakes it too, and finds nothing to do).
  if (StartTheGame::startTheGame != nullptr && tapCount < 1) RestUntilTouchBeginsOrEnds(platform::Hook::LateUpdate);
}

// Most touches end nowhere near an okey (a stone dropped on the rack or a
// discard spot), and then no ray is cast.
void OkStone::CountTap() {
  const platform::Ray ray = The(platform::Camera::main()).ScreenPointToRay(touch.position);
  if (!platform::Physics::MayHitTagged(ray, kOk)) return;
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
