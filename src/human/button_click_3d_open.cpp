// Opening the hand: every valid group of the rack as runs and sets, or every
// pair, into the shared grid of open melds.
#include <string>

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/rack_groups.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/store/player_prefs.h"
#include "table/per_control.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_open_per_list.h"
#include "tablemelds/meld_grid.h"

namespace okey {
namespace {

constexpr int kTopRowGroups = 19;
constexpr int kBottomRowGroups = 15;
// Each pass of PairStones takes at least one stone out of twinLst, so 23 passes are enough to
// empty a rack of up to 23 stones.
constexpr int kPairingPasses = 23;
// Both minimums are inclusive: exactly 101 points pass when "NoRaiseBet" is 1, exactly 102
// otherwise. Under the second rule the points must also beat the highest other opening.
constexpr int kPlainRuleOpening = 101;
constexpr int kRaiseRuleOpening = 102;
constexpr int kPairsOpening = 5;
// These two are kept in seriOrTwin: a hand opened one way is refused by the other way's button
// from then on.
constexpr int kOpenedInPairs = 1;
constexpr int kOpenedInRuns = 2;

constexpr int kKeepOneStone = 7;
constexpr int kOpenedInRunsNotPairs = 8;
constexpr int kOpenedInPairsNotRuns = 9;
constexpr int kFewerThanFivePairs = 10;
constexpr int kNoPairs = 11;
constexpr int kTooFewPoints = 12;
constexpr int kNotAboveHighestOpening = 13;

// The identity an okey stands for, or a plain stone's own.
std::string NumberOf(Stone& stone) { return IsOkey(stone) ? ValueChild(stone).name : stone.name; }
std::string ColourOf(Stone& stone) { return IsOkey(stone) ? ValueChild(stone).tag : stone.tag; }

// Takes a stone laid from the rack off its row: its slot is free again.
void TakeOffRow(Stone& stone, StoneList& row, const SlotList& slots) {
  // The slot is matched by exact x, so the stone must still stand on it when this runs. A stone
  // that matches no slot still leaves the row, but no slot is freed for it.
  for (platform::GameObject* slot : slots) {
    if (slot->transform().position().x == stone.transform().position().x) {
      slot->tag = kEmpty;
      break;
    }
  }
  row.Remove(&stone);
}

// Compares pointers, so two different stones with the same number and colour are not mistaken for
// each other.
int CountOf(const StoneList& list, const Stone* stone) {
  int found = 0;
  for (const Stone* entry : list) {
    if (entry == stone) ++found;
  }
  return found;
}

// Pair slots are numbered from 1, so entry 0 of openTwinPerLst is left out of the count.
int FreePairSlots() {
  const StoneManager& sm = The(StoneManager::stoneManager);
  int free = 0;
  for (int k = 1; k <= meld_grid::kSlots; ++k) {
    if (sm.openTwinPerLst[k].Empty()) ++free;
  }
  return free;
}

}  // namespace

// Lands the moves still in flight, because TakeOffRow later finds a stone's slot by its exact
// position.
void ButtonClick3D::SettleRack() {
  const StoneManager& sm = The(StoneManager::stoneManager);
  StoneList rack;
  rack.AddRange(sm.player1istakaTop);
  rack.AddRange(sm.player1istakaBottom);
  for (Stone* stone : rack) FinishStoneMove(*stone);
}

// Passes on only the groups PerControl accepts, top row first, each with the row and slots it came
// from. LayGroup takes stones off that same row during the walk, so the walk has to bear a row
// that shrinks under it.
void ButtonClick3D::ForEachValidGroup(const GroupHandler& handle) {
  StoneManager& sm = The(StoneManager::stoneManager);
  const WayPoints& wp = The(WayPoints::wayPoints);
  PerControl& judge = The(PerControl::perControl);
  ForEachRackGroup(sm.player1istakaTop, wp.wpTopList, kTopRowGroups, per1Lst, rackGroups_, [&](StoneList& group) {
    if (judge.ControlIt(group)) handle(group, sm.player1istakaTop, wp.wpTopList);
  });
  ForEachRackGroup(sm.player1istakaBottom, wp.wpBottomList, kBottomRowGroups, per1Lst, rackGroups_, [&](StoneList& group) {
    if (judge.ControlIt(group)) handle(group, sm.player1istakaBottom, wp.wpBottomList);
  });
}

// Walks the valid groups twice: the first walk only counts their stones, so a refusal leaves the
// rack as it was, and the second lays them.
void ButtonClick3D::SerialButtonClick() {
  platform::Guard([&] {
    if (seriOrTwin == kOpenedInPairs) {
      Refuse(kOpenedInPairsNotRuns);
      PerCountAndTwinCount();
      return;
    }
    // The points are those of the rack as it stands now, not of the last
    // evaluation, which a sort or a drop still in flight has outdated.
    SettleRack();
    PerCountAndTwinCount();
    StartPlayer& seats = The(StartPlayer::startPlayer);
    // The points matter only for the first opening; later presses may lay groups of any value.
    if (!firstOpen) {
      const int p = The(DragAndDrop::dragAndDrop).perCount;
      if (platform::PlayerPrefs::GetInt("NoRaiseBet") == 1) {
        if (p < kPlainRuleOpening) {
          Refuse(kTooFewPoints);
          return;
        }
      } else {
        const int highest = HighestOtherOpening();
        if (p < kRaiseRuleOpening) {
          Refuse(kTooFewPoints);
          return;
        }
        // A tie is refused too: against a highest opening of 120, 120 points fail and 121 pass.
        if (highest >= p) {
          Refuse(kNotAboveHighestOpening, std::to_string(highest));
          return;
        }
      }
      // Recorded before anything is laid: the computer seats' raise rule
      // reads it even when the opening is refused below.
      seats.openHandCntP[1] = p;
    }
    StoneManager& sm = The(StoneManager::stoneManager);
    perCnt = 0;
    ForEachValidGroup([&](StoneList& group, StoneList&, const SlotList&) { perCnt += group.Count(); });
    totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    // The opening is refused whole, not trimmed: with 22 stones on the rack, groups holding all 22
    // are refused, while groups holding 21 go ahead and leave one.
    if (perCnt >= totalCnt) {
      Refuse(kKeepOneStone);
      PerCountAndTwinCount();
      return;
    }
    ForEachValidGroup([&](StoneList& group, StoneList& row, const SlotList& slots) { LayGroup(group, row, slots); });
    // LayGroup sets this flag only after the grid has taken a group, so a hand whose first groups
    // found no room stays unopened.
    if (seats.openHandP[1]) MarkOpened(kOpenedInRuns);
    PerCountAndTwinCount();
  });
}

void ButtonClick3D::LayGroup(StoneList& group, StoneList& row, const SlotList& slots) {
  AddOpenPerList& grid = The(AddOpenPerList::addOpenPerList);
  // With every row of the grid taken the group stays on the rack.
  if (!grid.HasFreeSlot(true)) return;
  StoneList ordered = group;
  // A group that passes CheckBarrenPer is ordered by colour tag, any other by number. The names
  // are parsed because as text "10" would come before "9".
  if (The(PerControl::perControl).CheckBarrenPer(group)) {
    ordered.StableSort([](const Stone* a, const Stone* b) { return a->tag < b->tag; });
  } else {
    ordered.StableSort([](const Stone* a, const Stone* b) {
      return platform::ParseInt(a->name) < platform::ParseInt(b->name);
    });
  }
  // The stones leave the rack only once the grid has accepted them; a refused group keeps its row
  // and slots.
  if (!grid.AddIt(ordered, true)) return;
  for (Stone* stone : group) TakeOffRow(*stone, row, slots);
  The(StartPlayer::startPlayer).openHandP[1] = true;
}

void ButtonClick3D::TwinButtonClick() {
  platform::Guard([&] {
    if (seriOrTwin == kOpenedInRuns) {
      Refuse(kOpenedInRunsNotPairs);
      PerCountAndTwinCount();
      return;
    }
    SettleRack();
    PerCountAndTwinCount();
    const int pairs = The(DragAndDrop::dragAndDrop).tiwinCnt;
    if (pairs == 0) {
      Refuse(kNoPairs);
      return;
    }
    // Five pairs are needed only for the first opening; afterwards a single pair will do.
    if (!firstOpen && pairs < kPairsOpening) {
      Refuse(kFewerThanFivePairs);
      return;
    }
    PairStones();
    if (twinLst1.Empty()) {
      PerCountAndTwinCount();
      return;
    }
    // Pairs beyond the grid's free slots stay on the rack.
    while (twinLst1.Count() / 2 > FreePairSlots()) {
      // Pairs lie side by side in twinLst1, so two removals drop the pair found last. With 7 pairs
      // and 5 free slots the list shrinks from 14 stones to 10.
      twinLst1.RemoveAt(twinLst1.Count() - 1);
      twinLst1.RemoveAt(twinLst1.Count() - 1);
    }
    StoneManager& sm = The(StoneManager::stoneManager);
    // As with runs and sets, one stone must stay for the discard.
    totalCnt = sm.player1istakaTop.Count() + sm.player1istakaBottom.Count();
    // Checked after the trimming, so pairs that found no slot count as stones that stay.
    if (twinLst1.Count() >= totalCnt) {
      twinLst1.Clear();
      Refuse(kKeepOneStone);
      PerCountAndTwinCount();
      return;
    }
    const WayPoints& wp = The(WayPoints::wayPoints);
    AddOpenPerList& grid = The(AddOpenPerList::addOpenPerList);
    bool laid = false;
    for (int i = 0; i + 1 < twinLst1.Count(); i += 2) {
      twinLst3.Clear();
      twinLst3.Add(twinLst1[i]);
      twinLst3.Add(twinLst1[i + 1]);
      // A failure here ends the laying, but pairs already laid stay on the table.
      if (!grid.HasFreeSlot(false) || !grid.AddIt(twinLst3, false)) break;
      laid = true;
      for (Stone* stone : twinLst3) {
        // The two stones of a pair may come from different rows, so the row is looked up for each
        // stone.
        if (CountOf(sm.player1istakaBottom, stone) == 1) {
          TakeOffRow(*stone, sm.player1istakaBottom, wp.wpBottomList);
        } else if (CountOf(sm.player1istakaTop, stone) == 1) {
          TakeOffRow(*stone, sm.player1istakaTop, wp.wpTopList);
        }
      }
    }
    twinLst3.Clear();
    twinLst1.Clear();
    if (laid || The(StartPlayer::startPlayer).openHandP[1]) MarkOpened(kOpenedInPairs);
    PerCountAndTwinCount();
  });
}

// A plain stone pairs first with an equal plain stone, else with an okey
// standing for exactly it; an okey never pairs with the other okey.
void ButtonClick3D::PairStones() {
  const StoneManager& sm = The(StoneManager::stoneManager);
  twinLst.Clear();
  twinLst1.Clear();
  twinLst3.Clear();
  // Plain stones are listed before okeys, so an okey comes to the front only when no plain stone
  // is left to claim it.
  for (bool okeys : {false, true}) {
    for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
      for (Stone* stone : *row) {
        if (IsOkey(*stone) == okeys) twinLst.Add(stone);
      }
    }
  }
  // Three equal plain stones and an okey standing for them make two pairs: the first pass joins
  // two plain stones, the second joins the third with the okey.
  for (int pass = 0; pass < kPairingPasses && !twinLst.Empty(); ++pass) {
    Stone* s = twinLst[0];
    const std::string number = NumberOf(*s);
    const std::string colour = ColourOf(*s);
    Stone* equal = nullptr;
    for (Stone* other : twinLst) {
      if (other != s && other->tag == colour && other->name == number) {
        equal = other;
        break;
      }
    }
    if (equal) {
      twinLst1.Add(s);
      twinLst1.Add(equal);
      twinLst.Remove(equal);
    } else {
      // Looked up afresh on each pass, since an earlier pass may have used up an okey.
      okGo3 = nullptr;
      okGo4 = nullptr;
      for (Stone* stone : twinLst) {
        if (!IsOkey(*stone)) continue;
        if (!okGo3) {
          okGo3 = stone;
        } else if (!okGo4) {
          okGo4 = stone;
        }
      }
      if (okGo3 && NumberOf(*okGo3) == number && ColourOf(*okGo3) == colour) {
        // An okey at the front is okGo3 itself and matches its own identity, so it ends here
        // unpaired and the other okey is not tried.
        if (s != okGo3) {
          twinLst1.Add(s);
          twinLst1.Add(okGo3);
          twinLst.Remove(okGo3);
        }
      } else if (okGo4 && NumberOf(*okGo4) == number && ColourOf(*okGo4) == colour && s != okGo4) {
        twinLst1.Add(s);
        twinLst1.Add(okGo4);
        twinLst.Remove(okGo4);
      }
    }
    // The front stone goes whether or not it found a partner, which keeps the loop moving; an
    // unpaired one simply stays on the rack.
    twinLst.Remove(s);
  }
}

// Runs after the laid stones have left their rows, so lst1 is rebuilt without them before the
// lay-off evaluation.
void ButtonClick3D::MarkOpened(int how) {
  const DragAndDrop& hand = The(DragAndDrop::dragAndDrop);
  for (platform::GameObject* arrow : {hand.arrowRight, hand.arrowLeft}) {
    if (arrow) arrow->SetActive(true);
  }
  The(StartPlayer::startPlayer).openHandP[1] = true;
  firstOpen = true;
  seriOrTwin = how;
  // What is left on the rack may now be laid off.
  const StoneManager& sm = The(StoneManager::stoneManager);
  lst1.Clear();
  lst1.AddRange(sm.player1istakaTop);
  lst1.AddRange(sm.player1istakaBottom);
  AddStoneToUseful();
}

}  // namespace okey
