#pragma once

#include <filesystem>
#include <vector>

#include "platform/desktop/art_library.h"

namespace platform::desktop {

// The pictures a start drew in its first moments, kept in a file for the
// next start to draw while its window opens. The file is the player's:
// what does not read as such a list is no list, and only plain picture
// names at sensible sizes are taken from it.
std::vector<ArtRequest> ReadArtPlan(const std::filesystem::path& file);
// Written aside and moved into place; false when it could not be.
bool WriteArtPlan(const std::filesystem::path& file, const std::vector<ArtRequest>& requests);

}  // namespace platform::desktop
