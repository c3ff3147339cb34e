#pragma once

#include "hand/stone_mix.h"
#include "table/stone.h"

namespace okey {

// Builds up to four ready-made sets rp[9..12], each around a stone of red1.
class MakeBarrenPer {
 public:
  void MakeIt();
  bool GetCount(const StoneList& lst, const Stone* og);

  StoneMix stoneMix;
  int cnt = 0;

 private:
  void BuildOneSet();
};

}  // namespace okey
