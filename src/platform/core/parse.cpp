/*
 * Reads decimal integers from text, with a throwing and an optional-returning form for each width.
 * All of them go through ParseDecimal, which tries a fast path for short digit runs, then handles
 * whitespace, a sign and overflow. The throwing forms tell bad format from out of range by
 * exception type; the others return nullopt for both.
 */
#include "platform/core/parse.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

enum class ParseError { None, Format, Overflow };

// Stone numbers are read from object names thousands of times a deal; a
// short run of plain digits cannot overflow, so it skips the general path.
bool ParseShortDigits(std::string_view text, std::int64_t& out) {
  // Nine digits reach at most 999999999, which fits even a 32-bit int. Signs and spaces fail here
  // and go to the general path.
  if (text.empty() || text.size() > 9) return false;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

// Writes `out` only on success. Whitespace may surround the number but not follow its sign: "+ 5"
// is a format error.
ParseError ParseDecimal(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& out) {
  std::int64_t quick = 0;
  if (ParseShortDigits(text, quick)) {
    if (quick < low || quick > high) return ParseError::Overflow;
    out = quick;
    return ParseError::None;
  }
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  if (begin == end) return ParseError::Format;
  bool negative = false;
  if (text[begin] == '+' || text[begin] == '-') {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return ParseError::Format;
  // Accumulate as a negative number so the lowest value fits.
  std::int64_t value = 0;
  // Scanning goes on after an overflow, so a bad character further along still makes the result
  // Format.
  bool overflow = false;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return ParseError::Format;
    const int digit = c - '0';
    if (!overflow) {
      // Tests before multiplying, since signed overflow is undefined. With value at
      // -922337203685477580, a digit 8 gives exactly the lowest int64, while for 9 the bound is
      // -922337203685477579 and the test reports overflow.
      if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) {
        overflow = true;
      } else {
        value = value * 10 - digit;
      }
    }
  }
  if (overflow) return ParseError::Overflow;
  if (!negative) {
    // The lowest value has no positive counterpart, so 9223372036854775808 without a minus sign
    // must stop before the negation.
    if (value == std::numeric_limits<std::int64_t>::min()) return ParseError::Overflow;
    value = -value;
  }
  if (value < low || value > high) return ParseError::Overflow;
  out = value;
  return ParseError::None;
}

std::int64_t ParseOrThrow(std::string_view text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  switch (ParseDecimal(text, low, high, value)) {
    case ParseError::Format:
      throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) + "\"");
    case ParseError::Overflow:
      throw std::out_of_range("Value was either too large or too small: \"" + std::string(text) + "\"");
    case ParseError::None:
      break;
  }
  return value;
}

}  // namespace

int ParseInt(std::string_view text) {
  // The cast loses nothing, as the bounds passed are those of int.
  return static_cast<int>(
      ParseOrThrow(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t ParseInt64(std::string_view text) {
  return ParseOrThrow(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::optional<int> TryParseInt(std::string_view text) {
  std::int64_t value = 0;
  if (ParseDecimal(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value) !=
      ParseError::None)
    return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
  std::int64_t value = 0;
  if (ParseDecimal(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                   value) != ParseError::None)
    return std::nullopt;
  return value;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float value) {
  // The rounding mode is to-nearest-even; the game never changes it.
  return std::nearbyint(value);
}

}  // namespace platform
