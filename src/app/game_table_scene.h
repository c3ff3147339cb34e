#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace okey {

// Scene 2 as the game shows it: the match table with every game component
// written so far, the computer seats and the open melds, and the looks the
// window draws.
void BuildGameTableScene(platform::Scene& scene);
void RegisterGameTableScene(platform::Engine& engine);

// What the bet panel's play button does: starts a match at the stored bet
// and game mode. For screenshots and benchmarks that want a dealt table
// without a click.
void StartMatchNow();

}  // namespace okey
