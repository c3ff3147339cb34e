/*
 * Keeps the preference keys of the four seats in one constant table and hands out a seat's row by
 * number.
 */
#include "hand/match_keys.h"

#include <stdexcept>

namespace okey {
namespace {

// Filled by position, in the order of SeatKeys' fields: two swapped strings would still compile
// and read the wrong value. Seat 1's name key carries no seat number, so the keys follow no single
// pattern.
const std::array<SeatKeys, kSeats> kSeatKeys = {{
    {"Name",
     "player1Avatar",
     "player1RemainingNumber",
     {"p1first", "p1second", "p1third", "p1fourtht", "p1fifth", "p1sixth"},
     "player1First",
     "player1Second",
     "player1Third",
     "player1TotolScore"},
    {"P2Name",
     "player2Avatar",
     "player2RemainingNumber",
     {"p2first", "p2second", "p2third", "p2fourtht", "p2fifth", "p2sixth"},
     "player2First",
     "player2Second",
     "player2Third",
     "player2TotolScore"},
    {"P3Name",
     "player3Avatar",
     "player3RemainingNumber",
     {"p3first", "p3second", "p3third", "p3fourtht", "p3fifth", "p3sixth"},
     "player3First",
     "player3Second",
     "player3Third",
     "player3TotolScore"},
    {"P4Name",
     "player4Avatar",
     "player4RemainingNumber",
     {"p4first", "p4second", "p4third", "p4fourtht", "p4fifth", "p4sixth"},
     "player4First",
     "player4Second",
     "player4Third",
     "player4TotolScore"},
}};

}  // namespace

const SeatKeys& KeysOfSeat(int seat) {
  // Checked before the subtraction, since seat 0 would turn into a huge unsigned index.
  if (seat < 1 || seat > kSeats) throw std::out_of_range("no seat " + std::to_string(seat));
  return kSeatKeys[static_cast<std::size_t>(seat - 1)];
}

}  // namespace okey
