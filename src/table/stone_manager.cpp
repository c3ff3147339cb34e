/*
 * Holds the throw that BySeat reaches for seats other than 2 to 4.
 */
#include "table/stone_manager.h"

#include <stdexcept>
#include <string>

namespace okey {

void StoneManager::NoComputerSeat(int seat) { throw std::out_of_range("no computer seat " + std::to_string(seat)); }

}  // namespace okey
