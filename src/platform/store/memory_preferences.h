#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/store/preferences.h"

namespace platform {

// Preferences that live only as long as the object: for tests and simulation.
class MemoryPreferences final : public Preferences {
 public:
  MemoryPreferences() = default;

 private:
  // Nothing lists the keys, so their order does not matter; a hand reads
  // its scores a few hundred times and a hashed key is found at once.
  // The keys are short names, so they are hashed eight bytes at a time.
  struct KeyHash {
    std::size_t operator()(const std::string& key) const;
  };
  using Values = std::unordered_map<std::string, PreferenceValue, KeyHash>;

  // What one change inside a batch did, enough to take it back. Entries
  // point at the stored entries themselves: a node keeps its place when the
  // table grows, and an erased one is kept here until it goes back.
  struct Added {
    const std::string* key;
  };
  struct Replaced {
    PreferenceValue* value;
    PreferenceValue before;
  };
  using Erased = Values::node_type;
  // The whole store, from an erase of everything.
  using Cleared = Values;
  using Undo = std::variant<Added, Replaced, Erased, Cleared>;

  const PreferenceValue* Read(const std::string& key, std::optional<PreferenceValue>& copy) override;
  void Write(const std::string& key, const PreferenceValue& value) override;
  void Erase(const std::string& key) override;
  void EraseAll() override;
  void BeginBatch() override;
  void CommitBatch() override;
  void RollbackBatch() noexcept override;

  bool InBatch() const { return !batchStarts_.empty(); }
  void MakeRoomForOneChange();
  void Take(Undo& change) noexcept;

  Values values_;
  // A batch keeps what its changes replaced instead of a copy of the whole
  // store, which a batch of a few sets would spend most of its time on.
  // Taken back from the last, the changes give the store as it was.
  std::vector<Undo> changes_;
  // Where each open batch's changes begin, innermost last.
  std::vector<std::size_t> batchStarts_;
};

}  // namespace platform
