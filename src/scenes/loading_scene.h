#pragma once

namespace platform {
class Scene;
}

namespace okey {

inline constexpr int kLoadingSceneIndex = 0;

// Builds scene 0, the loading scene: the start-up gate, which the game
// passes at launch and the table sends the player back to once a day.
void BuildLoadingScene(platform::Scene& scene);

}  // namespace okey
