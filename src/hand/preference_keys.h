#pragma once

#include <array>
#include <string_view>

namespace okey {

enum class PreferenceType { Int, Float, Text, Date };

// What a first run writes for a key.
enum class FirstRun {
  Nothing,       // the key exists only once some part of the game writes it
  Value,         // `number`, `decimal` or `text`, by the key's type
  SeatName,      // the default name of seat `number` in the language of that moment
  HoursFromNow,  // the local time `number` hours after the defaults are written
};

struct PreferenceKey {
  std::string_view key;
  PreferenceType type;
  FirstRun firstRun = FirstRun::Nothing;
  int number = 0;
  float decimal = 0.0f;
  std::string_view text = {};
};

// Every key the game keeps across launches. Keys with a first-run default
// come first, in the order a first run writes them.
extern const std::array<PreferenceKey, 92> kPreferenceKeys;

const PreferenceKey* FindPreferenceKey(std::string_view key);

}  // namespace okey
