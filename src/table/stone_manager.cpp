#include "table/stone_manager.h"

#include <stdexcept>
#include <string>

namespace okey {
namespace {

template <class T>
T& BySeat(int seat, T& two, T& three, T& four) {
  switch (seat) {
    case 2:
      return two;
    case 3:
      return three;
    case 4:
      return four;
    default:
      throw std::out_of_range("no computer seat " + std::to_string(seat));
  }
}

}  // namespace

StoneList& StoneManager::playerIstaka(int seat) { return BySeat(seat, player2istaka, player3istaka, player4istaka); }

StoneList& StoneManager::playerDiscarded(int seat) {
  return BySeat(seat, player2Discarded, player3Discarded, player4Discarded);
}

Numbered<StoneList, 1, 7>& StoneManager::playerRp(int seat) { return BySeat(seat, p2rp, p3rp, p4rp); }

StoneList& StoneManager::playerMixed(int seat) { return BySeat(seat, player2Mixed, player3Mixed, player4Mixed); }

StoneList& StoneManager::playerMixed1(int seat) {
  return BySeat(seat, player2Mixed1, player3Mixed1, player4Mixed1);
}

}  // namespace okey
