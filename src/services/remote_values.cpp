#include "services/remote_values.h"

#include <iostream>

#include "platform/services/data_files.h"

namespace okey {
namespace {

// The minimum version is the last grandchild of "forceVersionUpdate"; a
// device is blocked when a grandchild of "badDevice" equals its model or
// name.
constexpr const char* kDefaultValues = R"({
 "forceVersionUpdate": {"release": {"minimum": 0}},
 "badDevice": {"models": {}, "names": {}}
}
)";

}  // namespace

std::filesystem::path RemoteValuesFile() { return platform::GameDataDirectory() / "remote-values.json"; }

void SeedRemoteValues(platform::LocalCloudDatabase& database, const std::filesystem::path& seedFile) {
  if (!std::filesystem::exists(seedFile)) {
    try {
      platform::WriteFileAtomically(seedFile, kDefaultValues);
    } catch (const std::exception& e) {
      std::cerr << "okey: " << e.what() << '\n';
    }
  }
  database.ApplySeed(seedFile);
}

}  // namespace okey
