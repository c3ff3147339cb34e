#pragma once

#include <functional>
#include <string_view>

#include "human/hand_touches.h"
#include "table/stone.h"

namespace okey {

// Plays the human's seat for whole hands run headless, only through
// scripted touches on the camera's screen, as a finger would: on its turn
// it draws the pile's next stone onto a free rack slot (not when it starts
// the hand), opens in runs and sets with the rack's button when the rack's
// counter shows enough points, lays off what fits once it has opened,
// finishes on the indicator with its last stone, and otherwise discards
// the stone it drew (or its first stone). A panel the hand waits on (the
// pot of an okey finish, the discard warning) it answers with a click on
// the panel's button once the panel has come up.
class TouchHuman {
 public:
  // `wait` plays that many frames.
  TouchHuman(platform::TouchScript& script, std::function<void(int)> wait)
      : touches_(script), wait_(std::move(wait)) {}

  // Plays the human's turn when one is due and the rack is at rest; true
  // when it did something.
  bool PlayIfDue();
  // The same for a caller that has just seen Due() hold, with no frame
  // played since: the turn is not asked for again.
  bool PlaySeenDue();
  // The human's turn has come and its rack is at rest.
  bool Due() const;
  // A panel that holds the hand until the player answers it is up.
  bool AwaitsAnswer() const;
  // The human's lay-offs since the last call of ResetHand.
  int layOffs() const { return layOffs_; }
  void ResetHand() { layOffs_ = 0; }

 private:
  void PlayTurn();
  Stone* Draw();
  // Each true when it played a touch, which may have changed the table.
  bool TryOpening();
  bool LayOff();
  void TapButton(std::string_view tag);
  bool AnswerPanel();

  HandTouches touches_;
  std::function<void(int)> wait_;
  int layOffs_ = 0;
};

}  // namespace okey
