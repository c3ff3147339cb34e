/*
 * Scales the icon up to 4 and loads scene 2 from the tween's completion, so the table opens only
 * when the growing has run to its end.
 */
#include "ui/launch_scenes.h"

#include "hand/scene_instance.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"

namespace okey {
namespace {
constexpr int kTableScene = 2;
}

void LaunchScenes::Start() {
  platform::Guard([&] {
    platform::ScaleTo(The(icon1).transform(), platform::Vector3{4.0f, 4.0f, 1.0f}, 2.0f)->OnComplete([this] {
      LoadScene(kTableScene);
    });
  });
}

void LaunchScenes::LoadScene(int index) {
  platform::Guard([index] { platform::SceneManager::LoadScene(index); });
}

}  // namespace okey
