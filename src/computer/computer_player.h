#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "computer/kept_reading.h"
#include "computer/open_meld_fits.h"
#include "computer/seat_table.h"
#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "platform/core/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "table/numbered.h"
#include "table/put_in_order.h"
#include "table/stone.h"
#include "table/stone_manager.h"
#include "tablemelds/lay_off.h"
#include "tablemelds/meld_grid.h"

namespace platform {
class Scene;
}

namespace okey {

// One computer seat (2, 3 or 4). The three seats are this one class; all
// they differ in is their row of the seat table.
//
// A turn is a chain: the claim in Update, then timed routines and tween
// completions. Every link of the chain carries the play generation it
// began in and stops once the hand it belongs to has been stopped or
// replaced, so a turn of an abandoned hand can neither score it nor touch
// the next hand's racks.
class ComputerPlayer : public platform::Component {
 public:
  static constexpr int kFirstSeat = 2;
  static constexpr int kLastSeat = 4;
  static constexpr int kMeldLists = 7;

  // The registered seats by seat number (player2 .. player4); a seat not in
  // the scene is none.
  static inline Numbered<ComputerPlayer*, kFirstSeat, kLastSeat> players{};
  // The registered seat `seat`; fails for a seat outside 2..4 or missing.
  static ComputerPlayer& Seat(int seat);

  explicit ComputerPlayer(int seat);
  ~ComputerPlayer() override;
  int seat() const { return row_.seat; }
  const SeatRow& row() const { return row_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Scene references: where the seat's hidden stones lie, its discard
  // sound, and (seat 4 only) the human's covers over the pile and over
  // seat 4's discard pile.
  platform::GameObject* playerPos = nullptr;
  platform::AudioSource* leavAS = nullptr;
  platform::GameObject* stonesOn = nullptr;
  platform::GameObject* discardedP4On = nullptr;
  float volume = 0.8f;

  // The stone drawn this turn, the stone under consideration and the
  // chosen discard.
  Stone* goTake = nullptr;
  Stone* go = nullptr;
  Stone* goFind = nullptr;
  // Seat 4: the pile's top when it hands the turn to the human.
  Stone* goDiscarded = nullptr;
  // The meld points of the opening test, laid 3 s later; 0 when the lists'
  // numbers could not add up to an opening, as they are then not judged.
  int perCount1 = 0;
  // Extra wait before the discard: 4 s on the turn the seat opens.
  float tm = 0.0f;
  // Wait before the finish check; the lay-off sets 1 so its flights end.
  float tm1 = 0.0f;
  // Set true by the lay-off when it placed the seat's stone or okey; the
  // seat clears it before each offer.
  bool added = false;

  // ---- The turn: computer_turn.cpp ----
  void TakeAStone(int generation);
  platform::Routine isFinish(int generation, float t);
  platform::Routine ThrowDiscarded(int generation, float t);
  void ThrowDiscarded1(Stone* tgo);
  void SetDiscardedPos();
  void FinishPlayer();
  bool GetCount(const StoneList& lst, Stone* og) const { return lst.Contains(og); }

  // ---- Arranging, opening and laying off: computer_melds.cpp ----
  void TakeAStone1(int generation);
  void SetScale();
  platform::Routine OpenHand(int generation);

  // ---- The discard: computer_discard.cpp ----
  void FindStone();
  void FindStone1();
  // The lay-off rule against every open run and set, as read at one
  // moment: read again once something was laid on them. An empty slot
  // takes nothing, so only the slots holding stones are kept, in slot
  // order, the first `count` of `fits`. A reading kept from an earlier call
  // is pointed at where it is kept, which only the next reading of the
  // table changes; one made afresh lies in `made`, at the slot's place.
  // `faces` holds every face some open meld takes, while each can tell its
  // own: a stone of such a face is then told by one bit instead of by every
  // meld in turn. `slots` holds each fit's slot number.
  struct OpenMeldFits {
    std::array<const OpenMeldFit*, meld_grid::kSlots> fits;
    std::array<OpenMeldFit, meld_grid::kSlots> made;
    std::array<int, meld_grid::kSlots> slots;
    int count = 0;
    std::optional<std::uint64_t> faces;
  };
  // The seat's own reading, made again at every call: it stands until the
  // next reading of the table by any seat or by the human's lay-off button,
  // which keep their readings of the melds together. It is written in
  // place, as a turn reads the table several times and a fresh reading of
  // every slot would set up all of them each time.
  const OpenMeldFits& ReadOpenMelds();
  // Whether some open meld would take the stone. A stone that reads as a
  // face, while every meld tells its faces, is told by its bit inline:
  // nothing on that way can fail, and racks are told stone by stone.
  bool IsUseFull(const Stone* stone, const OpenMeldFits& table) {
    if (table.faces) {
      if (const int face = lay_off::MeldFit::FaceBit(*stone); face >= 0) return (*table.faces >> face & 1) != 0;
    }
    return IsUseFullByMelds(stone, table);
  }

  // This seat's own lists on the table, inline as every step of a turn
  // asks for them.
  StoneList& rack() const { return The(StoneManager::stoneManager).playerIstaka(seat()); }
  Numbered<StoneList, 1, kMeldLists>& meldLists() const { return The(StoneManager::stoneManager).playerRp(seat()); }
  StoneList& discards() const { return The(StoneManager::stoneManager).playerDiscarded(seat()); }
  bool opened() const { return The(StartPlayer::startPlayer).openHandP[seat()]; }

 private:
  void Claim();
  platform::Routine TurnRoutine(int generation);
  void PileEmptyEnd();
  void HandToHuman();
  void Arrange();
  void OpeningTest(int generation);
  bool BeatsEveryEarlierOpening() const;
  void LayOff();
  // Lays `stone`, which some open meld takes, onto the first that does.
  void LayOn(Stone& stone, const OpenMeldFits& table);
  // The first rack stone that is no okey and, when `keepFitting` is given,
  // fits none of its melds; none when there is none.
  Stone* FirstDiscardable(const OpenMeldFits* keepFitting = nullptr);
  bool AnyMeldListFilled() const;
  // The chain that began in `generation` may still act; asked at every
  // link.
  static bool Current(int generation) { return The(StartTheGame::startTheGame).playGeneration == generation; }
  // Wakes the seats whose turn it may now be: between its turns a seat's
  // Update rests, as only a change of the turn state can change its answer.
  static void WakeForTurn();
  void LeaveTheSeats();
  // IsUseFull for a stone the faces do not tell: meld by meld, where a
  // name that is no number fails and is reported.
  bool IsUseFullByMelds(const Stone* stone, const OpenMeldFits& table);

  // Every seat that woke in a scene and has not left it, in any engine.
  static inline std::vector<ComputerPlayer*> awake_{};

  const SeatRow& row_;
  // Each meld list's reading for the arranging, by list number, kept from
  // the turn it was made in while the list reads the same: a seat's lists
  // mostly stay as they are from one turn to the next.
  std::array<KeptListReading<PutInOrder::MeldReading>, kMeldLists + 1> keptArranging_;
  OpenMeldFits openMelds_;
};

// Adds the three seats to the table scene, each wired to its position
// object ("player2Pos" .. "player4Pos") and its discard sound, and seat 4 to
// the take covers.
void AddComputerSeats(platform::Scene& scene);

}  // namespace okey
