/*
 * Decodes a PNG with libpng's simplified API into one flat array, four bytes to a pixel, from
 * which At picks single pixels.
 */
#include "app/png_picture.h"

#include <png.h>

namespace okey::test_support {

Picture::Pixel Picture::At(int x, int y) const {
  // In a picture 10 wide, x 3 and y 2 start at byte (2 * 10 + 3) * 4 = 92. at() throws beyond the
  // end.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

std::optional<Picture> ReadPng(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
  // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace okey::test_support
