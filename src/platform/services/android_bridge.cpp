/*
 * Turns an empty service slot into an exception, so callers get a reference and need no null
 * check.
 */
#include "platform/services/android_bridge.h"

#include <stdexcept>

#include "platform/services/service_slot.h"

namespace platform {

AndroidBridge& InstalledAndroidBridge() {
  AndroidBridge* bridge = ServiceSlot<AndroidBridge>::Installed();
  if (bridge == nullptr) throw std::runtime_error("no bridge to Java classes on this platform");
  return *bridge;
}

}  // namespace platform
