#include "hand/hand_score.h"

namespace okey {

bool UsesRemainder(const HandEnding& ending, int seat, bool opened) {
  return opened && (ending.finishPlayer == 0 || seat != ending.finishPlayer);
}

int SeatScore(const HandEnding& ending, int seat, bool opened, int remainder) {
  if (ending.finishPlayer == 0) return opened ? remainder : 202;
  // An okey finish doubles everything once more; the pairs flag then adds
  // nothing.
  const int firstFactor = ending.firstPlay ? 2 : 1;
  if (ending.ok) {
    if (seat == ending.finishPlayer) return -202 * firstFactor;
    return opened ? 2 * firstFactor * remainder : 404 * firstFactor;
  }
  if (seat == ending.finishPlayer) return -101 * firstFactor;
  if (!opened) return 101 * firstFactor;
  return firstFactor * (ending.twinOrSeri ? 2 : 1) * remainder;
}

}  // namespace okey
