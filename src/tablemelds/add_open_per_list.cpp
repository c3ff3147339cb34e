/*
 * Puts a meld into the first empty list of its kind and brings its stones to the matching grid
 * slots. AddIt hands a run or set to AdList1 and a pair to AdList2; both copy the stones in, mark
 * slots and start a coroutine that re-lays the side after a wait. The fields wpGo, a and swp carry
 * one re-lay's state from method to method, which works because nothing suspends between setting
 * and reading them. Slots must be shifted before stones fly, since a flight's target is the slot's
 * position at that moment. Row flights are also recorded, so that SlotOf can name the slot of a
 * stone in the air.
 */
#include "tablemelds/add_open_per_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hand/scene_instance.h"
#include "platform/core/clock.h"
#include "platform/core/guard.h"
#include "table/per_control.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/meld_grid.h"
#include "tablemelds/neighbours.h"
#include "tablemelds/row_slots.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kRelayWait = 0.2f;
constexpr float kRowFlight = 0.7f;
constexpr float kPairFlight = 0.3f;
// These steps are added to the current position, so they accumulate: two extension melds on the
// right move a slot by 6 in x, 3 in y and 8 in z. Left and right differ only in the sign of x.
constexpr Vector3 kRowShiftLeft{-3.0f, 1.5f, 4.0f};
constexpr Vector3 kRowShiftRight{3.0f, 1.5f, 4.0f};
constexpr Vector3 kArrowShiftLeft{-3.2f, 0.0f, 4.0f};
constexpr Vector3 kArrowShiftRight{3.2f, 0.0f, 4.0f};
constexpr Vector3 kArrowGrowth{0.3f, 0.3f, 0.3f};
constexpr Vector3 kColumnShiftLeft{-0.8f, 1.5f, 4.0f};
constexpr Vector3 kColumnShiftRight{0.8f, 1.5f, 4.0f};
constexpr float kColumnPlateGrowth = 0.015f;

void MoveBy(GameObject& object, const Vector3& step) {
  object.transform().SetPosition(object.transform().position() + step);
}

// Lists are searched from index 1, which leaves 0 free to mean that none is empty.
template <class Lists>
int FirstEmpty(const Lists& lists) {
  for (int n = 1; n <= meld_grid::kSlots; ++n) {
    if (lists[n].Empty()) return n;
  }
  return 0;
}

}  // namespace

bool AddOpenPerList::AddIt(const StoneList& lst, bool p) {
  return platform::Guarded(false, [&] { return p ? AdList1(lst) : AdList2(lst); });
}

bool AddOpenPerList::HasFreeSlot(bool p) const {
  const StoneManager& table = The(StoneManager::stoneManager);
  return FirstEmpty(p ? table.openPerLst : table.openTwinPerLst) != 0;
}

bool AddOpenPerList::AdList1(const StoneList& lst) {
  return platform::Guarded(false, [&] {
    StoneManager& table = The(StoneManager::stoneManager);
    const int n = FirstEmpty(table.openPerLst);
    if (n == 0) return false;
    StoneList& slotList = table.openPerLst[n];
    for (Stone* stone : lst) slotList.Add(stone);
    SetPos2(slotList, The(WayPoints::wayPoints).wpRow[n]);
    // The number is drawn before the start because SetPos1 needs it to find its own entry later.
    // The entry itself can follow the start: the coroutine waits before it first reads the list.
    const std::uint64_t relay = ++relaysStarted_;
    platform::RoutineHandle routine = StartCoroutine(SetPos1(n, relay));
    // A stopped re-lay never reaches its own clean-up in RelaidAgainInThisStep, so ended and
    // stopped entries are dropped here too.
    std::erase_if(pendingRelays_, [](const PendingRelay& pending) { return !pending.routine.IsRunning(); });
    pendingRelays_.push_back({relay, meld_grid::IsRightSlot(n), platform::Time::frameCount(), std::move(routine)});
    return true;
  });
}

void AddOpenPerList::SetPos2(const StoneList& lst, SlotList& wpLst) {
  if (lst.Empty() || wpLst.Empty()) return;
  for (Stone* stone : lst) {
    ValueChild(*stone).SetActive(true);
    HighlightChild(*stone).SetActive(false);
  }
  MarkMeldSlots(lst, wpLst);
}

platform::Routine AddOpenPerList::SetPos1(int row, std::uint64_t relay) {
  co_await platform::Wait{kRelayWait};
  platform::Guard([&] {
    // Only the last re-lay of the side in this step flies the stones; the
    // others still move the side out for their extension rows.
    const bool flyStones = !RelaidAgainInThisStep(relay);
    if (meld_grid::IsLeftSlot(row)) {
      SwapUpLeft(row, flyStones);
    } else if (meld_grid::IsRightSlot(row)) {
      SwapUpRight(row, flyStones);
    }
  });
}

