#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the hand cycle's components to a built table scene: the match
// controller's turn state, the per-hand seat state, the deal presentation
// with its name plates, the toast, and the two start steps (first-run
// defaults, then the device's language). Shared objects (discard spots,
// seat positions) are found by name.
void AddHandCycle(platform::Scene& scene);

// The looks the deal presentation switches between.
inline constexpr const char* kPlainPlateSprite = "avatarBg";
inline constexpr const char* kTurnPlateSprite = "avatarBg1";
inline constexpr const char* kTurnSpotMaterial = "discardedGreenMt";
inline constexpr const char* kPlainSpotMaterial = "discardedRedMt";

}  // namespace okey
