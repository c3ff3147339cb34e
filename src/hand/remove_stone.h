#pragma once

#include "table/stone.h"

namespace okey {

// Trims a seat's hand list to its share, the surplus going to the pile's end.
class RemoveStone {
 public:
  void RemoveIt(int plyr, int stonesCnt);
  bool GetCount(const StoneList& lst, const Stone* og);

  int cnt = 0;
};

}  // namespace okey
