#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::desktop {

// Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file; false when
// the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace platform::desktop
