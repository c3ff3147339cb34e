/*
 * Returns the per-seat counters and flags to their hand-start state and rereads the game speed,
 * then readies the human's 3D buttons.
 */
#include "hand/start_player.h"

#include "hand/scene_instance.h"
#include "human/button_click_3d.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"

namespace okey {

void StartPlayer::SetGameSpeed() {
  // Any text but "Fast" gives the slower pace.
  platform::Guard([&] { coroutineTime = platform::PlayerPrefs::GetString("gameSpeed") == "Fast" ? 0.5f : 1.0f; });
}

void StartPlayer::StartIt() {
  platform::Guard([&] {
    SetGameSpeed();
    for (int& turns : orderCntP) turns = 0;
    for (int& layOffs : layOffCntP) layOffs = 0;
    for (int& points : openHandCntP) points = 0;
    // Below 10, so the buttons start the hand locked.
    t = 0;
    for (bool& played : firstPlayP) played = false;
    for (bool& opened : openHandP) opened = false;
    ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
    buttons.seriOrTwin = 0;
    buttons.firstOpen = false;
    buttons.StartButtonClick3D();
  });
}

}  // namespace okey
