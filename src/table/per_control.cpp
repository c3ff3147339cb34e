#include "table/per_control.h"

#include <array>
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
    int points = 0;
    if (Judge(list)) {
      // An okey counts by its own name here, not by what it stands for.
      for (const Stone* stone : list) points += StoneNumber(*stone);
    }
    return points;
  });
}

bool PerControl::IsConsecutive(const platform::List<int>& numbers) {
  return platform::Guarded(false, [&] { return Consecutive(numbers); });
}

bool PerControl::Judge(const StoneList& list) {
  const int count = list.Count();
  if (count < 3) return false;
  const platform::Label& colour = FirstPlain(list)->tag;
  int okeys = 0;
  int ofColour = 0;
  for (const Stone* stone : list) {
    if (IsOkey(*stone)) {
      ++okeys;
    } else if (stone->tag == colour) {
      ++ofColour;
    }
  }
  if (okeys == 2 && count == 3) return true;
  if (ofColour + okeys == count) {
    // One colour: a run or nothing; it is never tried as a set.
    numbers_.Clear();
    for (Stone* stone : list) numbers_.Add(IsOkey(*stone) ? StoneNumber(ValueChild(*stone)) : StoneNumber(*stone));
    numbers_.StableSort(std::less<int>());
    return Consecutive(numbers_);
  }
  return IsSet(list);
}

bool PerControl::IsSet(const StoneList& list) {
  const int count = list.Count();
  if (count != 3 && count != 4) return false;
  const int number = StoneNumber(*FirstPlain(list));
  int okeys = 0;
  int ofNumber = 0;
  // The plain stones' colours, four at most.
  std::array<const platform::Label*, 4> colours{};
  int plain = 0;
  for (const Stone* stone : list) {
    const bool okey = IsOkey(*stone);
    if (okey) {
      ++okeys;
    } else {
      colours[static_cast<std::size_t>(plain++)] = &stone->tag;
    }
    // Every name is read, an okey's too: it always carries a number.
    if (StoneNumber(*stone) == number && !okey) ++ofNumber;
  }
  if (okeys + ofNumber != count) return false;
  // Each plain stone's colour is held by no other plain stone: no two of
  // them are alike.
  for (int i = 0; i < plain; ++i) {
    for (int j = i + 1; j < plain; ++j) {
      if (*colours[static_cast<std::size_t>(i)] == *colours[static_cast<std::size_t>(j)]) return false;
    }
  }
  return true;
}

bool PerControl::Consecutive(const platform::List<int>& numbers) const {
  const int first = numbers[0];
  for (int i = 0; i < numbers.Count(); ++i) {
    if (numbers[i] != first + i) return false;
  }
  return true;
}

}  // namespace okey
