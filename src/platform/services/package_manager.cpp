/*
 * Answers from a list kept in the process, empty until SetInstalledApplications fills it.
 */
#include "platform/services/package_manager.h"

#include <stdexcept>

#include "platform/services/application.h"

namespace platform {
namespace {

std::vector<std::string>& Installed() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool PackageManager::available() { return Application::isAndroid(); }

std::vector<std::string> PackageManager::InstalledApplications() {
  // Checked before the list is read, so names set on another platform stay out of reach and the
  // caller gets an exception, not an empty list.
  if (!available()) throw std::runtime_error("no package manager on " + Application::platform());
  return Installed();
}

void PackageManager::SetInstalledApplications(std::vector<std::string> names) { Installed() = std::move(names); }

void PackageManager::ResetForTests() { Installed().clear(); }

}  // namespace platform
