/*
 * Checks that the buffer holds exactly four bytes per pixel, 24 for a 2 x 3 picture, then leaves
 * encoding and file output to libpng's simplified write API.
 */
#include "platform/desktop/png_writer.h"

#include <png.h>

namespace platform::desktop {

bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // Stride 0 tells libpng that the rows are packed.
  const bool written = png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace platform::desktop
