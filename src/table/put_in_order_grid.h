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

// A seat's colour lists laid out by colour and number, for the runs' and the
// sets' passes of a deal's arranging. The passes only ever take the first
// stone left of a number, in list order, so a cell of each colour and
// number, taken from its front, gives what a stable sort by number and a
// search of it give, without either.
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
    int stones = 0;
    for (std::size_t c = 0; c < colours.size(); ++c) {
      const std::string_view colour = kColours[c];
      std::uint16_t& numbers = numbers_[c];
      numbers = 0;
      for (Stone* stone : *colours[c]) {
        const std::optional<int> number = stone->name.number();
        if (!number || *number < 1 || *number > kHighest || stone->tag != colour || ++stones > kMostStones) {
          return false;
        }
        Cell& cell = cells_[c][static_cast<std::size_t>(*number)];
        const std::uint16_t flag = std::uint16_t(1u << *number);
        if ((numbers & flag) == 0) {
          cell.count = 0;
          cell.front = 0;
        } else if (cell.count == 2 || cell.stones[0] == stone) {
          return false;
        }
        cell.stones[cell.count++] = stone;
        numbers |= flag;
      }
    }
    return true;
  }

  // The runs' passes over colour `c`, at most `passes` of them: each takes
  // the first stone left, then the first left of each next number, strictly
  // consecutive, and files the group with its numbers. The list then holds
  // the stones no pass took, by number. The table's scratch ends as the
  // passes stone by stone leave it.
  template <class Scratch, class File>
  void TakeRuns(std::size_t c, int passes, StoneList& list, Scratch& sm, File&& file) {
    std::uint16_t& numbers = numbers_[c];
    std::array<Stone*, kHighest> group;
    std::array<int, kHighest> groupNumbers;
    for (int pass = 0; pass < passes && numbers != 0; ++pass) {
      int number = std::countr_zero(numbers);
      std::size_t size = 0;
      groupNumbers[size] = number;
      group[size++] = TakeFront(c, number);
      sm.name1 = number;
      for (++number; number <= kHighest && (numbers >> number & 1u) != 0; ++number) {
        sm.go = TakeFront(c, number);
        sm.name1 = number;
        groupNumbers[size] = number;
        group[size++] = sm.go;
      }
      file(std::span<Stone* const>(group.data(), size), groupNumbers.data());
    }
    list.Clear();
    for (std::uint16_t left = numbers; left != 0; left &= left - 1) {
      const Cell& cell = cells_[c][static_cast<std::size_t>(std::countr_zero(left))];
      for (std::uint8_t at = cell.front; at < cell.count; ++at) list.Add(cell.stones[at]);
    }
  }

 private:
  struct Cell {
    std::array<Stone*, 2> stones;
    std::uint8_t count;
    std::uint8_t front;
  };

  Stone* TakeFront(std::size_t c, int number) {
    Cell& cell = cells_[c][static_cast<std::size_t>(number)];
    Stone* stone = cell.stones[cell.front++];
    if (cell.front == cell.count) numbers_[c] &= static_cast<std::uint16_t>(~(1u << number));
    return stone;
  }

  // By colour, the numbers with a stone left, as flags; a cell is read only
  // while its number's flag is up.
  std::array<std::uint16_t, kColourCount> numbers_;
  std::array<std::array<Cell, kHighest + 1>, kColourCount> cells_;
};

// The stones the runs left, by number in the order they were left, each
// with its colour, for the sets' passes: a pass takes the first stone left
// of the lowest number and, when another colour of its number is left, the
// first of each colour in colour order instead.
class LeftoverGrid {
 public:
  static constexpr int kHighest = ColourGrid::kHighest;
  // Two of each colour.
  static constexpr int kMostOfANumber = 8;

  void Add(Stone* stone, int number, int colour) {
    Bucket& bucket = buckets_[static_cast<std::size_t>(number)];
    const std::uint16_t flag = std::uint16_t(1u << number);
    if ((numbers_ & flag) == 0) bucket.count = 0;
    bucket.stones[bucket.count] = stone;
    bucket.colours[bucket.count++] = static_cast<std::uint8_t>(colour);
    bucket.left = static_cast<std::uint8_t>((1u << bucket.count) - 1);
    numbers_ |= flag;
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
      const std::uint8_t ofNumber = bucket.left;
      const int first = std::countr_zero(ofNumber);
      const std::uint8_t firstColour = bucket.colours[static_cast<std::size_t>(first)];
      order.cnt = 0;
      for (std::uint8_t rest = ofNumber; rest != 0; rest &= static_cast<std::uint8_t>(rest - 1)) {
        if (bucket.colours[static_cast<std::size_t>(std::countr_zero(rest))] != firstColour) ++order.cnt;
      }
      std::size_t size = 0;
      if (order.cnt == 0) {
        group[size++] = bucket.stones[static_cast<std::size_t>(first)];
        bucket.left &= static_cast<std::uint8_t>(~(1u << first));
      } else {
        for (std::uint8_t colour = 0; colour < ColourGrid::kColourCount; ++colour) {
          for (std::uint8_t rest = ofNumber; rest != 0; rest &= static_cast<std::uint8_t>(rest - 1)) {
            const int at = std::countr_zero(rest);
            if (bucket.colours[static_cast<std::size_t>(at)] != colour) continue;
            group[size++] = bucket.stones[static_cast<std::size_t>(at)];
            bucket.left &= static_cast<std::uint8_t>(~(1u << at));
            break;
          }
        }
      }
      if (bucket.left == 0) numbers_ &= static_cast<std::uint16_t>(~(1u << number));
      order.go = bucket.stones[static_cast<std::size_t>(first)];
      order.name1 = number;
      file(std::span<Stone* const>(group.data(), size), number);
    }
    order.tag1 = order.go->tag;
    list.Clear();
    for (std::uint16_t left = numbers_; left != 0; left &= left - 1) {
      const Bucket& bucket = buckets_[static_cast<std::size_t>(std::countr_zero(left))];
      for (std::uint8_t rest = bucket.left; rest != 0; rest &= static_cast<std::uint8_t>(rest - 1)) {
        list.Add(bucket.stones[static_cast<std::size_t>(std::countr_zero(rest))]);
      }
    }
  }

 private:
  struct Bucket {
    std::array<Stone*, kMostOfANumber> stones;
    std::array<std::uint8_t, kMostOfANumber> colours;
    std::uint8_t count;
    // The stones not taken yet, as flags by place.
    std::uint8_t left;
  };

  std::uint16_t numbers_ = 0;
  int count_ = 0;
  std::array<Bucket, kHighest + 1> buckets_;
};

}  // namespace okey
