#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the panel manager with the game-flow panels (bet, finish, loading,
// win, advert offer, continue-or-new-game), the button handlers with the
// avatar pictures, and the advert manager to a built table scene. The
// win panel's headings and the finish fireworks are given to the human's
// hand when it has none yet.
void AddGamePanels(platform::Scene& scene);

// What the bet panel's play button does: starts a match at the stored bet
// and game mode. Also for screenshots and benchmarks that want a dealt
// table without a click.
void StartMatchNow();

}  // namespace okey
