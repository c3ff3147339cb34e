/*
 * Polls the memory plug-in from Update on Android and turns its answers into one pause and one
 * resume per spell. Start settles the platform and makes the plug-in object; CheckIt compares each
 * answer with pnl and acts only when the two differ.
 */
#include "services/system_monitor_manager.h"

#include <stdexcept>

#include "hand/scene_instance.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "services/set_watchdog_time.h"
#include "ui/panel_control.h"

namespace okey {
namespace {
constexpr const char* kMonitorClass = "com.systemmonitor.mylibrary.SystemMonitor";
}

void SystemMonitorManager::Start() {
  pnl = false;
  onAndroid_ = platform::Application::isAndroid();
  // Elsewhere every check does nothing, for the whole run.
  if (!onAndroid_) {
    Rest(platform::Hook::Update);
    return;
  }
  Wake(platform::Hook::Update);
  try {
    platform::AndroidBridge& bridge = platform::InstalledAndroidBridge();
    androidJavaClass = bridge.HostActivityClass();
    currentActivity = bridge.GetStatic(androidJavaClass, "currentActivity");
    systemMonitor = bridge.NewObject(kMonitorClass, {currentActivity});
  } catch (...) {
    // The failure is held back here; CheckIt throws on the unset object inside its Guard.
    systemMonitor.reset();
  }
}

void SystemMonitorManager::CheckIt() {
  platform::Guard([this] {
    if (!onAndroid_) return;
    if (!systemMonitor) throw std::logic_error("the memory monitor's plug-in was not made");
    const bool low = platform::InstalledAndroidBridge().CallBool(systemMonitor, "isMemoryLow");
    if (low) {
      // For the answers low, low, fine, fine, only the first and third act.
      if (pnl) return;
      // Set before the calls below, so a throw from them does not make the next frame repeat the
      // pause.
      pnl = true;
      The(SetWatchdogTime::setWatchdogTime).StopTimer();
      The(PanelControl::panelControl).OpenPausePnl();
      return;
    }
    if (!pnl) return;
    pnl = false;
    // The scale becomes 1 whatever it was before the pause.
    platform::Engine::Current().clock().SetTimeScale(1.0f);
    The(SetWatchdogTime::setWatchdogTime).StartTimer();
    The(PanelControl::panelControl).ClosePausePnl();
  });
}

}  // namespace okey
