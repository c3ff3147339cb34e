/*
 * Logs a failure to standard error and hands it to the error reporter with the gate's static
 * device facts, or quits directly when there is no reporter.
 */
#include "services/game_error_sink.h"

#include <iostream>

#include "platform/services/application.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"

namespace okey {

void GameErrorSink::Report(const std::string& message) {
  std::cerr << "okey: the game stops after a failure: " << message << '\n';
  FirebaseSaveError* reporter = FirebaseSaveError::firebaseSaveError;
  if (!reporter) {
    platform::Application::Quit();
    return;
  }
  // SaveIt quits by itself; the catch covers an exception that escapes it.
  try {
    reporter->SaveIt(FirebaseDeviceControl::deviceName1, FirebaseDeviceControl::deviceModel1, message,
                     FirebaseDeviceControl::appv);
  } catch (...) {
    platform::Application::Quit();
  }
}

}  // namespace okey
