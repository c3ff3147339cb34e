#pragma once

#include "platform/core/component.h"
#include "platform/services/android_bridge.h"

namespace okey {

// Pauses the game while the memory plug-in says memory is low on Android:
// the watchdog stops and the pause panel opens once per low spell; when
// the spell ends, time runs again, the watchdog restarts and the panel
// closes. Elsewhere it does nothing.
class SystemMonitorManager : public platform::Component {
 public:
  static inline SystemMonitorManager* systemMonitorManager = nullptr;

  void Awake() override { systemMonitorManager = this; }
  // Without its plug-in the monitor stays unset, and the next check fails
  // and is reported.
  void Start() override;
  void Update() override { CheckIt(); }
  void OnDestroy() override {
    if (systemMonitorManager == this) systemMonitorManager = nullptr;
  }

  platform::JavaRef androidJavaClass;
  platform::JavaRef currentActivity;
  platform::JavaRef systemMonitor;
  // The low-memory pause is on.
  bool pnl = false;

  void CheckIt();

 private:
  // The platform as the component found it at its start: a run does not
  // change platform, and a monitor started elsewhere has no plug-in.
  bool onAndroid_ = false;
};

}  // namespace okey
