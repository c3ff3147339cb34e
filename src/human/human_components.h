#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Puts the human player's components that the table already calls
// (DragAndDrop, ButtonClick3D) on the table scene, with the take covers
// "stonesOn" and "discardedP4On" the table scene builds.
void AddHumanComponents(platform::Scene& scene);

}  // namespace okey
