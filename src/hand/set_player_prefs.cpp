#include "hand/set_player_prefs.h"

#include "hand/texts.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

using platform::PlayerPrefs;

void SetPlayerPrefs::Start() { SetIt(); }

void SetPlayerPrefs::SetIt() {
  platform::Guard([&] {
    now = platform::LocalClock::Now();
    const auto& defaults = CurrentTexts().defaultNames;
    for (std::size_t seat = 0; seat < names.size(); ++seat) names[seat] = std::string(defaults[seat]);
    // One commit, so a first run never leaves half of its defaults behind.
    // One buffer for every key, as most of them are too long to be held
    // in place by a string of their own.
    std::string key;
    PlayerPrefs::Batch([&] {
      for (const auto& entry : kPreferenceKeys) WriteDefault(entry, key);
    });
  });
}

void SetPlayerPrefs::WriteDefault(const PreferenceKey& entry, std::string& key) {
  if (entry.firstRun == FirstRun::Nothing) return;
  key.assign(entry.key);
  if (PlayerPrefs::HasKey(key)) return;
  switch (entry.firstRun) {
    case FirstRun::Value:
      if (entry.type == PreferenceType::Int) PlayerPrefs::SetInt(key, entry.number);
      if (entry.type == PreferenceType::Float) PlayerPrefs::SetFloat(key, entry.decimal);
      if (entry.type == PreferenceType::Text) PlayerPrefs::SetString(key, std::string(entry.text));
      break;
    case FirstRun::SeatName:
      PlayerPrefs::SetString(key, names.at(static_cast<std::size_t>(entry.number - 1)));
      break;
    case FirstRun::HoursFromNow:
      PlayerPrefs::SetString(key, platform::ToText(platform::AddSeconds(now, entry.number * 3600LL)));
      break;
    case FirstRun::Nothing:
      break;
  }
}

}  // namespace okey