// Suppose re-lays 5, 6 and 7 start in one frame, with 5 and 7 on the left and 6 on the right.
// Re-lay 5 finds 7 and leaves the flying to it, while 6 and 7 find no later one on their side and
// fly. A re-lay without an entry answers false and so flies its stones.
bool AddOpenPerList::RelaidAgainInThisStep(std::uint64_t number) {
  const auto self = std::find_if(pendingRelays_.begin(), pendingRelays_.end(),
                                 [number](const PendingRelay& pending) { return pending.number == number; });
  if (self == pendingRelays_.end()) return false;
  // Copied, because the erase below removes the entry that `self` points to.
  const PendingRelay relay = *self;
  std::erase_if(pendingRelays_, [number](const PendingRelay& pending) {
    return pending.number == number || !pending.routine.IsRunning();
  });
  return std::any_of(pendingRelays_.begin(), pendingRelays_.end(), [&relay](const PendingRelay& later) {
    return later.number > relay.number && later.right == relay.right && later.frame == relay.frame;
  });
}

void AddOpenPerList::SwapUpLeft(int row, bool flyStones) { SwapUpSide(row, false, flyStones); }

void AddOpenPerList::SwapUpRight(int row, bool flyStones) { SwapUpSide(row, true, flyStones); }

// Each extension meld shifts its side once, even when its flights are skipped. With two in one
// frame the last re-lay therefore flies to positions that include both shifts.
void AddOpenPerList::SwapUpSide(int row, bool right, bool flyStones) {
  swp = meld_grid::IsExtension(row);
  WayPoints& slots = The(WayPoints::wayPoints);
  if (swp) {
    for (GameObject* plate : right ? slots.wpRow1BgRightLst : slots.wpRow1BgLeftLst) {
      MoveBy(*plate, right ? kRowShiftRight : kRowShiftLeft);
    }
    if (GameObject* arrow = right ? neighbours::ArrowRight() : neighbours::ArrowLeft()) {
      MoveBy(*arrow, right ? kArrowShiftRight : kArrowShiftLeft);
      arrow->transform().SetLocalScale(arrow->transform().localScale() + kArrowGrowth);
    }
  }
  StoneManager& table = The(StoneManager::stoneManager);
  const std::array<int, 12>& side = right ? kRightSideRows : kLeftSideRows;
  // The side moves out with every slot of its rows, whether a stone lies
  // there or not.
  if (swp) {
    for (int k : side) {
      for (GameObject* slot : slots.wpRow[k]) MoveBy(*slot, right ? kRowShiftRight : kRowShiftLeft);
    }
  }
  if (!flyStones) return;
  for (int k : side) {
    StoneList& meld = table.openPerLst[k];
    SlotList& wpLst = slots.wpRow[k];
    // A stone taken back while still flying leaves its slot "Full"; such a
    // row would hand out more slots than its meld has stones.
    if (CountFull(wpLst) != meld.Count()) {
      // All tags are cleared before the meld is marked afresh. This runs ahead of the empty check
      // below, so that stale tags in a row whose meld is gone are cleared as well.
      for (GameObject* slot : wpLst) slot->tag = kEmpty;
      MarkMeldSlots(meld, wpLst);
    }
    // Most rows hold no meld, and their slots no stone to fly.
    if (meld.Empty()) continue;
    // The count restarts for each row, since Swp uses it as the index into that row's meld.
    a = 0;
    for (GameObject* slot : wpLst) {
      wpGo = slot;
      Swp(meld);
    }
  }
}

void AddOpenPerList::Swp(const StoneList& lst) {
  // Slots that are not "Full" use up no stone: if only the fourth to sixth slots are full, they
  // receive stones 0, 1 and 2. The bound keeps a surplus full slot from reading past the end of
  // the meld.
  if (wpGo->tag != kFull || a >= lst.Count()) return;
  Stone& stone = *lst[a];
  a = a + 1;
  stone.transform().SetLocalEulerAngles(Vector3::Zero());
  stone.transform().SetLocalScale(Vector3::One());
  FlyToSlot(stone, *wpGo, kRowFlight);
}

// It relies on AddIt for the guard. Pair re-lays are not entered in pendingRelays_, so each one
// flies its side's pairs again, even when several start in one frame.
bool AddOpenPerList::AdList2(const StoneList& lst) {
  StoneManager& table = The(StoneManager::stoneManager);
  const int n = FirstEmpty(table.openTwinPerLst);
  if (n == 0) return false;
  StoneList& pairList = table.openTwinPerLst[n];
  for (Stone* stone : lst) pairList.Add(stone);
  WayPoints& slots = The(WayPoints::wayPoints);
  meld_grid::ColumnPlate(slots, n).SetActive(true);
  SetPos3(pairList, meld_grid::PairColumn(slots, n));
  // This re-lay wakes after 0.2 s, while the 0.3 s flights begun by SetPos3 are still under way,
  // and sends the pair to its crossed position.
  StartCoroutine(SetPos4(n));
  return true;
}

void AddOpenPerList::SetPos3(const StoneList& lst, SlotList& wpLst) {
  if (lst.Empty() || wpLst.Empty()) return;
  for (Stone* stone : lst) {
    // The slot found is tagged before the next stone searches, so two stones cannot get the same
    // one. When the column has no empty slot left, the remaining stones are not moved.
    auto free = std::find_if(wpLst.begin(), wpLst.end(), [](const GameObject* slot) { return slot->tag == kEmpty; });
    if (free == wpLst.end()) return;
    (*free)->tag = kFull;
    MoveStone(*stone, (*free)->transform().position(), kPairFlight);
  }
}

