#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"

namespace okey {

// The start-up gate's device facts, which every error report carries. They
// belong to the newest gate and outlive its scene: the table reports with
// them long after the loading scene has gone. A new gate starts with them
// unset (the version 0) until its online checks read them.
class FirebaseDeviceControl : public platform::Component {
 public:
  static inline FirebaseDeviceControl* firebaseDeviceControl = nullptr;
  static inline std::optional<std::string> deviceName1;
  static inline std::optional<std::string> deviceModel1;
  // The app version with its dots removed, read as a number (1.2.3 is 123).
  static inline int appv = 0;

  void Awake() override {
    firebaseDeviceControl = this;
    deviceName1.reset();
    deviceModel1.reset();
    appv = 0;
  }
  void OnDestroy() override {
    if (firebaseDeviceControl == this) firebaseDeviceControl = nullptr;
  }
};

}  // namespace okey
