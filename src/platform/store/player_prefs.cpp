#include "platform/store/player_prefs.h"

#include <optional>
#include <stdexcept>
#include <string>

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

int PlayerPrefs::ReadAndKeep(const char* key, int missing) {
  const auto group = static_cast<std::uint16_t>(Preferences::KeyGroupOf(key));
  // Counted before the read: a change meanwhile leaves the answer kept as
  // older than the count, to be read again.
  const std::uint64_t seen = Preferences::GroupChangeCount(group);
  Preferences& store = Current();
  if (!store.AnswersStayUntilChanged()) return store.GetInt(key, missing);
  // A missing key and one of another type both give `missing`, whichever it
  // is at the next read: kept as holding no int.
  const std::optional<int> held = store.FindInt(key);
  keptInts_[KeptSlot(key)] = {key, seen, held.value_or(0), group, held.has_value()};
  return held.value_or(missing);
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
