#include "platform/store/player_prefs.h"

#include <stdexcept>

namespace platform {

namespace {

Preferences*& Installed() {
  static Preferences* backend = nullptr;
  return backend;
}

}  // namespace

void PlayerPrefs::Install(Preferences* backend) {
  Preferences::NoteChange();
  Installed() = backend;
}

Preferences& PlayerPrefs::Current() {
  Preferences* backend = Installed();
  if (backend == nullptr) {
    throw std::logic_error("PlayerPrefs used before a preferences backend was installed");
  }
  return *backend;
}

int PlayerPrefs::GetInt(const std::string& key, int missing) {
  return Current().GetInt(key, missing);
}

float PlayerPrefs::GetFloat(const std::string& key, float missing) {
  return Current().GetFloat(key, missing);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& missing) {
  return Current().GetString(key, missing);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Current().SetFloat(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Current().SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return Current().HasKey(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Current().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Current().DeleteAll(); }

void PlayerPrefs::Batch(const std::function<void()>& sets) { Current().Batch(sets); }

}  // namespace platform
