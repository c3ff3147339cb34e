#pragma once

#include <array>

#include "table/stone_manager.h"

namespace okey {

// The eight colour copy pools in the deal's order: red1, red2, yellow1,
// yellow2, blue1, blue2, black1, black2.
inline std::array<StoneList*, 8> ColourPools(StoneManager& table) {
  return {&table.red1, &table.red2, &table.yellow1, &table.yellow2,
          &table.blue1, &table.blue2, &table.black1, &table.black2};
}

// Whether `list` holds that very stone; the number of matches goes to `count`.
inline bool HoldsStone(const StoneList& list, const Stone* stone, int& count) {
  count = 0;
  for (const Stone* held : list) {
    if (held == stone) ++count;
  }
  return count > 0;
}

}  // namespace okey
