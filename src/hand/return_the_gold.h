#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace okey {

// Gives back, at the start of the table scene, the stakes of a match that
// was left unfinished.
//
// The gold moves the moment the scene starts, in one commit with the
// clearing of "returnTheGold": a match started before the message shows
// cannot overwrite the stake first, and a kill can neither repeat nor lose
// the refund. Only the message and the display wait the 2 s.
class ReturnTheGold : public platform::Component {
 public:
  void Start() override;

  // What this start gave back; 0 when nothing was due.
  int refunded = 0;

 private:
  platform::Routine TellLater();
};

}  // namespace okey
