#pragma once

namespace platform {
class Scene;
}

namespace okey {

inline constexpr int kSplashSceneIndex = 1;

// Builds scene 1, the splash: a camera facing the game's icon, and the
// component that grows the icon and then opens the table.
void BuildSplashScene(platform::Scene& scene);

}  // namespace okey
