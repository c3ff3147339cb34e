#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "table/stone.h"

namespace okey {

// The judge's set rule for stones already known to be plain and of one
// number: three or four of them, no colour twice. Kept beside the judge for
// the arranging and the deal, which meet such lists by the thousand.
inline bool ThreeOrFourOwnColours(const StoneList& stones) {
  const int count = stones.Count();
  if (count != 3 && count != 4) return false;
  for (int i = 1; i < count; ++i) {
    for (int j = 0; j < i; ++j) {
      if (stones[j]->tag == stones[i]->tag) return false;
    }
  }
  return true;
}

// The one judge of melds. A run: three or more stones of one colour with
// consecutive numbers (no wrap after 13). A set: three or four stones of one
// number in different colours. An okey is a joker: in a run it counts as the
// number its value child names, in a set it fills any colour.
class PerControl : public platform::Component {
 public:
  static inline PerControl* perControl = nullptr;

  void Awake() override { perControl = this; }
  void OnDestroy() override {
    if (perControl == this) perControl = nullptr;
  }

  // A valid meld, run or set.
  bool ControlIt(const StoneList& list);
  // A set; also used to tell an open or forming meld's kind.
  bool CheckBarrenPer(const StoneList& list);
  // As CheckBarrenPer; `judged` says whether the answer came from the list
  // (true) or from a failure, already reported, that a caller keeping the
  // answer must not keep.
  bool CheckBarrenPer(const StoneList& list, bool& judged);
  // The meld's points (each stone by its own name), 0 when it is no meld.
  int PerCount(const StoneList& list);
  // Every element equals the first plus its index.
  bool IsConsecutive(const platform::List<int>& numbers);

 private:
  bool Judge(const StoneList& list);
  bool IsSet(const StoneList& list);
  bool Consecutive(const platform::List<int>& numbers) const;

  // A run's numbers, kept to spare allocations.
  platform::List<int> numbers_;
};

}  // namespace okey
