#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string_view>

#include "app/simulation/whole_hand_driver.h"

namespace okey {

struct PlayOptions {
  std::uint64_t seed = 0;
  int gameMode = 1;
  int bet = 50;
  // The match's hands, 1 to 6.
  int hands = 5;
  bool fast = true;
  TableChecks checks = TableChecks::Watched;
};

// A whole match in a fresh in-memory store, all four seats playing, the
// human's seat by scripted touches: one report per hand, the standings and
// the gold, and every table violation and error report seen.
nlohmann::json HeadlessPlay(const PlayOptions& options);

// Hands back to back (matches of six, a new one after each), the table
// checked after every turn unless `checks` says otherwise: how many hands,
// how many did not end, the violations, the error reports and the hands
// played per second.
nlohmann::json HeadlessSoak(std::uint64_t seed, int hands, TableChecks checks = TableChecks::Watched);

// `okey-headless play --seed S [--mode M] [--bet B] [--hands N] [--speed fast|slow]`
int RunPlayCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// `okey-headless soak --seed S --hands N`
int RunSoakCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace okey
