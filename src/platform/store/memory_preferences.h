#pragma once

#include <map>
#include <vector>

#include "platform/store/preferences.h"

namespace platform {

// Preferences that live only as long as the object: for tests and simulation.
class MemoryPreferences final : public Preferences {
 public:
  MemoryPreferences() = default;

 private:
  using Values = std::map<std::string, PreferenceValue>;

  std::optional<PreferenceValue> Read(const std::string& key) override;
  void Write(const std::string& key, const PreferenceValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  void BeginBatch() override;
  void CommitBatch() override;
  void RollbackBatch() noexcept override;

  Values values_;
  // The values as they were when each open batch began, innermost last.
  std::vector<Values> beforeBatch_;
};

}  // namespace platform
