#pragma once

#include <functional>
#include <string_view>

#include "hand/start_the_game.h"
#include "human/hand_touches.h"
#include "table/stone.h"
#include "table/stone_manager.h"
#include "ui/panel_control.h"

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
  // The human's turn has come and its rack is at rest. Asked after every
  // frame the other seats play too, so whose turn it is is read first,
  // inline; a table without its match or its stones goes the whole way, to
  // fail there.
  bool Due() const {
    const StartTheGame* match = StartTheGame::startTheGame;
    if (match != nullptr && StoneManager::stoneManager != nullptr && (!match->gameState || match->order != 1)) {
      return false;
    }
    return RackDue();
  }
  // A panel that holds the hand until the player answers it is up. Asked
  // after every frame, mostly with no panel up at all: that is read first.
  bool AwaitsAnswer() const {
    const PanelControl* panels = PanelControl::panelControl;
    if (panels != nullptr && !panels->openPnl) return false;
    return PanelAwaitsAnswer();
  }
  // The human's lay-offs since the last call of ResetHand.
  int layOffs() const { return layOffs_; }
  void ResetHand() { layOffs_ = 0; }

 private:
  bool RackDue() const;
  bool PanelAwaitsAnswer() const;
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
