/*
 * Grows the mark table to reach an id, filling new slots with 0, which NewRound never leaves as
 * the current round.
 */
#include "hand/held_marks.h"

namespace okey {

void HeldMarks::MakeRoomFor(std::size_t id) { roundOf_.resize(id + 1, 0); }

}  // namespace okey
