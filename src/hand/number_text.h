#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/text.h"

namespace okey {

// Writes `number` into `field` in decimal, as std::to_string spells it. The
// table's counters ask for a number on every step of their runs, and the
// scoreboards for the numbers they already show: while the count of digits
// stays, the digits go over the field's own characters, without a library
// call to compare or copy them, and no string is built either way.
inline void ShowWholeNumber(platform::Text& field, long long number) {
  std::string& text = field.text;
  // A single digit, as zero and the counters' low steps are, needs no
  // conversion.
  if (number >= 0 && number <= 9) {
    const char digit = static_cast<char>('0' + number);
    if (text.size() != 1) {
      text.assign(1, digit);
    } else if (text[0] != digit) {
      text[0] = digit;
    }
    return;
  }
  // The longest is "-9223372036854775808".
  char digits[20];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto count = static_cast<std::size_t>(end - digits);
  if (text.size() != count) {
    text.assign(digits, count);
    return;
  }
  // Digit by digit, and only where it differs: a plain copy loop is made a
  // call to the library, which costs more than these few digits, and most
  // steps of a counter change only its last ones.
  char* into = text.data();
  for (std::size_t i = 0; i < count; ++i) {
    if (into[i] != digits[i]) into[i] = digits[i];
  }
}

// Appends `number` in decimal, as std::to_string spells it, without a
// string of its own.
inline void AppendWholeNumber(std::string& text, long long number) {
  char digits[20];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}

// Writes `shown` into `field` unless it reads so already: the scoreboard's
// titles and counts are written at every hand, mostly as they stand.
inline void ShowText(platform::Text& field, std::string_view shown) {
  if (field.text != shown) field.text.assign(shown);
}

}  // namespace okey
