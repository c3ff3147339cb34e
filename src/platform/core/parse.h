#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Decimal integer parse as the game's readers expect it: surrounding white
// space and one leading sign are accepted, anything else (and overflow)
// throws std::invalid_argument / std::out_of_range.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// Rounding of positions: half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float RoundHalfEven(float value);

}  // namespace platform
