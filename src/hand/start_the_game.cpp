/*
 * Lets play proceed by raising the flag the seats read.
 */
#include "hand/start_the_game.h"

#include "platform/core/guard.h"

namespace okey {

void StartTheGame::SetGameState() {
  platform::Guard([&] { gameState = true; });
}

}  // namespace okey
