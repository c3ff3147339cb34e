/*
 * Moves a damaged store out of the way under a name nobody uses yet, found by adding the time and,
 * if needed, a counter. The main file moves first, then its companions follow under matching
 * names.
 */
#include "platform/store/store_file.h"

#include <chrono>
#include <string>

namespace platform {

namespace {

std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  const std::filesystem::path base = WithSuffix(file, ".damaged-" + std::to_string(seconds));
  std::filesystem::path candidate = base;
  // If "x.damaged-1700000000" exists, "x.damaged-1700000000-1" is tried next, then "-2".
  for (int taken = 1; std::filesystem::exists(candidate); ++taken) {
    candidate = WithSuffix(base, "-" + std::to_string(taken));
  }
  return candidate;
}

}  // namespace

std::filesystem::path MoveDamagedStoreAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  // Throws before any companion is touched, so a failure here leaves the set together.
  std::filesystem::rename(file, aside);
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(file, companion);
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored)) {
      // SQLite finds a companion by the database's full name plus this suffix, so it must follow
      // the new name.
      std::filesystem::rename(from, WithSuffix(aside, companion));
    }
  }
  return aside;
}

}  // namespace platform
