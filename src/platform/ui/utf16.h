#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts are UTF-8, but their lengths are counted in UTF-16 code units, the
// way the game's limits (names of 10, error texts of 5000) are meant: a
// character outside the basic plane counts 2. A byte that does not start a
// well-formed sequence counts as one unit and is kept as it is.
int Utf16Length(std::string_view utf8);

// The longest prefix of `utf8` of at most `maxUnits` UTF-16 units. It never
// ends inside a UTF-8 sequence, so a character that would only half fit (a
// surrogate pair at the limit) is left out whole.
std::string CutToUtf16Units(std::string_view utf8, int maxUnits);

}  // namespace platform
