#pragma once

#include <string>
#include <vector>

namespace platform {

// The applications installed beside the game, as the platform's package
// manager lists them. Only Android has one; the desktop has none to ask.
class PackageManager {
 public:
  PackageManager() = delete;

  static bool available();
  // The installed packages' names. Throws std::runtime_error where no
  // package manager is available.
  static std::vector<std::string> InstalledApplications();
  // What the package manager lists (a device's set-up, or a test's).
  static void SetInstalledApplications(std::vector<std::string> names);
  static void ResetForTests();
};

}  // namespace platform
