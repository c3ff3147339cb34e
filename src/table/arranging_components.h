#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Puts the components that arrange the racks (PutInOrder, Player1, SetPos,
// ReOrderButton, OkStone) on the table scene, wired by the names the table
// scene gives its objects: the seat markers "player1Pos".."player4Pos" and
// the layout's spacer pool "player1GoEmpty".
void AddArrangingComponents(platform::Scene& scene);

}  // namespace okey
