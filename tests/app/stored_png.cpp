/*
 * Reads a PNG back into RGBA pixels without a decompressor, for pictures whose zlib data is only
 * stored blocks. ReadStoredPng walks the chunks, joins the IDAT data, has Inflate unwrap it and
 * then drops the filter byte before each row. A file it cannot open, or of another format, gives
 * nullopt rather than an exception.
 */
#include "app/stored_png.h"

#include <fstream>
#include <iterator>

namespace okey::test_support {
namespace {

// The caller must make sure that four bytes exist from `at`; 00 00 01 02 gives 258.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

// The raw bytes of a zlib stream of stored blocks.
std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& zlib) {
  std::vector<std::uint8_t> out;
  // Skips the two-byte zlib header. The checksum after the last block is left unread.
  std::size_t at = 2;
  bool last = false;
  while (!last) {
    // A block header is five bytes: the flags, the length and the length's complement, which is
    // not compared. Empty input fails here too, so a picture without IDAT is refused.
    if (at + 5 > zlib.size() || (zlib[at] & 0x06) != 0) return std::nullopt;  // only stored blocks
    last = zlib[at] & 1;
    const std::size_t length = zlib[at + 1] | (zlib[at + 2] << 8);
    at += 5;
    if (at + length > zlib.size()) return std::nullopt;
    out.insert(out.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at),
               zlib.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  }
  return out;
}

}  // namespace

Picture::Pixel Picture::At(int x, int y) const {
  // With width 10, pixel (3, 2) starts at byte (20 + 3) * 4 = 92. An x past the width lands in a
  // later row instead of throwing.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

std::optional<Picture> ReadStoredPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 8 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return std::nullopt;
  Picture picture;
  std::vector<std::uint8_t> compressed;
  // Twelve bytes are the smallest chunk: length, type and CRC around no data.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::size_t length = BigEndian(bytes, at);
    const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::size_t data = at + 8;
    if (data + length > bytes.size()) return std::nullopt;
    if (type == "IHDR") {
      picture.width = static_cast<int>(BigEndian(bytes, data));
      picture.height = static_cast<int>(BigEndian(bytes, data + 4));
      if (bytes[data + 8] != 8 || bytes[data + 9] != 6) return std::nullopt;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so they are joined before
      // unwrapping.
      compressed.insert(compressed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(data),
                        bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
    }
    at = data + length + 4;
  }
  const std::optional<std::vector<std::uint8_t>> raw = Inflate(compressed);
  // Each row has a filter byte before its pixels: a width of 2 gives 9 bytes.
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 4 + 1;
  if (!raw || picture.width <= 0 || raw->size() != stride * static_cast<std::size_t>(picture.height)) {
    return std::nullopt;
  }
  for (int y = 0; y < picture.height; ++y) {
    const auto row = raw->begin() + static_cast<std::ptrdiff_t>(y * stride);
    if (*row != 0) return std::nullopt;  // only unfiltered rows
    picture.rgba.insert(picture.rgba.end(), row + 1, row + static_cast<std::ptrdiff_t>(stride));
  }
  return picture;
}

}  // namespace okey::test_support
