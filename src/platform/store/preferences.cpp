/*
 * Turns the typed calls on a preference store into the few virtual calls a backend supplies, and
 * counts changes so that readers know when a kept answer is out of date. Each set or delete first
 * raises the shared count and that of the key's group, then calls the backend. Reads go through
 * FindAs and raise nothing.
 */
#include "platform/store/preferences.h"

#include <utility>

#include "platform/store/key_words.h"

namespace platform {

// Raises every group, for changes whose keys are not known one by one.
void Preferences::NoteChange() {
  changes_.fetch_add(1, std::memory_order_acq_rel);
  for (std::atomic<std::uint64_t>& group : groupChanges_) group.fetch_add(1, std::memory_order_acq_rel);
}

void Preferences::NoteChangeOf(const std::string& key) {
  changes_.fetch_add(1, std::memory_order_acq_rel);
  groupChanges_[KeyGroupOf(key)].fetch_add(1, std::memory_order_acq_rel);
}

// By the key's length and ends, which tell the game's keys apart well
// enough: keys that share a group only take each other's changes for their
// own.
std::size_t Preferences::KeyGroupOf(std::string_view key) {
  // The shift leaves the top kKeyGroupBits bits of the product, 8 of 64, so the group is 0 to 255
  // and always fits groupChanges_.
  const std::uint64_t word = key_words::EndsWord(key.data(), key.size()) ^ key.size();
  return static_cast<std::size_t>((word * key_words::kMultiplier) >> (64 - kKeyGroupBits));
}

template <typename T>
std::optional<T> Preferences::FindAs(const std::string& key) {
  // `stored` may point into `copy`, so `copy` has to live until the value is taken out below.
  std::optional<PreferenceValue> copy;
  const PreferenceValue* stored = Read(key, copy);
  const T* value = stored ? std::get_if<T>(stored) : nullptr;
  return value ? std::optional<T>(*value) : std::nullopt;
}

template <typename T>
T Preferences::ReadAs(const std::string& key, const T& missing) {
  std::optional<T> found = FindAs<T>(key);
  return found ? *std::move(found) : missing;
}

int Preferences::GetInt(const std::string& key, int missing) { return ReadAs<int>(key, missing); }

std::optional<int> Preferences::FindInt(const std::string& key) { return FindAs<int>(key); }

float Preferences::GetFloat(const std::string& key, float missing) {
  return ReadAs<float>(key, missing);
}

std::string Preferences::GetString(const std::string& key, const std::string& missing) {
  return ReadAs<std::string>(key, missing);
}

// Counted before the change: a reader racing the change reads again.
void Preferences::SetInt(const std::string& key, int value) {
  NoteChangeOf(key);
  Write(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
  NoteChangeOf(key);
  Write(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  NoteChangeOf(key);
  Write(key, value);
}

bool Preferences::HasKey(const std::string& key) {
  std::optional<PreferenceValue> copy;
  return Read(key, copy) != nullptr;
}

void Preferences::DeleteKey(const std::string& key) {
  NoteChangeOf(key);
  Erase(key);
}

void Preferences::DeleteAll() {
  NoteChange();
  EraseAll();
}

void Preferences::Batch(const std::function<void()>& sets) {
  // Outside the try: a batch that never began must not be rolled back.
  BeginBatch();
  try {
    sets();
    CommitBatch();
  } catch (...) {
    // Reads inside `sets` may have kept values that are now undone, and which keys were set is not
    // recorded, so every group moves on.
    NoteChange();
    RollbackBatch();
    throw;
  }
}

}  // namespace platform
