#pragma once

#include <array>

#include "table/stone.h"

namespace okey {

// Builds the eight ready-made runs rp[1..8], one from each colour copy pool.
class MakeSerialPer {
 public:
  static constexpr int kHighestNumber = 13;
  // Where the first stone of each number lies in a pool, or -1.
  using FirstPlaces = std::array<int, kHighestNumber + 1>;

  void MakeIt();
  bool GetCount(const StoneList& lst, const Stone* og);

  int forrnd = 0;
  int rnd = 0;
  int cnt1 = 0;
  int cnt = 0;

 private:
  // Moves the run of `forrnd` numbers from `rnd` out of the pool into the
  // meld, given where each number first lies in the pool.
  void TakeRun(StoneList& pool, StoneList& meld, const FirstPlaces& first);
  // The same, searching stone by stone, for a pool with a stone that reads
  // as no number.
  void TakeRunStoneByStone(StoneList& pool, StoneList& meld);
};

}  // namespace okey
