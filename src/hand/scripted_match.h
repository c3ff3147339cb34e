#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace okey {

// What a seat holds when its hand ends, and whether it had opened.
struct ScriptedRack {
  std::vector<int> numbers;
  bool opened = false;
};

// One hand of a scripted match and how it ends: `finisher` 0 when the pile
// runs out, 1 the human, 2 to 4 a computer seat; `ok` a finish with an
// okey; `firstPlay` the human finishing in its first turn.
struct ScriptedHand {
  int finisher = 0;
  bool ok = false;
  bool firstPlay = false;
  std::array<ScriptedRack, 4> racks;
};

struct MatchScript {
  int bet = 50;
  int gameMode = 1;
  // One entry per hand; their count is the match's "numberOfStarts".
  std::vector<ScriptedHand> hands;
};

// "WAY|SEAT:N,N,...[+]|..." with WAY one of pile, human, human-ok,
// human-first, human-first-ok, seatK, seatK-ok (K 2 to 4); a "+" after a
// seat's numbers marks it opened. Throws std::invalid_argument.
ScriptedHand ParseScriptedHand(const std::string& text);

// Plays the match in the running game scene (BuildGameScene) on the
// installed preferences: bet, each hand dealt and ended as scripted, the
// next hand from the finish panel. False when a hand did not begin.
bool PlayScriptedMatch(platform::Engine& engine, const MatchScript& script);

// Standings, gold, stakes and lifetime statistics as the store holds them.
nlohmann::json MatchReport();

// A fresh in-memory store with first-run defaults, the game scene built,
// the script played: the report.
nlohmann::json HeadlessMatch(std::uint64_t seed, const MatchScript& script);

// `okey-headless match --seed S --bet B [--mode M] --hand HAND ...`: one
// --hand per hand in the form of ParseScriptedHand; prints the report.
int RunMatchCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace okey
