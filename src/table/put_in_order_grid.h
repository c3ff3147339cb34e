#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <optional>
#include <string_view>

#include "table/stone.h"

namespace okey {

// The numbers 0 to 13 in order, for passing a run of consecutive numbers
// as a view of them.
inline constexpr std::array<int, 14> kNumbersInOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// A seat's colour lists laid out by colour and number, for the runs' and the
// sets' passes of a deal's arranging. The passes only ever take the first
// stone left of a number, in list order, so the first and second copy of
// each colour and number, with a flag by number for each, give what a
// stable sort by number and a search of it give, without either: a run is
// the block of consecutive flags from the lowest.
class ColourGrid {
 public:
  static constexpr int kColourCount = 4;
  static constexpr int kHighest = 13;
  // A deal gives a seat 22 stones at most; more are left to the lists.
  static constexpr int kMostStones = 32;

  // Takes the stones of the four colour lists (red, yellow, blue, black):
  // true when each is of its list's colour, reads a number from 1 to 13, is
  // listed once, and no colour holds a number more than twice, as a deal's
  // stones are. Anything else is left to the lists themselves: false.
  bool Take(const std::array<StoneList*, kColourCount>& colours) {
    if (!FewEnough(colours)) return false;
    Clear();
    for (std::size_t c = 0; c < colours.size(); ++c) {
      const std::string_view colour = kColourNames[c];
      for (Stone* stone : *colours[c]) {
        if (stone->tag != colour || !Add(stone, c)) return false;
      }
    }
    return true;
  }

  // Take, a stone at a time, for lists being filled: Clear, then Add each
  // stone of colour `c` as it joins its list, in the lists' order within
  // each colour, and once they are filled ask whether they are FewEnough.
  // The grid holds the lists as Take would while every Add and that answer
  // are true.
  void Clear() {
    for (Copies& copies : copies_) {
      copies.one = 0;
      copies.two = 0;
    }
  }
  bool Add(Stone* stone, std::size_t c) {
    const std::optional<int> number = stone->name.number();
    if (!number || static_cast<unsigned>(*number - 1) >= static_cast<unsigned>(kHighest)) return false;
    Copies& copies = copies_[c];
    const auto at = static_cast<std::size_t>(*number);
    const auto flag = static_cast<std::uint16_t>(1u << *number);
    if ((copies.one & flag) == 0) {
      copies.first[at] = stone;
      copies.one |= flag;
      return true;
    }
    if ((copies.two & flag) != 0 || copies.first[at] == stone) return false;
    copies.second[at] = stone;
    copies.two |= flag;
    return true;
  }
  static bool FewEnough(const std::array<StoneList*, kColourCount>& colours) {
    int stones = 0;
    for (const StoneList* colour : colours) stones += colour->Count();
    return stones <= kMostStones;
  }

  // The runs' passes over colour `c`, at most `passes` of them: each takes
  // the first stone left, then the first left of each next number, strictly
  // consecutive, and files the group with its numbers. The list then holds
  // the stones no pass took, by number. The table's scratch ends as the
  // passes stone by stone leave it.
  template <class Scratch, class File>
  void TakeRuns(std::size_t c, int passes, StoneList& list, Scratch& sm, File&& file) {
    Copies& copies = copies_[c];
    for (int pass = 0; pass < passes && copies.one != 0; ++pass) {
      const int low = std::countr_zero(copies.one);
      const int size = std::countr_one(static_cast<unsigned>(copies.one) >> low);
      sm.name1 = low + size - 1;
      if (size > 1) sm.go = copies.first[static_cast<std::size_t>(low + size - 1)];
      file(std::span<Stone* const>(copies.first.data() + low, static_cast<std::size_t>(size)),
           kNumbersInOrder.data() + low);
      // The second copies of the run's numbers come first now.
      const auto run = static_cast<std::uint16_t>(((1u << size) - 1) << low);
      for (unsigned up = copies.two & run; up != 0; up &= up - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(up));
        copies.first[at] = copies.second[at];
      }
      copies.one = static_cast<std::uint16_t>((copies.one & ~run) | (copies.two & run));
      copies.two = static_cast<std::uint16_t>(copies.two & ~run);
    }
    list.Clear();
    for (unsigned left = copies.one; left != 0; left &= left - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(left));
      list.Add(copies.first[at]);
      if ((copies.two >> at & 1u) != 0) list.Add(copies.second[at]);
    }
  }

 private:
  static constexpr std::array<std::string_view, kColourCount> kColourNames = {kColours[0], kColours[1], kColours[2],
                                                                              kColours[3]};

  // One colour's stones: by number the first copy left and the second, and
  // the numbers with one copy left or more, and with two, as flags. A copy
  // is read only while its flag is up.
  struct Copies {
    std::array<Stone*, kHighest + 1> first;
    std::array<Stone*, kHighest + 1> second;
    std::uint16_t one;
    std::uint16_t two;
  };

  std::array<Copies, kColourCount> copies_;
};

