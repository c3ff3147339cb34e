#pragma once

#include <string>

#include "platform/core/component.h"

namespace okey {

// One error record, as it is written under "errorLog".
struct ErrorRecord {
  std::string name;
  std::string model;
  std::string errMsg;
  int version = 0;
  std::string date;
  std::string token;
};

// The error reporter behind every guarded operation: one record per
// failure, then the application quits. Until the cloud records exist the
// record goes to stderr.
class FirebaseSaveError : public platform::Component {
 public:
  static inline FirebaseSaveError* firebaseSaveError = nullptr;

  void Awake() override { firebaseSaveError = this; }
  void OnDestroy() override {
    if (firebaseSaveError == this) firebaseSaveError = nullptr;
  }

  void SaveIt(const std::string& deviceName1, const std::string& deviceModel1, const std::string& errMsg, int version);

  // Texts cut to 100, 100 and 5000 UTF-16 units, stamped with local time.
  static ErrorRecord MakeRecord(const std::string& deviceName1, const std::string& deviceModel1,
                                const std::string& errMsg, int version);
};

}  // namespace okey
