#include "computer/computer_player.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "hand/start_the_game.h"
#include "platform/core/scene.h"

namespace okey {

const SeatRow& SeatRowOf(int seat) {
  for (const SeatRow& row : kSeatTable) {
    if (row.seat == seat) return row;
  }
  throw std::out_of_range("no computer seat " + std::to_string(seat));
}

ComputerPlayer::ComputerPlayer(int seat) : row_(SeatRowOf(seat)) {}

ComputerPlayer& ComputerPlayer::Seat(int seat) {
  ComputerPlayer* player = players[seat];
  if (player == nullptr) throw std::logic_error("computer seat " + std::to_string(seat) + " is not in the scene");
  return *player;
}

ComputerPlayer::~ComputerPlayer() { LeaveTheSeats(); }

void ComputerPlayer::Awake() {
  players[seat()] = this;
  awake_.push_back(this);
  turnStateChanged = &WakeForTurn;
}

void ComputerPlayer::OnDestroy() {
  if (players[seat()] == this) players[seat()] = nullptr;
  LeaveTheSeats();
}

void ComputerPlayer::LeaveTheSeats() { std::erase(awake_, this); }

// A seat claims the turn when the match names it while play proceeds. Any
// other answer stands until the turn state changes, so the seat rests off
// the frames' passes until a change may name it (WakeForTurn). The answer is
// read straight off the match, before anything is set up for a claim (which
// lives with the rest of the turn, so that none of it is inlined here). A
// missing match still goes the guarded way, which reports it, every frame.
void ComputerPlayer::Update() {
  const StartTheGame* match = StartTheGame::startTheGame;
  if (match != nullptr && (match->order != seat() || !match->gameState)) return Rest(platform::Hook::Update);
  Claim();
}

void ComputerPlayer::WakeForTurn() {
  const StartTheGame* match = StartTheGame::startTheGame;
  // Most changes name no seat: the human's turn, nobody's, or play stopped.
  if (match != nullptr && (!match->gameState || match->order < kFirstSeat || match->order > kLastSeat)) return;
  for (ComputerPlayer* player : awake_) {
    if (match == nullptr || (match->gameState && match->order == player->seat())) {
      player->Wake(platform::Hook::Update);
    }
  }
}

void AddComputerSeats(platform::Scene& scene) {
  for (const SeatRow& row : kSeatTable) {
    const std::string number = std::to_string(row.seat);
    platform::GameObject& object = scene.CreateObject("Player" + number);
    auto& player = object.AddComponent<ComputerPlayer>(row.seat);
    player.playerPos = scene.Find("player" + number + "Pos");
    player.leavAS = &object.AddComponent<platform::AudioSource>();
    player.leavAS->clip = "leaveStone";
    if (row.handsToHuman) {
      // The covers are the table's own objects, not copies.
      player.stonesOn = scene.Find("stonesOn");
      player.discardedP4On = scene.Find("discardedP4On");
    }
  }
}

}  // namespace okey
