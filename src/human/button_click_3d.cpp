/*
 * Clears the okey claims and wakes the per-frame update when a hand starts, and finds the highest
 * opening count among seats 2 to 4.
 */
#include "human/button_click_3d.h"

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "platform/core/guard.h"

namespace okey {

void ButtonClick3D::StartButtonClick3D() {
  platform::Guard([&] {
    for (bool& claimed : l) claimed = false;
  });
  // The hand's start restarts the lock-out, which Update counts.
  Wake(platform::Hook::Update);
}

int ButtonClick3D::HighestOtherOpening() {
  const StartPlayer& seats = The(StartPlayer::startPlayer);
  openHandCntList.Clear();
  for (int seat = 2; seat <= 4; ++seat) openHandCntList.Add(seats.openHandCntP[seat]);
  // Descending, so the maximum comes first: 0, 112, 105 becomes 112, 105, 0.
  openHandCntList.StableSort([](int a, int b) { return a > b; });
  return openHandCntList[0];
}

}  // namespace okey
