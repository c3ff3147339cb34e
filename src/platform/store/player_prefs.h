#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/store/preferences.h"

namespace platform {

// The process-wide preferences the game code reads and writes by key. The
// platform installs the backend at start-up and keeps it alive.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // Not owning; nullptr uninstalls.
  static void Install(Preferences* backend);
  // Throws std::logic_error when no backend is installed.
  static Preferences& Current();

  static int GetInt(const std::string& key, int missing = 0);
  // A key named by a literal or another constant array that lives as long
  // as the program: a match reads a few of them thousands of times ("sound"
  // on every pick and drop), and with a store whose answers stay until
  // something changes, the answer for the array is kept until its key's
  // group of changes moves on, which writes of most other keys leave alone
  // (a hand writes its scores between two discards). Its text never
  // changes, so the array's address names the key; a constant array of a
  // function's own may share its address with another key's later, and is
  // to be read through a string. Inline, as most reads find the kept answer.
  template <std::size_t N>
  static int GetInt(const char (&key)[N], int missing = 0) {
    const KeptInt& kept = keptInts_[KeptSlot(key)];
    if (kept.key == key && kept.seen == Preferences::GroupChangeCount(kept.group)) {
      return kept.held ? kept.value : missing;
    }
    return ReadAndKeep(key, missing);
  }
  // A key in an array that may be written to is read afresh every time.
  template <std::size_t N>
  static int GetInt(char (&key)[N], int missing = 0) {
    return GetInt(std::string(key), missing);
  }
  static float GetFloat(const std::string& key, float missing = 0.0f);
  static std::string GetString(const std::string& key, const std::string& missing = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Batch(const std::function<void()>& sets);

 private:
  // The answer for `key` as the count of its key's group stood at `seen`:
  // whether it held an int, and which.
  struct KeptInt {
    const char* key = nullptr;
    std::uint64_t seen = 0;
    int value = 0;
    std::uint16_t group = 0;
    bool held = false;
  };
  static_assert(Preferences::kKeyGroupBits <= 16);
  static constexpr int kKeptBits = 8;
  static std::size_t KeptSlot(const char* key) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >>
                                    (64 - kKeptBits));
  }
  static int ReadAndKeep(const char* key, int missing);
  // One table for each thread, so that a read on another thread neither
  // races nor spoils the game's.
  static thread_local std::array<KeptInt, std::size_t{1} << kKeptBits> keptInts_;
};

inline constinit thread_local std::array<PlayerPrefs::KeptInt, std::size_t{1} << PlayerPrefs::kKeptBits>
    PlayerPrefs::keptInts_{};

}  // namespace platform
