#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "table/numbered.h"

namespace platform {
class Scene;
}

namespace okey {

// One computer seat (2, 3 or 4); the three seats are one class that differs
// only in its seat number. This holds what the table's lay-off code reports
// back to a seat; the seat's own turn (draw, arrange, open, discard) is not
// here yet.
class ComputerPlayer : public platform::Component {
 public:
  static constexpr int kFirstSeat = 2;
  static constexpr int kLastSeat = 4;

  // The registered seats by seat number; a seat not in the scene is none.
  static inline Numbered<ComputerPlayer*, kFirstSeat, kLastSeat> players{};
  // The registered seat `seat`; fails for a seat outside 2..4 or missing.
  static ComputerPlayer& Seat(int seat);

  explicit ComputerPlayer(int seat);
  int seat() const { return seat_; }

  void Awake() override;
  void OnDestroy() override;

  // Set true by the lay-off when it placed the seat's stone or okey; the
  // seat clears it before each offer.
  bool added = false;
  // Seconds the seat waits after its lay-offs; the lay-off sets 1.
  float tm1 = 0.0f;
  // Where the seat's stones wait hidden (player2Pos, player3Pos, player4Pos).
  platform::GameObject* playerPos = nullptr;
  // Seat 4's references to the two take covers (the table's own objects).
  platform::GameObject* stonesOn = nullptr;
  platform::GameObject* discardedP4On = nullptr;

 private:
  int seat_;
};

// Adds the three seats to the table scene, each wired to its position
// object ("player2Pos" .. "player4Pos") and seat 4 to the take covers.
void AddComputerSeats(platform::Scene& scene);

}  // namespace okey
