#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace okey::test_support {

// An RGBA picture, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  struct Pixel {
    int r, g, b, a;
  };
  // x from the left, y from the top.
  Pixel At(int x, int y) const;
};

// Any PNG file as 8-bit RGBA; none when it is no readable PNG.
std::optional<Picture> ReadPng(const std::string& file);

}  // namespace okey::test_support
