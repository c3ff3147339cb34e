#pragma once

#include <filesystem>

#include "platform/services/local_cloud_database.h"

namespace okey {

// The values the start-up gate reads from the cloud ("forceVersionUpdate",
// "badDevice") come from remote-values.json in the data directory, which
// stands in for the back end's operators: edit it to demand a newer version
// or to block a device. A missing file is written with values that block
// nothing.
void SeedRemoteValues(platform::LocalCloudDatabase& database, const std::filesystem::path& seedFile);
std::filesystem::path RemoteValuesFile();

}  // namespace okey
