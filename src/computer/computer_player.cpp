#include "computer/computer_player.h"

#include <stdexcept>
#include <string>

#include "platform/core/scene.h"

namespace okey {

ComputerPlayer::ComputerPlayer(int seat) : seat_(seat) {
  if (seat < kFirstSeat || seat > kLastSeat) throw std::out_of_range("no computer seat " + std::to_string(seat));
}

ComputerPlayer& ComputerPlayer::Seat(int seat) {
  ComputerPlayer* player = players[seat];
  if (player == nullptr) throw std::logic_error("computer seat " + std::to_string(seat) + " is not in the scene");
  return *player;
}

void ComputerPlayer::Awake() {
  players[seat_] = this;
}

void ComputerPlayer::OnDestroy() {
  if (players[seat_] == this) players[seat_] = nullptr;
}

void AddComputerSeats(platform::Scene& scene) {
  for (int seat = ComputerPlayer::kFirstSeat; seat <= ComputerPlayer::kLastSeat; ++seat) {
    const std::string name = "Player" + std::to_string(seat);
    auto& player = scene.CreateObject(name).AddComponent<ComputerPlayer>(seat);
    player.playerPos = scene.Find("player" + std::to_string(seat) + "Pos");
    if (seat == ComputerPlayer::kLastSeat) {
      // The covers are the table's own objects, not copies.
      player.stonesOn = scene.Find("stonesOn");
      player.discardedP4On = scene.Find("discardedP4On");
    }
  }
}

}  // namespace okey
