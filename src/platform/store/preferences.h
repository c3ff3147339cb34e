#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A key holds the type it was last set with.
using PreferenceValue = std::variant<int, float, std::string>;

// The persisted key-value store the game keeps its settings and progress in.
// Reading a key as another type than it holds gives the missing default, as
// the engine the game was written for does.
class Preferences {
 public:
  virtual ~Preferences() = default;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(const std::string& key, int missing = 0);
  // The int the key holds; none for a missing key or one of another type.
  std::optional<int> FindInt(const std::string& key);
  float GetFloat(const std::string& key, float missing = 0.0f);
  std::string GetString(const std::string& key, const std::string& missing = "");
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Every change made inside `sets` lands in one atomic commit, or none of
  // it does when `sets` throws (the exception goes on to the caller). A
  // batch inside a batch joins the outer one.
  void Batch(const std::function<void()>& sets);

  // Grows with every change made to any store, every batch taken back and
  // every store put in place: a reader that saw the same count before has
  // nothing new to read.
  static std::uint64_t ChangeCount() { return changes_.load(std::memory_order_acquire); }
  // A change that may have touched any key: one more for ChangeCount and for
  // every group's count.
  static void NoteChange();
  // The keys fall into groups by their text, and a group's count grows with
  // every change of one of its keys and every change that may have touched
  // any key: a reader of a key whose group's count stands where it stood has
  // nothing new to read for that key, whatever other keys were changed.
  static std::size_t KeyGroupOf(std::string_view key);
  static std::uint64_t GroupChangeCount(std::size_t group) {
    return groupChanges_[group].load(std::memory_order_acquire);
  }
  static constexpr int kKeyGroupBits = 8;
  // Whether every key reads the same until its group's count moves, so that a
  // reader may keep its answers until then. Not so for a store that some
  // other process may change.
  virtual bool AnswersStayUntilChanged() const { return false; }

 protected:
  Preferences() = default;

  // The value stored under `key`, or null for a missing key. A store that
  // keeps its values at hand answers in place; one that does not reads the
  // value into `copy` and answers that. A hand reads its scores hundreds of
  // times, and a copy of each would cost more than finding it.
  virtual const PreferenceValue* Read(const std::string& key, std::optional<PreferenceValue>& copy) = 0;
  virtual void Write(const std::string& key, const PreferenceValue& value) = 0;
  virtual void Erase(const std::string& key) = 0;
  virtual void EraseAll() = 0;
  virtual void BeginBatch() = 0;
  virtual void CommitBatch() = 0;
  virtual void RollbackBatch() noexcept = 0;

 private:
  // What the key holds as a T; none for a missing key or one of another type.
  template <typename T>
  std::optional<T> FindAs(const std::string& key);
  template <typename T>
  T ReadAs(const std::string& key, const T& missing);

  // One more for ChangeCount and for the group of `key`, whose value or
  // presence changes.
  static void NoteChangeOf(const std::string& key);

  static inline std::atomic<std::uint64_t> changes_{0};
  static inline std::array<std::atomic<std::uint64_t>, std::size_t{1} << kKeyGroupBits> groupChanges_{};
};

}  // namespace platform
