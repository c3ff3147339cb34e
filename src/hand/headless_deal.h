#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace okey {

// The deal steps of a hand start with `dealer` dealing: tweens killed, turn
// code and dealer set, slots and table reset, the deal (which presents
// itself), the per-hand seat state reset. Play does not begin: the pile
// counter that would set the play flag is not started.
void StartHandWithDealer(int dealer);

// Builds the table scene on a fresh in-memory store (first-run defaults,
// then "gameMode" = mode), deals with `dealer` dealing, lets the
// presentation and the rack layout finish and answers the table-state
// document. The same seed gives the same document.
std::string HeadlessDeal(std::uint64_t seed, int dealer, int mode);

// `deal --seed S --dealer D --mode M` of the headless runner: S a
// non-negative integer, D a seat 1 to 4, M any game mode. Prints the
// document on `out`; 0 on success, 2 for bad arguments, 1 when a guarded
// failure asked the game to quit.
int RunDealCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace okey
