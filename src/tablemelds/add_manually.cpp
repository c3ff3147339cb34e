/*
 * Lays a single stone or okey onto an open meld, once for the human's drop and once for a computer
 * seat. Both paths let lay_off decide whether and where the stone fits, then update the owner's
 * lists and start the flight onto the slot. The human path also checks the turn, frees or refills
 * the rack slot and keeps the take-back list, and a refusal sends the stone home. The computer
 * path refuses by returning without a change and reports success to the seat. The meld list and
 * the row slots handed on must share one number, since openPerLst[n] lies on wpRow[n].
 */
#include "tablemelds/add_manually.h"

#include "computer/computer_player.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_open_per_list.h"
#include "tablemelds/lay_off.h"
#include "tablemelds/meld_grid.h"
#include "tablemelds/neighbours.h"
#include "tablemelds/row_slots.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kLayOffFlight = 0.6f;
// Seconds an okey won back takes to fly into the top rack row, and below it the time for the
// bottom row.
constexpr float kOkeyHomeTop = 0.5f;
constexpr float kOkeyHomeBottom = 0.4f;
constexpr int kOutOfTurnMessage = 1;

bool IsMeldNumber(int lst1) { return lst1 >= 1 && lst1 <= meld_grid::kSlots; }

void ShowOpen(Stone& stone) {
  ValueChild(stone).SetActive(true);
  HighlightChild(stone).SetActive(false);
}

// Undoes the zero scale AddStone1 gives an okey sent home to a seat. Without it such an okey would
// stay invisible when laid off again.
void FaceUpShown(Stone& stone) {
  stone.transform().SetLocalEulerAngles(Vector3::Zero());
  stone.transform().SetLocalScale(Vector3::One());
}

// Only a human lay-off refreshes the useful stones, and only on landing. The callback runs after
// the caller's Guard has ended, so it brings its own, and it captures nothing that could be gone
// by then.
void FlyOntoMeld(Stone& stone, GameObject& slot, bool human) {
  platform::TweenPtr flight = The(AddOpenPerList::addOpenPerList).FlyToSlot(stone, slot, kLayOffFlight);
  if (human) flight->OnComplete([] { platform::Guard([] { neighbours::AddStoneToUseful(); }); });
}

}  // namespace

// Clears the registration only if it is still this one, so an instance that woke later stays
// registered.
void AddManually::OnDestroy() {
  if (addManually == this) addManually = nullptr;
}

bool AddManually::IsItUseful(const Stone* touchGo, const StoneList& lst) {
  return platform::Guarded(false, [&] { return lay_off::IsItUseful(touchGo, lst); });
}

bool AddManually::IsItThereOk(const StoneList& openLst, int n, const std::string& t) {
  return platform::Guarded(false, [&] { return lay_off::IsItThereOk(openLst, n, t); });
}

bool AddManually::GetCount(const StoneList& lst) { return lay_off::CanTakeOkey(lst); }

bool AddManually::IsItFull(const StoneList& lst) { return !lst.Empty(); }

// AddStone1 asks this first, so that a stone already in the meld is not placed a second time.
bool AddManually::GetCount1(const StoneList& lst, Stone* og) { return lst.Contains(og); }

// True means the drop has been answered in full, so the caller just returns and must not send the
// stone back again.
bool AddManually::RefusedOutOfTurn() {
  if (neighbours::IsHumansTurn()) return false;
  neighbours::SendBack();
  neighbours::ErrorMessage(kOutOfTurnMessage);
  return true;
}

void AddManually::AddStoneManually(Stone& touchGo, float touchPosX, int lst1) {
  platform::Guard([&] {
    if (RefusedOutOfTurn()) return;
    // Must come before the lookup below: a drop on no row passes 0, which names no meld.
    if (!IsMeldNumber(lst1)) return neighbours::SendBack();
    StoneList& meld = The(StoneManager::stoneManager).openPerLst[lst1];
    if (!lay_off::IsItUseful(&touchGo, meld)) return neighbours::SendBack();
    AddStone(meld, The(WayPoints::wayPoints).wpRow[lst1], touchGo, touchPosX);
  });
}

