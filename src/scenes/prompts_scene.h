#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace okey {

class PanelControl;

// The share and other-games panels on `canvas`, the menu's buttons on the
// table, the sound button's state, the scene's fixed captions, the table's
// background and the screen's orientation.
void AddPrompts(platform::Scene& scene, PanelControl& panels, platform::GameObject& canvas);

}  // namespace okey
