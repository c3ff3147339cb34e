#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "table/stone.h"
#include "table/way_points.h"

namespace okey::testing {

// Lays a rack row out from a picture of codes, one per slot from the left,
// "." for a free slot: each stone `take` gives for a code goes onto its slot
// (tagged "Full") and into the row's list. The stones laid, left to right.
inline StoneList LayRackPicture(const std::string& picture, const SlotList& slots, StoneList& row,
                                const std::function<Stone*(const std::string&)>& take) {
  StoneList laid;
  std::size_t at = 0;
  int slot = 0;
  while (at < picture.size()) {
    const std::size_t end = std::min(picture.find(' ', at), picture.size());
    const std::string code = picture.substr(at, end - at);
    at = end + 1;
    if (code.empty()) continue;
    if (code != ".") {
      Stone* stone = take(code);
      platform::GameObject& place = *slots[slot];
      place.tag = kFull;
      stone->transform().SetPosition(place.transform().position());
      row.Add(stone);
      laid.Add(stone);
    }
    ++slot;
  }
  return laid;
}

}  // namespace okey::testing
