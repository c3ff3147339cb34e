#include "services/firebase_save_error.h"

#include <iostream>

#include "platform/services/application.h"
#include "platform/services/datetime.h"
#include "platform/ui/utf16.h"

namespace okey {
namespace {

constexpr int kDeviceTextUnits = 100;
constexpr int kMessageUnits = 5000;
// The fixed token every record carries, so the back end accepts it.
constexpr const char* kRecordToken = "T7q2Lm9Xc4Rv8Np3Ks6Wd1Hb5Z";

}  // namespace

ErrorRecord FirebaseSaveError::MakeRecord(const std::string& deviceName1, const std::string& deviceModel1,
                                          const std::string& errMsg, int version) {
  return ErrorRecord{platform::CutToUtf16Units(deviceName1, kDeviceTextUnits),
                     platform::CutToUtf16Units(deviceModel1, kDeviceTextUnits),
                     platform::CutToUtf16Units(errMsg, kMessageUnits),
                     version,
                     platform::ToRecordStamp(platform::LocalClock::Now()),
                     kRecordToken};
}

void FirebaseSaveError::SaveIt(const std::string& deviceName1, const std::string& deviceModel1,
                               const std::string& errMsg, int version) {
  const ErrorRecord record = MakeRecord(deviceName1, deviceModel1, errMsg, version);
  std::cerr << "okey: errorLog " << record.date << " version " << record.version << " name \"" << record.name
            << "\" model \"" << record.model << "\": " << record.errMsg << '\n';
  platform::Application::Quit();
}

}  // namespace okey