platform::Routine AddOpenPerList::SetPos4(int row) {
  co_await platform::Wait{kRelayWait};
  platform::Guard([&] {
    if (meld_grid::IsLeftSlot(row)) {
      SwapUpLeftTwin(row);
    } else if (meld_grid::IsRightSlot(row)) {
      SwapUpRightTwin(row);
    }
  });
}

void AddOpenPerList::SwapUpLeftTwin(int row) { SwapUpSideTwin(row, false); }

void AddOpenPerList::SwapUpRightTwin(int row) { SwapUpSideTwin(row, true); }

void AddOpenPerList::SwapUpSideTwin(int row, bool right) {
  swp = meld_grid::IsExtension(row);
  StoneManager& table = The(StoneManager::stoneManager);
  WayPoints& slots = The(WayPoints::wayPoints);
  for (int k : right ? kRightSideRows : kLeftSideRows) {
    const StoneList& pair = table.openTwinPerLst[k];
    // An extension has to shift the slots of empty columns too, so a column is skipped only when
    // nothing shifts.
    if (!swp && pair.Empty()) continue;
    a = 0;
    for (GameObject* slot : meld_grid::PairColumn(slots, k)) {
      wpGo = slot;
      SwpTwin(pair, right);
    }
  }
  if (!swp) return;
  for (GameObject* plate : right ? slots.wpCollumRightBgLst : slots.wpCollumLeftBgLst) {
    MoveBy(*plate, right ? kColumnShiftRight : kColumnShiftLeft);
    // Only the width grows, by 0.015 with each extension; the other two scales are set to fixed
    // values.
    const Vector3 scale = plate->transform().localScale();
    plate->transform().SetLocalScale({scale.x + kColumnPlateGrowth, 1.0f, 0.15f});
  }
}

// Called once for each slot of a column, in order, with `a` counting the calls. The slot is
// shifted first, so the position read below already includes the step.
void AddOpenPerList::SwpTwin(const StoneList& lst, bool p) {
  if (swp) MoveBy(*wpGo, p ? kColumnShiftRight : kColumnShiftLeft);
  const bool secondSlot = a == 1;
  a = a + 1;
  if (!secondSlot || lst.Empty()) return;
  // The pair lies crossed: its first stone on the column's second slot.
  const Vector3 place = wpGo->transform().position();
  MoveStone(*lst[0], place, kPairFlight);
  // The second stone goes one unit to the left of the first: with the second slot at x = 5, the
  // stones fly to 5 and 4.
  if (lst.Count() > 1) MoveStone(*lst[1], place - Vector3{1.0f, 0.0f, 0.0f}, kPairFlight);
}

// The id alone is not enough, as another stone may hold that place; the stored pointer must match
// as well.
std::optional<std::size_t> AddOpenPerList::FlightPlace(const Stone& stone) const {
  const auto id = static_cast<std::size_t>(stone.id());
  if (id < flightTargets_.size() && flightTargets_[id].stone == &stone) return id;
  return std::nullopt;
}

platform::TweenPtr AddOpenPerList::FlyToSlot(Stone& stone, GameObject& slot, float seconds) {
  if (const std::optional<std::size_t> kept = FlightPlace(stone)) {
    flightTargets_[*kept].slot = &slot;
  } else {
    const auto id = static_cast<std::size_t>(stone.id());
    // Grows just far enough for the id: id 7 in a table of 5 makes it 8 long, and the new places
    // start out null, which marks them as free.
    if (id >= flightTargets_.size()) flightTargets_.resize(id + 1);
    if (flightTargets_[id].stone == nullptr) {
      flightTargets_[id] = {&stone, &slot};
    } else {
      flightTargetsAside_[&stone] = &slot;
    }
  }
  return MoveStone(stone, slot.transform().position(), seconds);
}

GameObject* AddOpenPerList::SlotOf(const Stone& stone, const SlotList& row) const {
  // A stone at rest on a slot is where it lies; one in the air is where it
  // was sent; only then is it looked for near its x.
  const Vector3 at = stone.transform().position();
  // The comparison is exact, so it finds a stone lying precisely on a slot; one that is off by any
  // amount goes on to the recorded target.
  for (GameObject* slot : row) {
    if (slot->transform().position() == at) return slot;
  }
  GameObject* sent = nullptr;
  if (const std::optional<std::size_t> kept = FlightPlace(stone)) {
    sent = flightTargets_[*kept].slot;
  } else if (const auto aside = flightTargetsAside_.find(&stone); aside != flightTargetsAside_.end()) {
    sent = aside->second;
  }
  // The last recorded flight may have gone to another row, so its slot counts only if this row
  // contains it.
  if (sent != nullptr && row.Contains(sent)) return sent;
  return SlotNear(row, at.x);
}

}  // namespace okey
