#pragma once

#include <string>

#include "platform/core/component.h"

namespace okey {

// The device facts every error report carries. The start-up gate fills
// them; until then they are empty and the version is 0.
class FirebaseDeviceControl : public platform::Component {
 public:
  static inline FirebaseDeviceControl* firebaseDeviceControl = nullptr;

  void Awake() override { firebaseDeviceControl = this; }
  void OnDestroy() override {
    if (firebaseDeviceControl == this) firebaseDeviceControl = nullptr;
  }

  std::string deviceName1;
  std::string deviceModel1;
  // The app version with its dots removed, read as a number (1.2.3 is 123).
  int appv = 0;
};

}  // namespace okey
