#pragma once

#include <array>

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

 private:
  // A run is three to six stones long.
  static constexpr int kLongestRun = 6;
  // The places of a pool that one word of flags can mark.
  static constexpr int kMostPlaces = 64;
  // Where the first stone of each of the `count` numbers from `low` lies in
  // `pool` (-1 for none), found in one look at the pool. False when a stone
  // there reads as no number: the search stone by stone then fails where
  // it always did.
  static bool FindFirstOfEach(const StoneList& pool, int low, int count, std::array<int, kLongestRun>& firsts);
  // The run from the places found, as the search stone by stone takes it.
  void TakeFirsts(StoneList& pool, StoneList& meld, const std::array<int, kLongestRun>& firsts);
  // Each number in turn: its first stone in the pool joins the run unless
  // the run already holds it.
  void TakeStoneByStone(StoneList& pool, StoneList& meld);
};

}  // namespace okey
