#pragma once

#include "table/stone.h"

namespace okey {

// Plays the human's seat without touches, through the table's lists as the
// human's own code would leave them: on its turn it draws the pile's next
// stone (not when it starts the hand with 22 stones) and discards the stone
// it drew, or its first stone on the turn it starts with. It never opens,
// lays off or finishes. Used where whole hands run headless.
class ScriptedHuman {
 public:
  // Plays the human's turn when one is due and the rack is laid out; true
  // when it played.
  bool PlayIfDue();

 private:
  void Draw();
  void Discard(Stone& stone);

  Stone* drawn_ = nullptr;
};

}  // namespace okey
