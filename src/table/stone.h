#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/checked_list.h"
#include "platform/core/game_object.h"

namespace okey {

// A stone is a scene object: its name is its number, its tag its colour or
// "Ok"; its first child carries the value an okey stands for, its second
// child is the highlight.
using Stone = platform::GameObject;
using StoneList = platform::List<Stone*>;

inline constexpr const char* kRed = "Red";
inline constexpr const char* kYellow = "Yellow";
inline constexpr const char* kBlue = "Blue";
inline constexpr const char* kBlack = "Black";
inline constexpr const char* kOk = "Ok";
inline constexpr const char* kFakeOk = "FakeOk";
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kEmpty = "Empty";
inline constexpr const char* kFull = "Full";
// The colour order of pools, searches and an okey's choice of a missing colour.
inline constexpr const char* kColours[4] = {kRed, kYellow, kBlue, kBlack};
static_assert(std::char_traits<char>::length(kRed) == 3 && std::char_traits<char>::length(kYellow) == 6 &&
              std::char_traits<char>::length(kBlue) == 4 && std::char_traits<char>::length(kBlack) == 5);

// The numbers 0 to 13 as a stone's name spells them, as std::to_string
// would: the table's build and every reset name stones by the hundred.
inline constexpr std::array<std::string_view, 14> kNumberNames = {"0", "1", "2",  "3",  "4",  "5",  "6",
                                                                  "7", "8", "9", "10", "11", "12", "13"};

// A colour's place in kColours, -1 for any other text. The four differ in
// length, so the length picks the one to compare: it is asked for stones by
// the rackful.
inline int ColourPlace(std::string_view colour) {
  switch (colour.size()) {
    case 3:
      return colour == std::string_view(kRed) ? 0 : -1;
    case 6:
      return colour == std::string_view(kYellow) ? 1 : -1;
    case 4:
      return colour == std::string_view(kBlue) ? 2 : -1;
    case 5:
      return colour == std::string_view(kBlack) ? 3 : -1;
    default:
      return -1;
  }
}

// The strict parse of a stone's name, which says why a name is no number.
int ParseStoneName(const Stone& stone);
// The number a stone shows, read from its name (fails on a non-number).
// Asked thousands of times a deal, so the name's cached reading answers.
inline int StoneNumber(const Stone& stone) {
  if (const std::optional<int> number = stone.name.number()) return *number;
  return ParseStoneName(stone);
}
inline bool IsOkey(const Stone& stone) { return stone.tag == kOk; }
inline Stone& ValueChild(Stone& stone) { return stone.transform().GetChild(0).gameObject(); }
inline Stone& HighlightChild(Stone& stone) { return stone.transform().GetChild(1).gameObject(); }

}  // namespace okey
