/*
 * Measures and cuts UTF-8 text by the UTF-16 units it would take. Both public functions step
 * through the text with CharacterAt, which consumes at least one byte each time, so their loops
 * end on malformed input too.
 */
#include "platform/ui/utf16.h"

#include <cstddef>

namespace platform {
namespace {

struct Character {
  std::size_t bytes;
  int units;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at `at`, validated: overlong forms, surrogates
// and values past U+10FFFF are not characters and fall back to a single byte.
Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  char32_t value = lead;
  // Leads 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so
  // they stay single bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  }
  if (length == 1 || at + length > text.size()) return {1, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(byte)) return {1, 1};
    // The bytes C3 A9 start with 0x03; 0x03 << 6 | 0x29 then gives 0xE9, "é".
    value = (value << 6) | (byte & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return {1, 1};
  return {length, value >= 0x10000 ? 2 : 1};
}

}  // namespace

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const Character c = CharacterAt(utf8, at);
    units += c.units;
    at += c.bytes;
  }
  return units;
}

std::string CutToUtf16Units(std::string_view utf8, int maxUnits) {
  int units = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Character c = CharacterAt(utf8, at);
    // With a limit of 10 and 9 units used, a two-unit character would make 11, so the cut falls
    // before it.
    if (units + c.units > maxUnits) break;
    units += c.units;
    at += c.bytes;
  }
  return std::string(utf8.substr(0, at));
}

}  // namespace platform
