/*
 * Moves the camera back along z until the marker of the table's left edge falls inside the
 * viewport. Start keeps the scene's camera position before the first placing changes it, and
 * Update returns to that position before a new placing, so steps taken for an earlier screen size
 * don't add up.
 */
#include "ui/set_camera_pos.h"

#include "hand/scene_instance.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"

#include <stdexcept>

namespace okey {
namespace {

constexpr float kStep = 0.1f;
constexpr float kFarthest = -15.0f;

}  // namespace

void SetCameraPos::Start() {
  platform::Guard([&] {
    leftRenderer = left != nullptr && left->renderer ? &*left->renderer : nullptr;
    scenePosition_ = The(cam).transform().position();
    SetIt();
  });
}

void SetCameraPos::Update() {
  const platform::Engine& engine = platform::Engine::Current();
  const auto placedForScreen = [&] {
    return engine.screenWidth() == placedWidth_ && engine.screenHeight() == placedHeight_;
  };
  if (!placedForScreen()) {
    platform::Guard([&] {
      The(cam).transform().SetPosition(scenePosition_);
      SetIt();
    });
  }
  // A placing that failed before it took the screen's size tries again
  // next frame, and reports again.
  if (placedForScreen()) RestUntilScreenChanges(platform::Hook::Update);
}

void SetCameraPos::SetIt() {
  platform::Guard([&] {
    const platform::Engine& engine = platform::Engine::Current();
    // Recorded before the marker is checked, so a missing renderer is reported once for a screen
    // size and not every frame.
    placedWidth_ = engine.screenWidth();
    placedHeight_ = engine.screenHeight();
    platform::Transform& camera = The(cam).transform();
    if (leftRenderer == nullptr) throw std::invalid_argument("the left edge of the table has no renderer");
    const platform::Vector3 edge = The(left).transform().position();
    while (true) {
      const platform::Vector3 v = cam->WorldToViewportPoint(edge);
      if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return;
      platform::Vector3 position = camera.position();
      position.z -= kStep;
      camera.SetPosition(position);
      // Ends the search even if the edge never comes into view. The step that passes the limit has
      // already been applied: from z -14.95 the camera stops at -15.05.
      if (position.z < kFarthest) return;
    }
  });
}

}  // namespace okey
