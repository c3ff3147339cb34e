#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

#include "platform/ui/text.h"

namespace okey {

// Writes `number` into `field` in decimal, as std::to_string spells it. The
// table's counters ask for the same whole number frame after frame, and the
// scoreboards for the numbers they already show: a field that already says
// it is left as it is, and no string is built either way.
inline void ShowWholeNumber(platform::Text& field, long long number) {
  // The longest is "-9223372036854775808".
  char digits[20];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const std::string_view spelt(digits, static_cast<std::size_t>(end - digits));
  if (field.text != spelt) field.text.assign(spelt);
}

}  // namespace okey