void AddManually::AddOkStoneManually(Stone& touchGo, float touchPosX, int lst1, bool firstOrlast) {
  platform::Guard([&] {
    if (RefusedOutOfTurn()) return;
    if (!IsMeldNumber(lst1)) return neighbours::SendBack();
    StoneList& meld = The(StoneManager::stoneManager).openPerLst[lst1];
    if (!lay_off::CanTakeOkey(meld)) return neighbours::SendBack();
    AddOkStone(meld, The(WayPoints::wayPoints).wpRow[lst1], touchGo, touchPosX, firstOrlast);
  });
}

void AddManually::AddStone(StoneList& lst, SlotList& wpLst, Stone& touchGo, float touchPosX) {
  const lay_off::Place place = lay_off::PlaceStone(lst, wpLst, touchGo);
  // Leaves before the rack, the slot tags or the take-back list have changed, so the stone only
  // has to fly home.
  if (place.slot == nullptr) return neighbours::SendBack();
  StoneManager& table = The(StoneManager::stoneManager);
  WayPoints& slots = The(WayPoints::wayPoints);
  // The okey won back takes the rack slot the stone left.
  auto leaveRack = [&](StoneList& rackRow, const SlotList& rackSlots, float okeyFlight) {
    rackRow.Remove(&touchGo);
    // The stone has been dragged away, so its slot is looked up by the x it was picked up at.
    GameObject* vacated = VacatedRackSlot(rackSlots, touchPosX);
    if (place.freedOkey != nullptr) {
      // The okey joins the rack list even when no vacated slot is found; then it gets no flight
      // and no tag changes. With 14 stones on the rack, a swap leaves 14 and a plain lay-off 13.
      rackRow.Add(place.freedOkey);
      if (vacated == nullptr) return;
      MoveStone(*place.freedOkey, vacated->transform().position(), okeyFlight);
      vacated->tag = kFull;
    } else if (vacated != nullptr) {
      vacated->tag = kEmpty;
    }
  };
  if (table.player1istakaTop.Contains(&touchGo)) {
    leaveRack(table.player1istakaTop, slots.wpTopList, kOkeyHomeTop);
  } else if (table.player1istakaBottom.Contains(&touchGo)) {
    leaveRack(table.player1istakaBottom, slots.wpBottomList, kOkeyHomeBottom);
  }
  if (place.freedOkey != nullptr) {
    // A stone that won an okey back cannot be taken back.
    StoneList& takeBack = neighbours::TakeBackLst();
    // The okey may have been laid earlier by AddOkStone, which enters it for taking back. It is on
    // the rack again, so it must leave that list, and the button closes once nothing is left to
    // take back.
    takeBack.Remove(place.freedOkey);
    if (takeBack.Empty()) neighbours::TakeBackBtnClose();
  } else {
    neighbours::AddBackLst(touchGo);
  }
  ShowOpen(touchGo);
  FlyOntoMeld(touchGo, *place.slot, true);
}

void AddManually::AddOkStone(StoneList& lst, SlotList& wpLst, Stone& touchGo, float touchPosX, bool firstOrlast) {
  const lay_off::OkeyEnd end = firstOrlast ? lay_off::OkeyEnd::AfterLast : lay_off::OkeyEnd::BeforeFirst;
  GameObject* slot = lay_off::PlaceOkey(lst, wpLst, touchGo, end);
  if (slot == nullptr) return neighbours::SendBack();
  neighbours::AddBackLst(touchGo);
  StoneManager& table = The(StoneManager::stoneManager);
  WayPoints& slots = The(WayPoints::wayPoints);
  const SlotList* rackSlots = nullptr;
  // Remove doubles as the test of which rack row held the okey. No stone comes back in exchange
  // here, so the vacated slot always ends up empty.
  if (table.player1istakaTop.Remove(&touchGo)) {
    rackSlots = &slots.wpTopList;
  } else if (table.player1istakaBottom.Remove(&touchGo)) {
    rackSlots = &slots.wpBottomList;
  }
  if (rackSlots != nullptr) {
    if (GameObject* vacated = VacatedRackSlot(*rackSlots, touchPosX)) vacated->tag = kEmpty;
  }
  ShowOpen(touchGo);
  FlyOntoMeld(touchGo, *slot, true);
}

