#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
  // Nothing but this object's own sets changes it.
  bool AnswersStayUntilChanged() const override { return true; }

 private:
  // Nothing lists the keys, so their order does not matter; a hand reads
  // its scores a few hundred times and a hashed key is found at once.
  // The keys are short names, so they are hashed and compared a few
  // bytes at a time.
  struct KeyHash {
    std::size_t operator()(const std::string& key) const;
  };
  struct KeyEqual {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Values = std::unordered_map<std::string, PreferenceValue, KeyHash, KeyEqual>;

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

  // A hand reads a few keys hundreds of times ("sound" on every pick and
  // drop, "NoRaiseBet" on every evaluation): the last answer for a key is
  // kept in a small table by the key's length and end bytes. It points at
  // the stored entry, which a set of a held key changes in place, and
  // entries keep their places while others come and go, so it stands until
  // that key is added or taken away (a missing key is kept as missing until
  // then) or the whole store is. A set of a key kept as held changes the
  // entry it points at, and a key added is kept as its new entry: a hand's
  // scores are read and then written back, key by key.
  struct Remembered {
    std::string key;
    PreferenceValue* value = nullptr;
    // storesChanged_ when it was found; 0 is before the first count and
    // marks an answer forgotten.
    std::uint64_t foundAt = 0;
  };
  static constexpr int kRememberedBits = 8;
  static constexpr std::size_t kRemembered = std::size_t{1} << kRememberedBits;
  static std::size_t RememberedSlot(const std::string& key);
  // Out of line, so that Read's kept answers need no more than a few
  // registers.
  [[gnu::noinline]] const PreferenceValue* FindAndRemember(const std::string& key);
  // The stored entry of `key` when its kept answer says it is held; null
  // when the key is missing or its answer is not kept.
  PreferenceValue* KeptEntry(const std::string& key);
  // Keeps `entry` as the answer for `key`, just added.
  void Remember(const std::string& key, PreferenceValue& entry);
  // The key was added or taken away: its kept answer, if any, goes.
  void Forget(const std::string& key) { remembered_[RememberedSlot(key)].foundAt = 0; }

  bool InBatch() const { return !batchStarts_.empty(); }
  // Made before the change, so that a change is never made without what
  // takes it back; inline, so that a change with room left costs a compare.
  void MakeRoomForOneChange() {
    if (changes_.size() == changes_.capacity()) GrowChanges();
  }
  [[gnu::noinline]] void GrowChanges();
  void Take(Undo& change) noexcept;

  Values values_;
  // Counts every change of the whole store at once, which moves or ends
  // every entry: everything erased, or put back by a batch taken back.
  std::uint64_t storesChanged_ = 1;
  std::array<Remembered, kRemembered> remembered_;
  // A batch keeps what its changes replaced instead of a copy of the whole
  // store, which a batch of a few sets would spend most of its time on.
  // Taken back from the last, the changes give the store as it was.
  std::vector<Undo> changes_;
  // Where each open batch's changes begin, innermost last.
  std::vector<std::size_t> batchStarts_;
};

}  // namespace platform