// The stones the runs left, added colour by colour (all of red's, then
// yellow's, ...) and within a colour in the order they were left, for the
// sets' passes: a pass takes the first stone left of the lowest number and,
// when another colour of its number is left, the first of each colour in
// colour order instead. Added colour by colour, the first stone left of a
// number is that of its first colour left, so each number keeps the first
// and second copy of each colour, with a flag by colour for each.
class LeftoverGrid {
 public:
  static constexpr int kHighest = ColourGrid::kHighest;

  // A colour takes a number twice at most, as the colour grid holds it.
  void Add(Stone* stone, int number, int colour) {
    Bucket& bucket = buckets_[static_cast<std::size_t>(number)];
    const auto flag = static_cast<std::uint16_t>(1u << number);
    if ((numbers_ & flag) == 0) {
      bucket.one = 0;
      bucket.two = 0;
      numbers_ |= flag;
    }
    const auto at = static_cast<std::size_t>(colour);
    const auto colourFlag = static_cast<std::uint8_t>(1u << colour);
    if ((bucket.one & colourFlag) == 0) {
      bucket.first[at] = stone;
      bucket.one |= colourFlag;
    } else {
      bucket.second[at] = stone;
      bucket.two |= colourFlag;
    }
    ++count_;
  }
  int count() const { return count_; }

  // The sets' passes, at most `passes`: each group is filed with its number.
  // The list then holds the stones no pass took, by number. The arranger's
  // scratch ends as the passes stone by stone leave it; at least one pass is
  // made.
  template <class Scratch, class File>
  void TakeSets(int passes, StoneList& list, Scratch& order, File&& file) {
    std::array<Stone*, ColourGrid::kColourCount> group;
    for (int pass = 0; pass < passes && numbers_ != 0; ++pass) {
      const int number = std::countr_zero(numbers_);
      Bucket& bucket = buckets_[static_cast<std::size_t>(number)];
      const int firstColour = std::countr_zero(bucket.one);
      Stone* const first = bucket.first[static_cast<std::size_t>(firstColour)];
      // The stones left of other colours than the first's.
      const unsigned others = ~(1u << firstColour) & 0xFu;
      order.cnt = kColoursIn[bucket.one & others] + kColoursIn[bucket.two & others];
      // With no other colour left the pass takes the first stone alone, which
      // is then the first copy of the one colour left: either way a pass
      // takes the first copy of each colour left, and a colour's second
      // copy, if any, is its first now.
      std::size_t size = 0;
      for (unsigned taken = bucket.one; taken != 0; taken &= taken - 1) {
        group[size++] = bucket.first[static_cast<std::size_t>(std::countr_zero(taken))];
      }
      for (unsigned up = bucket.two; up != 0; up &= up - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(up));
        bucket.first[at] = bucket.second[at];
      }
      bucket.one = bucket.two;
      bucket.two = 0;
      if (bucket.one == 0) numbers_ &= static_cast<std::uint16_t>(~(1u << number));
      order.go = first;
      order.name1 = number;
      file(std::span<Stone* const>(group.data(), size), number);
    }
    order.tag1 = order.go->tag;
    list.Clear();
    for (unsigned left = numbers_; left != 0; left &= left - 1) {
      const Bucket& bucket = buckets_[static_cast<std::size_t>(std::countr_zero(left))];
      for (unsigned colours = bucket.one; colours != 0; colours &= colours - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(colours));
        list.Add(bucket.first[at]);
        if ((bucket.two >> at & 1u) != 0) list.Add(bucket.second[at]);
      }
    }
  }

 private:
  // How many colours a set of colour flags holds, by the flags: a look-up,
  // as a bit count without the processor's own instruction is a call.
  static constexpr std::array<int, 16> kColoursIn = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

  // One number's stones: by colour the first copy left and the second, and
  // the colours with one copy left or more, and with two, as flags.
  struct Bucket {
    std::array<Stone*, ColourGrid::kColourCount> first;
    std::array<Stone*, ColourGrid::kColourCount> second;
    std::uint8_t one;
    std::uint8_t two;
  };

  std::uint16_t numbers_ = 0;
  int count_ = 0;
  std::array<Bucket, kHighest + 1> buckets_;
};

}  // namespace okey
