#pragma once

#include <array>
#include <string>

namespace okey {

// The preference keys that belong to one seat, spelt as the store keeps
// them ("p1fourtht", "player1TotolScore").
struct SeatKeys {
  std::string name;
  std::string avatar;
  std::string total;
  // Hand 1 to 6 at index 0 to 5.
  std::array<std::string, 6> hands;
  std::string firstPlaces;
  std::string secondPlaces;
  std::string thirdPlaces;
  std::string points;
};

// Seat 1 to 4; any other seat fails.
const SeatKeys& KeysOfSeat(int seat);

inline constexpr int kSeats = 4;
inline constexpr int kMaxHands = 6;

}  // namespace okey
