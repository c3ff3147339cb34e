#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the match flow to a table scene that already has the hand cycle and
// the game panels: scoring, standings, statistics, the result table inside
// "finishPnl", the gold displays, the start-up refund, and the counters and
// scoreboard of the match controller (each seat's avatar, name and score on
// its name plate).
void AddMatchFlow(platform::Scene& scene);

}  // namespace okey
