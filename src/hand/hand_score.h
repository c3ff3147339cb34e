#pragma once

namespace okey {

// How a hand ended: the finishing seat (0 when the pile ran out and nobody
// finished) and the three flags of the finish.
struct HandEnding {
  int finishPlayer = 0;
  bool ok = false;
  bool twinOrSeri = false;
  bool firstPlay = false;
};

// Whether the seat's score counts the stones it still holds: only an
// opened seat's that did not finish.
bool UsesRemainder(const HandEnding& ending, int seat, bool opened);

// The seat's penalty points for the hand; `remainder` is the sum of the
// numbers the seat still holds and is read only when UsesRemainder says so.
int SeatScore(const HandEnding& ending, int seat, bool opened, int remainder);

}  // namespace okey
