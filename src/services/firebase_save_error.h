#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/services/cloud_database.h"

namespace okey {

// The error reporter behind every guarded operation: one record under
// "errorLog" in the cloud database per failure, then the application
// quits. It lives in the engine's lasting scene, so it serves every scene
// after the loading scene that made it.
class FirebaseSaveError : public platform::Component {
 public:
  static inline FirebaseSaveError* firebaseSaveError = nullptr;

  void Awake() override { firebaseSaveError = this; }
  // Obtains `reference`; without a database it stays unset and the first
  // report takes the failure path.
  void Start() override;
  void OnDestroy() override {
    if (firebaseSaveError == this) firebaseSaveError = nullptr;
  }

  std::optional<platform::DatabaseReference> reference;

  // Starts the record's write and asks the application to quit. When that
  // fails (no database, device facts unset) it makes exactly one further
  // attempt with the text "SaveItError" and the gate's current facts, and
  // quits either way.
  void SaveIt(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
              const std::string& errMsg, int version);

  // The record's six fields in their order: texts cut to 100, 100 and 5000
  // UTF-16 units, the version as a number, local time to the ten-thousandth
  // of a second, the build's token. Throws std::invalid_argument when the
  // device name or model is unset.
  static platform::CloudDatabase::Tree MakeRecord(const std::optional<std::string>& deviceName1,
                                                  const std::optional<std::string>& deviceModel1,
                                                  const std::string& errMsg, int version);

 private:
  void WriteRecord(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
                   const std::string& errMsg, int version) const;
};

}  // namespace okey
