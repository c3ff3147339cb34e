#pragma once

namespace platform {
class Scene;
}

namespace okey {

// The table view's set-up: the marker of the table's left edge and the
// camera pull-back that keeps it in view on every screen shape.
void AddTableView(platform::Scene& scene);

}  // namespace okey
