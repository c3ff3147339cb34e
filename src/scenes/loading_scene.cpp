#include "scenes/loading_scene.h"

#include "platform/core/scene.h"
#include "services/start_up_gate.h"

namespace okey {

void BuildLoadingScene(platform::Scene& scene) { scene.CreateObject("StartUpGate").AddComponent<StartUpGate>(); }

}  // namespace okey
