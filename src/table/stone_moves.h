#pragma once

#include <optional>

#include "platform/core/tween.h"
#include "platform/core/vector.h"
#include "table/stone.h"

namespace okey {

// A stone has at most one move in flight. Starting a move kills the one
// still running on that stone (without completing it), so the newest move
// always decides where the stone comes to rest: an older, slower move can
// never finish last and leave the stone off the slot its lists and tags
// name. Every code that flies a stone to a place should move it here.
platform::TweenPtr MoveStone(Stone& stone, const platform::Vector3& target, float seconds);

// Stops the stone's running move where it is (a pick-up by the finger).
void KillStoneMove(Stone& stone);

// Where the stone's running move ends; none when it is at rest.
std::optional<platform::Vector3> MoveEnd(const Stone& stone);

bool IsStoneMoving(const Stone& stone);
// Ends the stone's running move at once on its target, with its completion.
void FinishStoneMove(Stone& stone);

}  // namespace okey
