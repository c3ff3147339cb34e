#pragma once

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/vector.h"

namespace okey {

// Pulls the table camera back, in steps of 0.1, until the object marking the
// table's left edge is in view, whatever the screen's shape.
class SetCameraPos : public platform::Component {
 public:
  // Scene references.
  platform::Camera* cam = nullptr;
  platform::GameObject* left = nullptr;
  // Fetched when the component starts.
  platform::Renderer* leftRenderer = nullptr;

  void Start() override;
  // A desktop window can change its shape, which a phone's screen never
  // does: the camera is then placed again from where the scene put it. It
  // rests while the screen keeps the size it was placed for.
  void Update() override;
  void SetIt();

 private:
  platform::Vector3 scenePosition_{};
  int placedWidth_ = 0;
  int placedHeight_ = 0;
};

}  // namespace okey
