#pragma once

#include <cstdint>

#include "table/numbered.h"

namespace okey {

// A numbered family whose items are changed only through it: every access
// that could change one (a non-const index or walk) counts, at the moment
// it is made, and reading through a const family does not. While the count
// stays, no item was handed out for changing since, so a reading of the
// whole family holds. An item handed out is changed at once, never kept to
// be changed later, when a reading may already have been taken.
template <class T, int First, int Last>
class CountedNumbered {
 public:
  static constexpr int first = First;
  static constexpr int last = Last;
  static constexpr int size = Last - First + 1;

  T& operator[](int number) {
    ++changeCount_;
    return items_[number];
  }
  const T& operator[](int number) const { return items_[number]; }

  auto begin() {
    ++changeCount_;
    return items_.begin();
  }
  auto end() {
    ++changeCount_;
    return items_.end();
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  std::uint64_t changeCount() const { return changeCount_; }

 private:
  Numbered<T, First, Last> items_;
  std::uint64_t changeCount_ = 0;
};

}  // namespace okey
