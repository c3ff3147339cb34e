#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace okey {

// A numbered family of like fields (openPerLst1 .. openPerLst24) as one
// array indexed by the family's own numbers, First to Last; other numbers
// fail like any out-of-range access.
template <class T, int First, int Last>
class Numbered {
 public:
  static constexpr int first = First;
  static constexpr int last = Last;
  static constexpr int size = Last - First + 1;

  T& operator[](int number) { return items_[Index(number)]; }
  const T& operator[](int number) const { return items_[Index(number)]; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  // The check inline, the failure apart: an index is worked out in every
  // pass over a family.
  static std::size_t Index(int number) {
    if (number < First || number > Last) OutOfRange(number);
    return static_cast<std::size_t>(number - First);
  }
  [[noreturn]] static void OutOfRange(int number) {
    throw std::out_of_range("number " + std::to_string(number) + " outside " + std::to_string(First) + ".." +
                            std::to_string(Last));
  }
  std::array<T, static_cast<std::size_t>(size)> items_{};
};

}  // namespace okey
