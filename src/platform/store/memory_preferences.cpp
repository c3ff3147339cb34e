#include "platform/store/memory_preferences.h"

#include "platform/store/key_words.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

namespace {

using key_words::EndsWord;
using key_words::kMultiplier;
using key_words::Word4;
using key_words::Word8;

// The keys are the game's short names: compared in place, eight bytes at a
// time and the last eight overlapping, instead of through a call to the
// library.
inline bool SameKey(const std::string& a, const std::string& b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (Word8(x + at) != Word8(y + at)) return false;
    }
    return Word8(x + size - 8) == Word8(y + size - 8);
  }
  if (size >= 4) return Word4(x) == Word4(y) && Word4(x + size - 4) == Word4(y + size - 4);
  for (std::size_t i = 0; i < size; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace

// Not noexcept on purpose: the table then keeps each entry's hash, and a
// walk along a bucket compares hashes before it compares keys.
std::size_t MemoryPreferences::KeyHash::operator()(const std::string& key) const {
  const char* bytes = key.data();
  std::size_t left = key.size();
  std::uint64_t hash = left * kMultiplier;
  auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  };
  if (left > 8) {
    // Every byte takes part: the words before the last eight bytes, then
    // the last eight, overlapping the word before when the length is no
    // multiple of eight.
    for (; left > 8; left -= 8, bytes += 8) mix(Word8(bytes));
    mix(Word8(bytes + left - 8));
  } else {
    mix(EndsWord(bytes, left));
  }
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool MemoryPreferences::KeyEqual::operator()(const std::string& a, const std::string& b) const { return SameKey(a, b); }

// By the key's ends and length, which tell the game's keys apart: they
// differ in their first or last eight bytes.
std::size_t MemoryPreferences::RememberedSlot(const std::string& key) {
  const std::uint64_t word = EndsWord(key.data(), key.size()) ^ key.size();
  return static_cast<std::size_t>((word * kMultiplier) >> (64 - kRememberedBits));
}

const PreferenceValue* MemoryPreferences::Read(const std::string& key, std::optional<PreferenceValue>&) {
  const Remembered& slot = remembered_[RememberedSlot(key)];
  if (slot.foundAt == storesChanged_ && SameKey(slot.key, key)) return slot.value;
  return FindAndRemember(key);
}

const PreferenceValue* MemoryPreferences::FindAndRemember(const std::string& key) {
  Remembered& slot = remembered_[RememberedSlot(key)];
  const auto found = values_.find(key);
  slot.value = found == values_.end() ? nullptr : &found->second;
  slot.key = key;
  slot.foundAt = storesChanged_;
  return slot.value;
}

PreferenceValue* MemoryPreferences::KeptEntry(const std::string& key) {
  const Remembered& slot = remembered_[RememberedSlot(key)];
  if (slot.foundAt == storesChanged_ && SameKey(slot.key, key)) return slot.value;
  return nullptr;
}

void MemoryPreferences::Remember(const std::string& key, PreferenceValue& entry) {
  Remembered& slot = remembered_[RememberedSlot(key)];
  slot.value = &entry;
  slot.key = key;
  slot.foundAt = storesChanged_;
}

void MemoryPreferences::Write(const std::string& key, const PreferenceValue& value) {
  PreferenceValue* entry = KeptEntry(key);
  if (!InBatch()) {
    if (entry != nullptr) {
      *entry = value;
      return;
    }
    const auto [written, added] = values_.insert_or_assign(key, value);
    if (added) Remember(key, written->second);
    return;
  }
  MakeRoomForOneChange();
  if (entry == nullptr) {
    // One hashing of the key, whether it is added or found: a first run
    // adds every default key inside one batch.
    const auto [found, added] = values_.try_emplace(key, value);
    if (added) {
      changes_.emplace_back(Added{&found->first});
      Remember(key, found->second);
      return;
    }
    entry = &found->second;
  }
  changes_.emplace_back(std::in_place_type<Replaced>, entry, *entry);
  *entry = value;
}

void MemoryPreferences::Erase(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  Forget(key);
  if (!InBatch()) {
    values_.erase(found);
    return;
  }
  MakeRoomForOneChange();
  changes_.emplace_back(values_.extract(found));
}

void MemoryPreferences::EraseAll() {
  ++storesChanged_;
  if (!InBatch()) {
    values_.clear();
    return;
  }
  MakeRoomForOneChange();
  changes_.emplace_back(std::move(values_));
  values_.clear();
}

void MemoryPreferences::GrowChanges() { changes_.reserve(std::max<std::size_t>(16, 2 * changes_.capacity())); }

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
    Forget(*added->key);
    values_.erase(values_.find(*added->key));
  } else if (Replaced* replaced = std::get_if<Replaced>(&change)) {
    *replaced->value = std::move(replaced->before);
  } else if (Erased* erased = std::get_if<Erased>(&change)) {
    Forget(erased->key());
    values_.insert(std::move(*erased));
  } else {
    ++storesChanged_;
    values_ = std::move(std::get<Cleared>(change));
  }
}

}  // namespace platform
