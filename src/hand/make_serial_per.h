#pragma once

#include "table/stone.h"

namespace okey {

// Builds the eight ready-made runs rp[1..8], one from each colour copy pool.
class MakeSerialPer {
 public:
  void MakeIt();
  bool GetCount(const StoneList& lst, const Stone* og);

  int forrnd = 0;
  int rnd = 0;
  int cnt1 = 0;
  int cnt = 0;
};

}  // namespace okey
