#pragma once

namespace platform {
class Scene;
}

namespace okey {

// The five 3D buttons beside the rack, each in a Turkish and an English
// variant sharing its tag (the English one named with a "1"; the settings
// component shows the language's variants when it starts), and the points, pairs and lay-off counters of
// the human's rack on the table's canvas.
void AddRackButtons(platform::Scene& scene);

}  // namespace okey
