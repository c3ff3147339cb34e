#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The game's folder in the user's data directory: $XDG_DATA_HOME/okey, or
// ~/.local/share/okey when that is unset or not absolute. Throws
// std::runtime_error when neither it nor HOME is set.
std::filesystem::path GameDataDirectory();

// Replaces `file` with `contents` so that a crash at any moment leaves
// either the old file or the new one whole: a temporary file beside it,
// written and synced, renamed over it, the folder synced. Makes the folder
// if it is missing. Throws std::runtime_error on any failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Moves a damaged file aside (file.damaged-1, -2, ...) and returns where.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace platform
