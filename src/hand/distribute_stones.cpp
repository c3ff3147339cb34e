#include "hand/distribute_stones.h"

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "table/in_place.h"
#include "table/player1.h"
#include "table/stone_manager.h"

namespace okey {

// Plates and spots are set to the looks most of them already show, every
// deal and every turn: a look already there is not copied again.
void DistributeStones::SetPlate(int seat, const platform::Sprite& sprite) {
  platform::Sprite& shown = PlateImage(seat).sprite;
  if (shown != sprite) shown = sprite;
}

// Objects and their components last as long as the scene, so a plate found
// once keeps its Image.
platform::Image& DistributeStones::PlateImage(int seat) {
  platform::GameObject* plate = pNameBg[seat];
  if (plate != plateLookedUp_[seat] || plateImage_[seat] == nullptr) {
    plateImage_[seat] = The(plate).GetComponent<platform::Image>();
    plateLookedUp_[seat] = plate;
  }
  return The(plateImage_[seat]);
}

void DistributeStones::SetSpot(int seat, const std::string& material) {
  std::string& shown = The(wpDiscardedP[seat]).renderer.value().material;
  if (shown != material) shown = material;
}

void DistributeStones::SetDistributeStones() {
  platform::Guard([&] {
    for (int seat = 1; seat <= 4; ++seat) {
      SetPlate(seat, avatarBg);
      SetSpot(seat, discardedRedMt);
    }
    // The computer seats are shown together on the next frame, in seat
    // order, as three routines started one after another would show them.
    StartCoroutine(coroutine(1, 1, 0.5f));
    StartCoroutine(coroutine(2, 4, 0.0f));
    const int dealer = The(StartTheGame::startTheGame).distributor;
    if (dealer < 1 || dealer > 4) return;
    const int starter = dealer % 4 + 1;
    SetPlate(starter, avatarBg1);
    SetSpot(starter, discardedGreenMt);
    StoneList& pile = The(StoneManager::stoneManager).stones;
    if (dealer != 4 || pile.Empty()) return;
    // The human starts: its first stone to draw stands out of the pile.
    go = pile[0];
    platform::Vector3 lifted = go->transform().position();
    lifted.z = -0.2f;
    go->transform().SetPosition(lifted);
  });
}

platform::Routine DistributeStones::coroutine(int first, int last, float t) {
  co_await platform::Wait{t};
  for (int p = first; p <= last; ++p) platform::Guard([&] { ShowSeat(p); });
}

void DistributeStones::ShowSeat(int p) {
  if (p == 1) {
    The(Player1::player1).StartPlayer1();
    return;
  }
  if (p < 2 || p > 4) return;
  StoneManager& table = The(StoneManager::stoneManager);
  const platform::Vector3 seat = The(playerPos[p]).transform().position();
  auto hide = [&](StoneList& list) {
    for (Stone* stone : list) {
      RestAt(stone->transform(), platform::Vector3::Zero(), {seat.x, seat.y, 0.0f}, platform::Vector3::Zero());
    }
  };
  hide(table.playerIstaka(p));
  for (StoneList& meld : table.playerRp(p)) hide(meld);
}

}  // namespace okey
