#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace okey {

inline constexpr int kTableSceneIndex = 2;

// Builds scene 2, the table: the 106 stones, every slot, plate, spot and
// cover, the camera, and the table's components with their references.
// Objects that later components reference are named like the fields that
// hold them ("wpDiscardedP1", "player1Pos", "stonesOn", ...), so whoever
// wires them finds them with Scene::Find.
void BuildTableScene(platform::Scene& scene);

void RegisterTableScene(platform::Engine& engine);

}  // namespace okey
