#include "platform/store/memory_preferences.h"

namespace platform {

std::optional<PreferenceValue> MemoryPreferences::Read(const std::string& key) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second;
}

void MemoryPreferences::Write(const std::string& key, const PreferenceValue& value) {
  values_.insert_or_assign(key, value);
}

void MemoryPreferences::Erase(const std::string& key) { values_.erase(key); }

void MemoryPreferences::EraseAll() { values_.clear(); }

void MemoryPreferences::BeginBatch() { beforeBatch_.push_back(values_); }

void MemoryPreferences::CommitBatch() { beforeBatch_.pop_back(); }

void MemoryPreferences::RollbackBatch() noexcept {
  values_ = std::move(beforeBatch_.back());
  beforeBatch_.pop_back();
}

}  // namespace platform
