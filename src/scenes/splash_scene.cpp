#include "scenes/splash_scene.h"

#include "platform/core/camera.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "scenes/table_looks.h"
#include "ui/launch_scenes.h"
#include "ui/set_orientation.h"

namespace okey {

void BuildSplashScene(platform::Scene& scene) {
  platform::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.AddComponent<platform::Camera>();

  // A stone of the game, which at its full size of 4 fills about a third of
  // the screen's height.
  platform::GameObject& icon = scene.CreateObject("icon1");
  platform::Look& look = icon.AddComponent<platform::Look>();
  look.fill = kStoneFace;
  look.art = art::kSplashIcon;
  look.size = {0.9f, 1.2f};
  look.shadow = true;
  look.faceText = "101";
  look.faceTextColor = kOkeyMarkColour;

  scene.CreateObject("LaunchScenes").AddComponent<LaunchScenes>().icon1 = &icon;
  scene.CreateObject("SetOrientation").AddComponent<SetOrientation>();
}

}  // namespace okey
