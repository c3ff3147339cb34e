#pragma once

#include "hand/held_marks.h"
#include "table/stone.h"

namespace okey {

// Hands one ready-made meld, chosen at random among those left, to a list.
class TakeRandomPer {
 public:
  void TakeIt(StoneList& lst);

  int randIndex = 0;
  int perNum = 0;
  int removeIndex = 0;
  int cnt = 0;

 private:
  HeldMarks held_;
};

}  // namespace okey