// The lowest numbered meld that takes the stone wins: if 3 and 7 both would, it goes to 3. The
// search ends there even if AddStone1 then finds no slot.
void AddManually::AddStoneManually1(Stone& touchGo, int plyr) {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    for (int n = 1; n <= meld_grid::kSlots; ++n) {
      if (!lay_off::IsItUseful(&touchGo, table.openPerLst[n])) continue;
      AddStone1(table.openPerLst[n], The(WayPoints::wayPoints).wpRow[n], touchGo, plyr);
      return;
    }
  });
}

// Neither the range of the slot nor the lay-off rule is checked here; the caller must have done
// both.
void AddManually::AddStoneManually1(Stone& touchGo, int plyr, int slot) {
  platform::Guard([&] {
    StoneList& meld = The(StoneManager::stoneManager).openPerLst[slot];
    AddStone1(meld, The(WayPoints::wayPoints).wpRow[slot], touchGo, plyr);
  });
}

// The flag is cleared first because AddOkStone1 sets it only on success. A meld that passes the
// test but yields no slot therefore does not end the search, unlike with a plain stone.
void AddManually::AddOkStoneManually1(Stone& touchGo, int plyr) {
  platform::Guard([&] {
    added = false;
    StoneManager& table = The(StoneManager::stoneManager);
    for (int n = 1; n <= meld_grid::kSlots && !added; ++n) {
      if (lay_off::CanTakeOkey(table.openPerLst[n])) {
        AddOkStone1(table.openPerLst[n], The(WayPoints::wayPoints).wpRow[n], touchGo, plyr);
      }
    }
  });
}

void AddManually::AddStone1(StoneList& lst, SlotList& wpLst, Stone& touchGo, int plyr) {
  if (GetCount1(lst, &touchGo)) return;
  const lay_off::Place place = lay_off::PlaceStone(lst, wpLst, touchGo);
  if (place.slot == nullptr) return;
  if (Stone* okey = place.freedOkey) {
    // The okey goes home hidden at once; a flight of it still under way
    // would otherwise carry it back onto the table.
    KillStoneMove(*okey);
    okey->transform().SetLocalScale(Vector3::Zero());
    StoneList& loose = The(StoneManager::stoneManager).playerIstaka(plyr);
    // Keeps the okey from being entered twice in the seat's loose list.
    if (!loose.Contains(okey)) loose.Add(okey);
    okey->transform().SetPosition(The(ComputerPlayer::Seat(plyr).playerPos).transform().position());
  }
  ReportPlaced(plyr);
  FaceUpShown(touchGo);
  FlyOntoMeld(touchGo, *place.slot, false);
}

void AddManually::AddOkStone1(StoneList& lst, SlotList& wpLst, Stone& touchGo, int plyr) {
  // A seat names no end, unlike the human's drop, so the choice is left to PlaceOkey.
  GameObject* slot = lay_off::PlaceOkey(lst, wpLst, touchGo, lay_off::OkeyEnd::BeforeElseAfter);
  if (slot == nullptr) return;
  added = true;
  ReportPlaced(plyr);
  The(StoneManager::stoneManager).playerIstaka(plyr).Remove(&touchGo);
  FaceUpShown(touchGo);
  FlyOntoMeld(touchGo, *slot, false);
}

// Reached only after a slot was found. The seat's flag is separate from this class's own, which
// only the okey path sets.
void AddManually::ReportPlaced(int plyr) {
  ComputerPlayer& seat = ComputerPlayer::Seat(plyr);
  seat.added = true;
  seat.tm1 = 1.0f;
}

}  // namespace okey
