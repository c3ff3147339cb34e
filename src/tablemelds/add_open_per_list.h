#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// Lays finished melds into the shared grid: runs and sets into the first
// free of the 24 table rows, pairs into the first free of the 24 pair
// columns. Every meld laid re-lays its whole side of the table 0.2 s later,
// and the first use of a side's extension slot (13..24) pushes that side
// outward before its stones fly.
class AddOpenPerList : public platform::Component {
 public:
  static inline AddOpenPerList* addOpenPerList = nullptr;

  void Awake() override { addOpenPerList = this; }
  void OnDestroy() override {
    if (addOpenPerList == this) addOpenPerList = nullptr;
  }

  // `p` true: a run or set (AdList1); false: a pair (AdList2). The stones
  // are copied; the caller keeps its list. False when every slot of that
  // kind is taken and nothing was laid, so that the caller can keep the
  // stones where they are.
  bool AddIt(const StoneList& lst, bool p);
  bool AdList1(const StoneList& lst);

  // Whether a run or set (`p` true) or a pair would still find a slot.
  bool HasFreeSlot(bool p) const;

  // Every flight of a stone onto a table-row slot goes through here, so
  // that a stone still in the air can be told which slot it is bound for.
  platform::TweenPtr FlyToSlot(Stone& stone, platform::GameObject& slot, float seconds);
  // The slot of `row` that `stone` rests on or was last sent to; none when
  // it is on no slot of that row.
  platform::GameObject* SlotOf(const Stone& stone, const SlotList& row) const;

 private:
  bool AdList2(const StoneList& lst);
  void SetPos2(const StoneList& lst, SlotList& wpLst);
  platform::Routine SetPos1(int row, std::uint64_t relay);
  void SetPos3(const StoneList& lst, SlotList& wpLst);
  platform::Routine SetPos4(int row);
  void SwapUpLeft(int row, bool flyStones);
  void SwapUpRight(int row, bool flyStones);
  void SwapUpSide(int row, bool right, bool flyStones);
  void Swp(const StoneList& lst);
  void SwapUpLeftTwin(int row);
  void SwapUpRightTwin(int row);
  void SwapUpSideTwin(int row, bool right);
  void SwpTwin(const StoneList& lst, bool p);

  // Working values of one re-lay.
  platform::GameObject* wpGo = nullptr;
  int a = 0;
  bool swp = false;

  // The re-lays of table rows still to come. A seat lays all of its melds
  // in one go, and each one's re-lay flies every stone of its side again
  // 0.2 s later. Those started in one frame wake one after the other in
  // one step, where each one's flights would replace those of the one
  // before before any of them moved a stone: only the last of a side
  // flies them.
  struct PendingRelay {
    std::uint64_t number;
    bool right;
    std::int64_t frame;
    platform::RoutineHandle routine;
  };
  // Whether a re-lay of the same side, started in the same frame after
  // re-lay `number`, is still to wake in this step; forgets re-lays that
  // ended or were stopped, and `number` itself.
  bool RelaidAgainInThisStep(std::uint64_t number);
  std::vector<PendingRelay> pendingRelays_;
  std::uint64_t relaysStarted_ = 0;

  // The slot each stone last flew to, found by the stone's id in its scene,
  // as the running moves are: every re-lay flies each stone of its side. A
  // stone whose place another stone of the same id (one of another scene)
  // holds is kept aside by its object.
  struct FlightTarget {
    const Stone* stone = nullptr;
    platform::GameObject* slot = nullptr;
  };
  // The stone's place among the flight targets; none while it has none
  // there.
  std::optional<std::size_t> FlightPlace(const Stone& stone) const;
  std::vector<FlightTarget> flightTargets_;
  std::unordered_map<const Stone*, platform::GameObject*> flightTargetsAside_;
};

}  // namespace okey
