/*
 * Reads slots and opened seats afresh from the scene on each call; a slot matches only when its x
 * equals the given one exactly, with no tolerance.
 */
#include "human/drag_and_drop_parts.h"

#include "hand/scene_instance.h"
#include "hand/start_player.h"

namespace okey::hand_parts {

platform::GameObject* SlotAt(const SlotList& slots, float x) {
  for (platform::GameObject* slot : slots) {
    if (slot->transform().position().x == x) return slot;
  }
  return nullptr;
}

bool HumanOpened() { return The(StartPlayer::startPlayer).openHandP[1]; }

bool AnySeatOpened() {
  const StartPlayer& seats = The(StartPlayer::startPlayer);
  for (int seat = 1; seat <= 4; ++seat) {
    if (seats.openHandP[seat]) return true;
  }
  return false;
}

}  // namespace okey::hand_parts
