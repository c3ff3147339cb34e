#pragma once

#include <array>

namespace okey {

// Everything in which the three computer seats differ. The seat number is
// also the turn code it claims; its meld lists are numbered from
// `firstListNumber` on (seven of them); its discard hands the turn, the
// green discard spot and the highlighted name plate to seat `handOver`.
struct SeatRow {
  int seat;
  int handOver;
  // The dealer after whom this seat starts with 22 stones and makes its
  // first discard without drawing.
  int noDrawDealer;
  // The seat skips its opening test once both of these have opened.
  std::array<int, 2> otherSeats;
  // Whose opening counts the raise rule compares with, in its order.
  std::array<int, 3> raiseSeats;
  int firstListNumber;
  // The seat before the human: its discard ends a hand whose pile ran out,
  // brings the pile's top forward, lifts the human's take-covers and plays
  // its discard sound even once play has stopped.
  bool handsToHuman;
};

inline constexpr std::array<SeatRow, 3> kSeatTable{{
    {2, 3, 1, {3, 4}, {1, 3, 4}, 1, false},
    {3, 4, 2, {2, 4}, {1, 2, 4}, 9, false},
    {4, 1, 3, {2, 3}, {1, 3, 2}, 17, true},
}};

// The row of computer seat 2, 3 or 4; fails for any other seat.
const SeatRow& SeatRowOf(int seat);

}  // namespace okey
