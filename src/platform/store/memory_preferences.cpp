#include "platform/store/memory_preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

// Not noexcept on purpose: the table then keeps each entry's hash, and a
// walk along a bucket compares hashes before it compares keys.
std::size_t MemoryPreferences::KeyHash::operator()(const std::string& key) const {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* bytes = key.data();
  std::size_t left = key.size();
  std::uint64_t hash = left * kMultiplier;
  auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  };
  auto word = [](const char* at) {
    std::uint64_t read;
    std::memcpy(&read, at, sizeof read);
    return read;
  };
  if (left >= 8) {
    for (; left > 8; left -= 8, bytes += 8) mix(word(bytes));
    // The last eight bytes, overlapping the word before when the length is
    // no multiple of eight.
    mix(word(bytes + left - 8));
  } else {
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < left; ++i) {
      tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    mix(tail);
  }
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

const PreferenceValue* MemoryPreferences::Read(const std::string& key, std::optional<PreferenceValue>&) {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void MemoryPreferences::Write(const std::string& key, const PreferenceValue& value) {
  if (!InBatch()) {
    values_.insert_or_assign(key, value);
    return;
  }
  MakeRoomForOneChange();
  const auto found = values_.find(key);
  if (found == values_.end()) {
    const auto added = values_.emplace(key, value).first;
    changes_.emplace_back(Added{&added->first});
    return;
  }
  changes_.emplace_back(Replaced{&found->second, found->second});
  found->second = value;
}

void MemoryPreferences::Erase(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  if (!InBatch()) {
    values_.erase(found);
    return;
  }
  MakeRoomForOneChange();
  changes_.emplace_back(values_.extract(found));
}

void MemoryPreferences::EraseAll() {
  if (!InBatch()) {
    values_.clear();
    return;
  }
  MakeRoomForOneChange();
  changes_.emplace_back(std::move(values_));
  values_.clear();
}

// Made before the change, so that a change is never made without what
// takes it back.
void MemoryPreferences::MakeRoomForOneChange() {
  if (changes_.size() == changes_.capacity()) changes_.reserve(std::max<std::size_t>(16, 2 * changes_.capacity()));
}

void MemoryPreferences::BeginBatch() { batchStarts_.push_back(changes_.size()); }

void MemoryPreferences::CommitBatch() {
  batchStarts_.pop_back();
  // An inner batch's changes stay with the outer one they joined, which can
  // still take them back.
  if (!InBatch()) changes_.clear();
}

void MemoryPreferences::RollbackBatch() noexcept {
  const std::size_t start = batchStarts_.back();
  batchStarts_.pop_back();
  while (changes_.size() > start) {
    Take(changes_.back());
    changes_.pop_back();
  }
}

// Allocates nothing: an entry goes back into the node it left, and the
// table never holds more entries than it already had room for.
void MemoryPreferences::Take(Undo& change) noexcept {
  if (const Added* added = std::get_if<Added>(&change)) {
    values_.erase(values_.find(*added->key));
  } else if (Replaced* replaced = std::get_if<Replaced>(&change)) {
    *replaced->value = std::move(replaced->before);
  } else if (Erased* erased = std::get_if<Erased>(&change)) {
    values_.insert(std::move(*erased));
  } else {
    values_ = std::move(std::get<Cleared>(change));
  }
}

}  // namespace platform
