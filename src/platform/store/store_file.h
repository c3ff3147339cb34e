#pragma once

#include <filesystem>

namespace platform {

// Renames a damaged store file, with its -wal and -shm companions, to
// "<file>.damaged-<unix-seconds>" (plus a counter should that name be taken)
// and returns the new name. Throws std::filesystem::filesystem_error when the
// file cannot be moved, so that it is never overwritten.
std::filesystem::path MoveDamagedStoreAside(const std::filesystem::path& file);

}  // namespace platform
