#pragma once

#include <cstddef>
#include <ranges>
#include <vector>

#include "platform/core/counted_objects.h"
#include "table/stone.h"

namespace okey {

// A list of stones as it stood at one moment, told by change counts alone
// (see platform::CountedObjects): the stones in their order, what `Counts`
// counts of each, and the names and tags of each okey's value child, which
// say what it stands for. Which stones are okeys is read from their tags
// when the list is taken; a plain stone made an okey since, or an okey made
// plain, has its tag's count moved on.
template <platform::ChangeCounts Counts>
class CountedStones {
 public:
  // Most lists hold no okey, and then have no values to look at.
  bool Same(const StoneList& stones) const {
    return stones_.Same(stones) && (okeyPlaces_.empty() || values_.Same(ValuesOfOkeys(stones)));
  }
  // Takes `stones` as they read now: true, unless `reads` refuses one of
  // them or an okey has no value child, which keeps nothing.
  template <class Reads>
  bool Take(const StoneList& stones, Reads&& reads) {
    values_.Forget();
    okeyPlaces_.clear();
    int at = 0;
    const bool taken = stones_.Take(stones, [&](const Stone& stone) {
      if (!reads(stone)) return false;
      if (IsOkey(stone)) {
        if (ValueOf(stone) == nullptr) return false;
        okeyPlaces_.push_back(at);
      }
      ++at;
      return true;
    });
    if (taken) values_.Take(ValuesOfOkeys(stones));
    return taken;
  }
  void Forget() {
    stones_.Forget();
    values_.Forget();
  }
  // The okeys among the stones last taken.
  std::size_t okeys() const { return okeyPlaces_.size(); }

 private:
  // An okey's value child, none when it has no children.
  static const Stone* ValueOf(const Stone& okey) {
    if (okey.transform().childCount() < 1) return nullptr;
    return &okey.transform().GetChild(0).gameObject();
  }
  // The value children now under the stones where okeys were taken.
  auto ValuesOfOkeys(const StoneList& stones) const {
    return okeyPlaces_ | std::views::transform([&stones](int at) { return ValueOf(*stones[at]); });
  }

  platform::CountedObjects<Counts> stones_;
  platform::CountedObjects<platform::TextChanges> values_;
  // Where the okeys stood among the stones.
  std::vector<int> okeyPlaces_;
};

}  // namespace okey
