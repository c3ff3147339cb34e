/*
 * Sends one error record to the cloud database and then quits the application. SaveIt goes through
 * WriteRecord, which needs the reference obtained in Start and lets MakeRecord build the trimmed
 * fields before a new child is pushed. An exception on that path leads to a single second attempt,
 * and Quit follows whatever its outcome.
 */
#include "services/firebase_save_error.h"

#include <stdexcept>

#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/ui/utf16.h"
#include "services/build_settings.h"
#include "services/firebase_device_control.h"

namespace okey {
namespace {

constexpr int kDeviceTextUnits = 100;
constexpr int kMessageUnits = 5000;

// The returned reference points into the caller's optional, so it must not outlive it.
const std::string& Required(const std::optional<std::string>& fact, const char* what) {
  if (!fact) throw std::invalid_argument(std::string("the device ") + what + " is not known yet");
  return *fact;
}

}  // namespace

void FirebaseSaveError::Start() {
  try {
    reference = platform::DatabaseReference::Get("errorLog");
  } catch (const std::exception&) {
    reference.reset();
  }
}

platform::CloudDatabase::Tree FirebaseSaveError::MakeRecord(const std::optional<std::string>& deviceName1,
                                                            const std::optional<std::string>& deviceModel1,
                                                            const std::string& errMsg, int version) {
  platform::CloudDatabase::Tree record = platform::CloudDatabase::Tree::object();
  record["name"] = platform::CutToUtf16Units(Required(deviceName1, "name"), kDeviceTextUnits);
  record["model"] = platform::CutToUtf16Units(Required(deviceModel1, "model"), kDeviceTextUnits);
  record["errMsg"] = platform::CutToUtf16Units(errMsg, kMessageUnits);
  record["version"] = version;
  record["date"] = platform::ToRecordStamp(platform::LocalClock::Now());
  record["token"] = build_settings::RecordToken();
  return record;
}

void FirebaseSaveError::WriteRecord(const std::optional<std::string>& deviceName1,
                                    const std::optional<std::string>& deviceModel1, const std::string& errMsg,
                                    int version) const {
  // This throw is what sends SaveIt to its second attempt, which fails the same way while the
  // reference is unset.
  if (!reference) throw std::runtime_error("the error log has no database reference");
  // Building the record first means an unset device name or model throws before Push is called.
  const platform::CloudDatabase::Tree record = MakeRecord(deviceName1, deviceModel1, errMsg, version);
  reference->Push().UpdateChildren(record);
}

void FirebaseSaveError::SaveIt(const std::optional<std::string>& deviceName1,
                               const std::optional<std::string>& deviceModel1, const std::string& errMsg,
                               int version) {
  try {
    WriteRecord(deviceName1, deviceModel1, errMsg, version);
  } catch (...) {
    try {
      // The facts come from the gate's statics instead of the arguments, so this attempt can
      // succeed where the caller passed unset ones. If the statics are unset too, it throws into
      // the empty catch.
      WriteRecord(FirebaseDeviceControl::deviceName1, FirebaseDeviceControl::deviceModel1, "SaveItError",
                  FirebaseDeviceControl::appv);
    } catch (...) {
      // Two attempts are all a report gets; the quit below still comes.
    }
  }
  platform::Application::Quit();
}

}  // namespace okey
