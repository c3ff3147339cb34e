#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace okey {

// Scene 2 as the game plays it: the table, the arranging, the hand cycle,
// the human's hand, the open melds, the computer seats, the game panels and
// the match flow. The game, the headless runner and the benchmarks all play
// this scene.
void BuildGameScene(platform::Scene& scene);

// Registers every scene the game has with the engine: 0 the loading scene,
// 1 the splash, 2 the table.
void RegisterGameScenes(platform::Engine& engine);

// As RegisterGameScenes, with the table dressed in the looks a window draws;
// only a drawing backend needs them, so headless runs skip their per-frame
// upkeep.
void RegisterDrawnGameScenes(platform::Engine& engine);

}  // namespace okey
