#include "scenes/loading_scene.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "services/firebasa_analytics_manager.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"
#include "services/start_up_gate.h"

namespace okey {

void BuildLoadingScene(platform::Scene& scene) {
  // The reporter outlives this scene; the first load of it makes the one
  // that serves the whole run.
  platform::Scene& lasting = platform::Engine::Current().lastingScene();
  if (lasting.Find("FirebaseSaveError") == nullptr) {
    lasting.CreateObject("FirebaseSaveError").AddComponent<FirebaseSaveError>();
  }
  platform::GameObject& gate = scene.CreateObject("StartUpGate");
  gate.AddComponent<FirebaseDeviceControl>();
  gate.AddComponent<StartUpGate>();
  scene.CreateObject("FirebasaAnalyticsManager").AddComponent<FirebasaAnalyticsManager>();
}

}  // namespace okey
