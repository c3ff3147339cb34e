#include "table/per_control.h"

#include <functional>
#include <stdexcept>

#include "platform/core/guard.h"
#include "platform/core/parse.h"

namespace okey {
namespace {

// Three or more stones always hold one plain stone: there are two okeys.
Stone* FirstPlain(const StoneList& list) {
  for (Stone* stone : list) {
    if (!IsOkey(*stone)) return stone;
  }
  throw std::invalid_argument("a meld of okeys only");
}

int CountOkeys(const StoneList& list) {
  int okeys = 0;
  for (const Stone* stone : list) okeys += IsOkey(*stone) ? 1 : 0;
  return okeys;
}

}  // namespace

bool PerControl::ControlIt(const StoneList& list) {
  return platform::Guarded(false, [&] { return Judge(list); });
}

bool PerControl::CheckBarrenPer(const StoneList& list) {
  return platform::Guarded(false, [&] { return IsSet(list); });
}

bool PerControl::CheckBarrenPer(const StoneList& list, bool& judged) {
  judged = false;
  return platform::Guarded(false, [&] {
    const bool set = IsSet(list);
    judged = true;
    return set;
  });
}

int PerControl::PerCount(const StoneList& list) {
  return platform::Guarded(0, [&] {
    perCount1 = 0;
    if (Judge(list)) {
      // An okey counts by its own name here, not by what it stands for.
      for (const Stone* stone : list) perCount1 += StoneNumber(*stone);
    }
    return perCount1;
  });
}

bool PerControl::IsConsecutive(const platform::List<int>& numbers) {
  return platform::Guarded(false, [&] { return Consecutive(numbers); });
}

void PerControl::ClearWorkingValues() {
  nameLst.Clear();
  go = nullptr;
  go1 = nullptr;
  perOk = false;
  cnt = 0;
  cnt2 = 0;
  cnt1 = 0;
  okcnt = 0;
  tag1.clear();
  name1 = 0;
}

bool PerControl::Judge(const StoneList& list) {
  ClearWorkingValues();
  if (list.Count() < 3) return false;
  go1 = FirstPlain(list);
  tag1 = go1->tag;
  okcnt = CountOkeys(list);
  for (const Stone* stone : list) cnt += stone->tag == tag1 ? 1 : 0;
  cnt += okcnt;
  if (okcnt == 2 && list.Count() == 3) {
    perOk = true;
    return perOk;
  }
  if (cnt == list.Count()) {
    // One colour: a run or nothing; it is never tried as a set.
    for (Stone* stone : list) nameLst.Add(IsOkey(*stone) ? StoneNumber(ValueChild(*stone)) : StoneNumber(*stone));
    nameLst.StableSort(std::less<int>());
    perOk = Consecutive(nameLst);
  } else {
    perOk = IsSet(list);
  }
  return perOk;
}

bool PerControl::IsSet(const StoneList& list) {
  if (list.Count() != 3 && list.Count() != 4) return false;
  go = FirstPlain(list);
  name1 = StoneNumber(*go);
  tag1 = go->tag;
  okcnt = CountOkeys(list);
  cnt = okcnt;
  for (const Stone* stone : list) {
    // Every name is read, an okey's too: it always carries a number.
    if (StoneNumber(*stone) == name1 && !IsOkey(*stone)) ++cnt;
  }
  if (cnt != list.Count()) return false;
  cnt2 = 0;
  for (const Stone* stone : list) {
    if (IsOkey(*stone)) continue;
    cnt1 = 0;
    for (const Stone* other : list) cnt1 += !IsOkey(*other) && other->tag == stone->tag ? 1 : 0;
    if (cnt1 == 1) ++cnt2;
  }
  cnt2 += okcnt;
  return cnt2 == list.Count();
}

bool PerControl::Consecutive(const platform::List<int>& numbers) const {
  const int first = numbers[0];
  for (int i = 0; i < numbers.Count(); ++i) {
    if (numbers[i] != first + i) return false;
  }
  return true;
}

}  // namespace okey
