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

// How many avatar pictures the scene offers; picture i is named "i_avatar".
inline constexpr int kAvatarCount = 16;

}  // namespace okey
