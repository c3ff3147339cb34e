#pragma once

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace okey {

inline constexpr int kTableSceneIndex = 2;
// The material of the table's surface object ("background") until the
// settings choose another of "background1Mt" to "background10Mt".
inline constexpr const char* kFirstBackgroundMaterial = "background1Mt";

// Builds scene 2, the table: the 106 stones, every slot, plate, spot and
// cover, the camera, and the table's components with their references.
// Objects that later components reference are named like the fields that
// hold them ("wpDiscardedP1", "player1Pos", "stonesOn", ...), so whoever
// wires them finds them with Scene::Find.
void BuildTableScene(platform::Scene& scene);

void RegisterTableScene(platform::Engine& engine);

}  // namespace okey
