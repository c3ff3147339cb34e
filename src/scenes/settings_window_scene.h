#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the settings window (its five tabs and pages, the pager of the
// how-to-play page) with the component that fills it, the share and
// other-games prompts, the menu's settings, sound and other-games buttons,
// the scene's captions, the table's background and the screen's
// orientation to a built game scene. Needs the panel manager and the
// button handlers.
void AddSettingsWindow(platform::Scene& scene);

}  // namespace okey
