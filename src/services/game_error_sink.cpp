#include "services/game_error_sink.h"

#include <iostream>

#include "platform/services/application.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"

namespace okey {

void GameErrorSink::Report(const std::string& message) {
  FirebaseSaveError* reporter = FirebaseSaveError::firebaseSaveError;
  const FirebaseDeviceControl* device = FirebaseDeviceControl::firebaseDeviceControl;
  if (!reporter || !device) {
    std::cerr << "okey: failure before the error reporter started: " << message << '\n';
    platform::Application::Quit();
    return;
  }
  try {
    reporter->SaveIt(device->deviceName1, device->deviceModel1, message, device->appv);
  } catch (...) {
    platform::Application::Quit();
  }
}

}  // namespace okey
