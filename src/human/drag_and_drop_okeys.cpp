// What each okey on the human's rack stands for, read from the group it
// stands in: a run it extends, a set it completes, the stone it pairs, or
// nothing. The identity lives in the okey's name (what the hand score reads)
// and its value child (what the meld judge, the pairs and the lay-off read).
#include <string>

#include "human/drag_and_drop.h"
#include "platform/core/guard.h"

namespace okey {
namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 13;
// A lone real stone this high with two okeys is read as a set: a run up
// from it would leave the numbers.
constexpr int kSetFrom = 12;
constexpr const char* kStandsForNothing = "101";

void StandFor(Stone& okey, int number, const std::string& colour) {
  okey.name = std::to_string(number);
  ValueChild(okey).name = okey.name;
  ValueChild(okey).tag = colour;
}

}  // namespace

void DragAndDrop::StandForNothing(Stone& okey) {
  okey.name = std::to_string(okName1);
  ValueChild(okey).name = kStandsForNothing;
  ValueChild(okey).tag = kUntagged;
}

void DragAndDrop::StandForInRun(Stone& okey, int number, const std::string& colour) {
  if (number < kLowest || number > kHighest) {
    StandForNothing(okey);
  } else {
    StandFor(okey, number, colour);
  }
}

void DragAndDrop::CompleteSet(int number) {
  for (Stone* okey : {okGo1, okGo2}) {
    if (!okey) continue;
    const char* missing = nullptr;
    for (const char* colour : kColours) {
      if (!IsThereTag(colour)) {
        missing = colour;
        break;
      }
    }
    // Every colour is held once already: no set takes it, so it stands for
    // no stone.
    if (!missing) {
      StandForNothing(*okey);
      continue;
    }
    StandFor(*okey, number, missing);
    tagsLst.Add(missing);
  }
}

void DragAndDrop::ChangeOkName1(StoneList& lst) {
  platform::Guard([&] {
    okGo1 = nullptr;
    okGo2 = nullptr;
    okSideBySide = false;
    cntLst1.Clear();
    for (Stone* stone : lst) {
      if (!IsOkey(*stone)) {
        cntLst1.Add(stone);
      } else if (!okGo1) {
        okGo1 = stone;
      } else if (!okGo2) {
        okGo2 = stone;
      }
    }
    okCnt = (okGo1 ? 1 : 0) + (okGo2 ? 1 : 0);
    notOkCnt = cntLst1.Count();
    const int m = lst.Count();
    if (okCnt == 0) return;
    if (m == 1) {
      StandForNothing(*okGo1);
      return;
    }
    if (m == 2) {
      if (okCnt == 2) {
        StandFor(*okGo1, okName1, indicatorTag);
        StandFor(*okGo2, okName1, indicatorTag);
      } else {
        const Stone& other = *cntLst1[0];
        okGo1->name = other.name;
        ValueChild(*okGo1).name = other.name;
        ValueChild(*okGo1).tag = other.tag;
      }
      return;
    }
    if (notOkCnt == 1) {
      const Stone& real = *cntLst1[0];
      const int number = StoneNumber(real);
      if (number >= kSetFrom) {
        ++tagsFills_;
        tagsLst.Clear();
        tagsLst.Add(real.tag);
        CompleteSet(number);
      } else {
        StandFor(*okGo1, number + 1, real.tag);
        if (okGo2) StandFor(*okGo2, number + 2, real.tag);
      }
      return;
    }
    const int first = StoneNumber(*cntLst1[0]);
    const int second = StoneNumber(*cntLst1[1]);
    if (first == second) {
      ++tagsFills_;
      tagsLst.Clear();
      for (const Stone* real : cntLst1) tagsLst.Add(real->tag);
      CompleteSet(first);
      return;
    }
    GiveRunNumbers(lst, first > second ? -1 : 1);
  });
}

// `d` is the step of the run from left to right: -1 falling, +1 rising. Each
// okey takes its number and colour from a real stone beside it.
void DragAndDrop::GiveRunNumbers(const StoneList& lst, int d) {
  const int last = lst.Count() - 1;
  const int at1 = lst.IndexOf(okGo1);
  auto number = [&](int index) { return StoneNumber(*lst[index]); };
  auto colour = [&](int index) { return lst[index]->tag; };
  if (!okGo2) {
    if (at1 == 0) {
      const int right = number(1);
      if ((d < 0 && right == kHighest) || (d > 0 && right == kLowest)) {
        StandForNothing(*okGo1);
      } else {
        StandFor(*okGo1, right - d, colour(1));
      }
    } else if (at1 == last) {
      const int left = number(last - 1);
      if ((d < 0 && left == kLowest) || (d > 0 && left == kHighest)) {
        StandForNothing(*okGo1);
      } else {
        StandFor(*okGo1, left + d, colour(last - 1));
      }
    } else {
      StandFor(*okGo1, number(at1 - 1) + d, colour(at1 - 1));
    }
    return;
  }
  const int at2 = lst.IndexOf(okGo2);
  okSideBySide = at2 == at1 + 1;
  if (okSideBySide) {
    if (at1 == 0) {
      const int f = at2 + 1;
      StandForInRun(*okGo2, number(f) - d, colour(f));
      StandForInRun(*okGo1, number(f) - 2 * d, colour(f));
    } else {
      const int l = at1 - 1;
      StandForInRun(*okGo1, number(l) + d, colour(l));
      StandForInRun(*okGo2, number(l) + 2 * d, colour(l));
    }
    return;
  }
  if (at1 == 0) {
    StandForInRun(*okGo1, number(1) - d, colour(1));
  } else {
    StandForInRun(*okGo1, number(at1 - 1) + d, colour(at1 - 1));
  }
  StandForInRun(*okGo2, number(at2 - 1) + d, colour(at2 - 1));
}

}  // namespace okey
