#pragma once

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
  static float GetFloat(const std::string& key, float missing = 0.0f);
  static std::string GetString(const std::string& key, const std::string& missing = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Batch(const std::function<void()>& sets);
};

}  // namespace platform
