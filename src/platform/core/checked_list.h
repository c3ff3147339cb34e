#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// An ordered list whose every access is checked: an index out of range
// throws, and the throw reaches the game's error reporter through Guard,
// which is how the game learns that its lists went wrong.
template <class T>
class List {
 public:
  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  T& operator[](int index) { return items_[Checked(index)]; }
  const T& operator[](int index) const { return items_[Checked(index)]; }

  void Add(const T& item) { items_.push_back(item); }
  void AddRange(const List& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
  void AddRange(std::span<const T> items) { items_.insert(items_.end(), items.begin(), items.end()); }
  void Insert(int index, const T& item) {
    if (index < 0 || index > Count()) OutOfRange(index);
    items_.insert(items_.begin() + index, item);
  }
  // Removes the first element equal to `item`; false when there is none.
  bool Remove(const T& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
  }
  void RemoveAt(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }
  // Removes `count` elements from `index` on in one shift of the rest.
  void RemoveRange(int index, int count) {
    if (count < 0 || index < 0 || index > Count() - count) OutOfRange(index);
    const auto first = items_.begin() + index;
    items_.erase(first, first + count);
  }
  void Clear() { items_.clear(); }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }

  // Stable, so equal elements keep the order they were added in.
  template <class Less>
  void StableSort(Less less) {
    // Racks and melds are short: an insertion sort keeps equal items in
    // order as the library's does, without its temporary buffer.
    if (items_.size() > kShortSort) {
      std::stable_sort(items_.begin(), items_.end(), less);
      return;
    }
    // The place is found before anything moves, so a comparison that
    // throws leaves every item in the list.
    for (std::size_t i = 1; i < items_.size(); ++i) {
      std::size_t j = i;
      while (j > 0 && less(items_[i], items_[j - 1])) --j;
      if (j != i) std::rotate(items_.begin() + j, items_.begin() + i, items_.begin() + i + 1);
    }
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

  friend bool operator==(const List&, const List&) = default;

 private:
  static constexpr std::size_t kShortSort = 32;

  std::size_t Checked(int index) const {
    if (index < 0 || index >= Count()) OutOfRange(index);
    return static_cast<std::size_t>(index);
  }
  [[noreturn]] void OutOfRange(int index) const {
    throw std::out_of_range("Index was out of range: " + std::to_string(index) + " of " +
                            std::to_string(Count()));
  }

  std::vector<T> items_;
};

}  // namespace platform
