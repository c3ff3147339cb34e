#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the open melds' components to a built table scene: the grid
// (AddOpenPerList) and the lay-off with its marker (AddManually), the
// marker and its arrow hidden until a drag shows them.
void AddOpenMelds(platform::Scene& scene);

}  // namespace okey
