/*
 * Adds the left edge marker to a table scene and gives the main camera a SetCameraPos that refers
 * to it, so the camera must already be in the scene.
 */
#include "scenes/table_view_scene.h"

#include <stdexcept>

#include "platform/core/camera.h"
#include "platform/core/scene.h"
#include "scenes/table_layout.h"
#include "ui/set_camera_pos.h"

namespace okey {

void AddTableView(platform::Scene& scene) {
  platform::GameObject* camera = scene.Find("Main Camera");
  // Checked before the marker is created, so a scene without the camera is left as it was.
  if (camera == nullptr) throw std::logic_error("the table scene has no camera");
  // The leftmost content of the table; it draws nothing of its own.
  platform::GameObject& edge = scene.CreateObject("leftEdge");
  edge.transform().SetPosition(layout::kLeftEdgeMarker);
  edge.renderer = platform::Renderer{"leftEdge", false};
  auto& pullBack = camera->AddComponent<SetCameraPos>();
  pullBack.cam = camera->GetComponent<platform::Camera>();
  pullBack.left = &edge;
}

}  // namespace okey
