#pragma once

#include "table/stone.h"

namespace okey {

// Deals from the pile's front until a hand holds its share.
class ShareOutModeHard {
 public:
  void ShareOutIt(StoneList& lst, int stoneCnt);
  bool GetCount(const StoneList& lst, const Stone* og);

  int cnt = 0;
};

}  // namespace okey
