#pragma once

#include "hand/held_marks.h"
#include "table/stone.h"

namespace okey {

// Deals from the pile's front until a hand holds its share.
class ShareOutModeHard {
 public:
  void ShareOutIt(StoneList& lst, int stoneCnt);

  int cnt = 0;

 private:
  // Each stone dealt is checked against the hand, and most are in no hand
  // yet: only a stone marked is looked for in it.
  HeldMarks held_;
};

}  // namespace okey
