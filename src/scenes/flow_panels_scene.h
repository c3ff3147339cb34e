#pragma once

namespace platform {
class Scene;
}

namespace okey {

class PanelControl;
class ButtonControl;

// Adds the panels opened around play to a scene that has the panel
// manager: the settings window's frame (its pages fill it), the discard
// warning, the low-memory pause, the daily gold, and the table's controls
// that go back to the bet panel and open the daily gold.
void AddFlowPanels(platform::Scene& scene, PanelControl& panels, ButtonControl& buttons);

}  // namespace okey
