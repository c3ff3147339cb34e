/*
 * Builds the table of stored preferences: each key's name, its type and what a first run puts
 * there. Small constexpr helpers fill in the entries, and an entry made without a value keeps
 * FirstRun::Nothing, so it describes the key without giving it a default. Other code reads the
 * table in order or looks up one entry by name through FindPreferenceKey.
 */
#include "hand/preference_keys.h"

namespace okey {
namespace {

// With a value the entry is marked FirstRun::Value; the one-argument overload below leaves the
// default FirstRun::Nothing, so Int("goldCount", 0) and Int("goldCount") would not mean the same.
constexpr PreferenceKey Int(std::string_view key, int value) {
  return {key, PreferenceType::Int, FirstRun::Value, value};
}
constexpr PreferenceKey Int(std::string_view key) { return {key, PreferenceType::Int}; }
constexpr PreferenceKey Float(std::string_view key, float value) {
  return {key, PreferenceType::Float, FirstRun::Value, 0, value};
}
// The 0 and 0.0f merely fill `number` and `decimal`, because the aggregate is initialised by
// position and `text` comes last.
constexpr PreferenceKey Text(std::string_view key, std::string_view value) {
  return {key, PreferenceType::Text, FirstRun::Value, 0, 0.0f, value};
}
constexpr PreferenceKey Text(std::string_view key) { return {key, PreferenceType::Text}; }
// The seat travels in `number`; the name itself is not stored here, since it depends on the
// language at the time of writing.
constexpr PreferenceKey Name(std::string_view key, int seat) {
  return {key, PreferenceType::Text, FirstRun::SeatName, seat};
}
// `number` holds hours, not a date: 48 stands for the local time two days after the defaults are
// written.
constexpr PreferenceKey Date(std::string_view key, int hoursFromNow) {
  return {key, PreferenceType::Date, FirstRun::HoursFromNow, hoursFromNow};
}

}  // namespace

// The declared size must follow the list: too small does not compile, too large pads the end with
// blank entries.
const std::array<PreferenceKey, 92> kPreferenceKeys{{
    Float("GameFast", 1.0f),
    Text("gameSpeed", "Fast"),
    Int("sound", 1),
    Int("NoRaiseBet", 1),
    Name("Name", 1),
    Name("P2Name", 2),
    Name("P3Name", 3),
    Name("P4Name", 4),
    Int("gameMode", 1),
    Int("numberOfStarts", 5),
    Int("whichPartGame", 0),
    Int("bgColor", 1),
    Int("bgPattern", 1),
    Int("player1Avatar", 8),
    Int("player2Avatar", 11),
    Int("player3Avatar", 13),
    Int("player4Avatar", 2),
    Int("firstPlay", 0),
    Int("rateTheGame", 0),
    Int("rateTheGameShowPnl", 3),
    Date("rateTheGameShowPnlDate", 3),
    Int("suggestionOtherOurGames", 0),
    Date("suggestionOtherOurGamesdate", 6),
    Int("goldCount", 1000),
    Date("goldDate", 24),
    Int("betAmount", 50),
    Int("giveGoldDaily1", 0),
    Date("giveGoldDaily1Dtm", 0),
    Int("giveGoldDaily2", 0),
    Date("giveGoldDaily2Dtm", 24),
    Int("giveGoldDaily3", 0),
    Date("giveGoldDaily3Dtm", 48),
    Int("giveGoldDaily4", 0),
    Date("giveGoldDaily4Dtm", 72),
    Int("giveGoldDaily5", 0),
    Date("giveGoldDaily5Dtm", 96),
    Int("giveGoldDaily6", 0),
    Date("giveGoldDaily6Dtm", 120),
    Int("giveGoldDaily7", 0),
    Date("giveGoldDaily7Dtm", 144),
    Int("gameCount", 0),
    Int("showRatePanel", 2),
    Int("showOtherPanel", 5),
    Int("showSharePanel", 3),
    Int("returnTheGold", 0),

    Text("Language"),
    Int("player1RemainingNumber"),
    Int("player2RemainingNumber"),
    Int("player3RemainingNumber"),
    Int("player4RemainingNumber"),
    Int("p1first"), Int("p1second"), Int("p1third"), Int("p1fourtht"), Int("p1fifth"), Int("p1sixth"),
    Int("p2first"), Int("p2second"), Int("p2third"), Int("p2fourtht"), Int("p2fifth"), Int("p2sixth"),
    Int("p3first"), Int("p3second"), Int("p3third"), Int("p3fourtht"), Int("p3fifth"), Int("p3sixth"),
    Int("p4first"), Int("p4second"), Int("p4third"), Int("p4fourtht"), Int("p4fifth"), Int("p4sixth"),
    Int("player1First"), Int("player2First"), Int("player3First"), Int("player4First"),
    Int("player1Second"), Int("player2Second"), Int("player3Second"), Int("player4Second"),
    Int("player1Third"), Int("player2Third"), Int("player3Third"), Int("player4Third"),
    Int("player1TotolScore"), Int("player2TotolScore"), Int("player3TotolScore"), Int("player4TotolScore"),
    // Whole seconds since local midnight of 1970-01-01, as decimal text.
    Text("SetOpenTime"),
    Int("deviceinfo1"),
}};

// Scans from the front and compares exactly, letter case included. The pointer leads into the
// constant table, so callers neither free it nor outlive it; an unlisted key gives nullptr.
const PreferenceKey* FindPreferenceKey(std::string_view key) {
  for (const auto& entry : kPreferenceKeys) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace okey
