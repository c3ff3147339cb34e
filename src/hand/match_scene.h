#pragma once

namespace platform {
class Scene;
}

namespace okey {

// Adds the match flow to a table scene that already has the hand cycle and
// the game panels: scoring, standings, statistics, the result table inside
// "finishPnl", the gold displays, the start-up refund, and the counters and
// scoreboard of the match controller.
void AddMatchFlow(platform::Scene& scene);

}  // namespace okey

namespace okey {

// The table scene with everything a match needs from the bet to the
// result: the table, the arranging, the hand cycle, the human's hand, the
// game panels and the match flow. The computer seats' turns are not in it.
void BuildMatchTable(platform::Scene& scene);

}  // namespace okey
