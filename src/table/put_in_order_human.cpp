// The human's side of PutInOrder: the hand list as spacer-closed groups.
#include <algorithm>
#include <array>
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/put_in_order.h"
#include "table/put_in_order_grid.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

// Every arranging loop works off at least one stone per pass, so this cap
// never cuts a hand of 22 stones short.
constexpr int kPasses = 22;

void AddOnce(StoneList& target, Stone* stone) {
  if (!target.Contains(stone)) target.Add(stone);
}

// Closing a group spends the next spacer of the table's pool; running out
// is a failure of the scene data, and the checked index reports it.
void CloseGroup(StoneManager& sm) {
  sm.player1istaka.Add(sm.goEmpty[sm.goEmptyCnt]);
  ++sm.goEmptyCnt;
}

void MoveOkeys(StoneManager& sm) {
  if (sm.okStones.Empty()) return;
  for (Stone* okey : sm.okStones) AddOnce(sm.player1istaka, okey);
  sm.okStones.Clear();
  CloseGroup(sm);
}

// The first stone of `colour` numbered `number`, in list order, or none.
Stone* FirstNumbered(const StoneList& colour, int number) {
  for (Stone* stone : colour) {
    if (StoneNumber(*stone) == number) return stone;
  }
  return nullptr;
}

// A next number is preferred to a gap of one: n + 2 only when no n + 1 is left.
void Extend(StoneManager& sm, StoneList& colour) {
  for (;;) {
    sm.go = FirstNumbered(colour, sm.name1 + 1);
    if (!sm.go) sm.go = FirstNumbered(colour, sm.name1 + 2);
    if (!sm.go) return;
    sm.istaka.Add(sm.go);
    colour.Remove(sm.go);
    sm.name1 = StoneNumber(*sm.go);
  }
}

void BuildChains(StoneManager& sm, StoneList& colour) {
  if (colour.Count() <= 1) {
    for (Stone* stone : colour) AddOnce(sm.player1Mixed, stone);
    colour.Clear();
    return;
  }
  for (int pass = 0; pass < kPasses && !colour.Empty(); ++pass) {
    colour.StableSort(ByNumber);
    sm.istaka.Add(colour[0]);
    colour.RemoveAt(0);
    sm.name1 = StoneNumber(*sm.istaka[0]);
    Extend(sm, colour);
    if (sm.istaka.Count() >= 2) {
      for (Stone* stone : sm.istaka) AddOnce(sm.player1istaka, stone);
      CloseGroup(sm);
    } else {
      AddOnce(sm.player1Mixed, sm.istaka[0]);
    }
    sm.istaka.Clear();
  }
}

bool HasPartner(const StoneList& singles, int number, const std::string& colour) {
  for (const Stone* stone : singles) {
    if (StoneNumber(*stone) == number && stone->tag != colour) return true;
  }
  return false;
}

void BuildSameNumberGroups(StoneManager& sm) {
  StoneList& singles = sm.player1Mixed;
  for (int pass = 0; pass < kPasses && !singles.Empty(); ++pass) {
    sm.istaka.Clear();
    singles.StableSort(ByNumber);
    sm.name1 = StoneNumber(*singles[0]);
    sm.tag1 = singles[0]->tag;
    if (!HasPartner(singles, sm.name1, sm.tag1)) {
      AddOnce(sm.mixed1, singles[0]);
      singles.RemoveAt(0);
      continue;
    }
    for (const char* colour : kColours) {
      for (Stone* stone : singles) {
        if (stone->tag == colour && StoneNumber(*stone) == sm.name1) {
          sm.istaka.Add(stone);
          break;
        }
      }
    }
    for (Stone* stone : sm.istaka) {
      singles.Remove(stone);
      AddOnce(sm.player1istaka, stone);
    }
    CloseGroup(sm);
    sm.istaka.Clear();
  }
}

void AddOtherSingles(StoneManager& sm) {
  sm.mixed1.StableSort(ByNumber);
  if (!sm.mixed1.Empty()) {
    for (Stone* stone : sm.mixed1) AddOnce(sm.player1istaka, stone);
    CloseGroup(sm);
  }
  sm.player1Mixed.Clear();
  sm.mixed1.Clear();
  sm.istaka.Clear();
}

bool IsOkeyAt(const Stone* stone) { return IsOkey(*stone); }

// What the passes over a hand laid out on a grid make of it, in the order
// it joins the hand list: stones, and none where a group is closed.
struct HandLayout {
  static constexpr int kMost = 2 * ColourGrid::kMostStones;
  std::array<Stone*, kMost> entries;
  int count = 0;
  int groups = 0;

  void Add(Stone* stone) { entries[static_cast<std::size_t>(count++)] = stone; }
  void Close() {
    entries[static_cast<std::size_t>(count++)] = nullptr;
    ++groups;
  }
};

// The same-number passes' scratch: the table's number and colour, with the
// count and the stone that those passes leave untouched on the table.
struct SameNumberScratch {
  int cnt = 0;
  Stone* go = nullptr;
  int name1 = 0;
  std::string tag1;
};

// The chains, same-number groups and other singles of a hand whose colour
// lists lie on `grid`, the okeys moved already, as BuildChains,
// BuildSameNumberGroups and AddOtherSingles make them: the list of a colour
// is sorted once, as taking stones off it keeps it sorted, and the first
// stone of a number left in it is its cell's front. Each stone is listed
// once and no list it joins holds it yet. The groups are worked out before
// any list changes: false, with nothing changed, when the pool has too few
// spacers left to close them all, which the lists then meet as before.
bool ArrangeOnTheGrid(StoneManager& sm, ColourGrid& grid, const std::array<StoneList*, 4>& colours) {
  HandLayout layout;
  LeftoverGrid singles;
  int name1 = sm.name1;
  bool chained = false;
  std::array<Stone*, ColourGrid::kHighest> chain;
  for (std::size_t c = 0; c < colours.size(); ++c) {
    if (colours[c]->Count() <= 1) {
      if (!grid.AnyLeft(c)) continue;
      const int number = grid.Lowest(c);
      singles.Add(grid.TakeFront(c, number), number, static_cast<int>(c));
      continue;
    }
    chained = true;
    for (int pass = 0; pass < kPasses && grid.AnyLeft(c); ++pass) {
      int number = grid.Lowest(c);
      const int first = number;
      std::size_t size = 0;
      chain[size++] = grid.TakeFront(c, number);
      for (;;) {
        if (grid.Holds(c, number + 1)) {
          ++number;
        } else if (grid.Holds(c, number + 2)) {
          number += 2;
        } else {
          break;
        }
        chain[size++] = grid.TakeFront(c, number);
      }
      name1 = number;
      if (size < 2) {
        singles.Add(chain[0], first, static_cast<int>(c));
        continue;
      }
      for (std::size_t at = 0; at < size; ++at) layout.Add(chain[at]);
      layout.Close();
    }
  }
  SameNumberScratch scratch{.name1 = name1, .tag1 = sm.tag1};
  std::array<Stone*, ColourGrid::kMostStones> others;
  std::size_t otherCount = 0;
  if (singles.count() > 0) {
    // What no pass is left for is dropped with the singles' list, as before.
    StoneList notTaken;
    singles.TakeSets(kPasses, notTaken, scratch, [&](std::span<Stone* const> group, int) {
      if (group.size() == 1) {
        others[otherCount++] = group[0];
        return;
      }
      for (Stone* stone : group) layout.Add(stone);
      layout.Close();
    });
  }
  // The other singles are met by rising number, as the passes go: their
  // sort keeps them as they are.
  for (std::size_t at = 0; at < otherCount; ++at) layout.Add(others[at]);
  if (otherCount > 0) layout.Close();
  if (sm.goEmptyCnt < 0 || layout.groups > sm.goEmpty.Count() - sm.goEmptyCnt) return false;

  for (int at = 0; at < layout.count; ++at) {
    Stone* stone = layout.entries[static_cast<std::size_t>(at)];
    if (stone == nullptr) {
      CloseGroup(sm);
    } else {
      sm.player1istaka.Add(stone);
    }
  }
  for (std::size_t c = 0; c < colours.size(); ++c) grid.LeaveIn(c, *colours[c]);
  if (chained) sm.go = nullptr;
  sm.name1 = scratch.name1;
  sm.tag1 = scratch.tag1;
  sm.player1Mixed.Clear();
  sm.mixed1.Clear();
  sm.istaka.Clear();
  return true;
}

}  // namespace

void PutInOrder::SetPutInOrder() {
  platform::Guard([] {
    StoneManager& sm = The(StoneManager::stoneManager);
    const std::array<StoneList*, 4> colours = {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones};
    // A hand split into its colour lists, with nothing left in the lists it
    // fills, is laid out on a grid; any other is arranged list by list.
    ColourGrid grid;
    const bool onTheGrid = sm.player1istaka.Empty() && sm.player1Mixed.Empty() && sm.mixed1.Empty() &&
                           sm.istaka.Empty() && std::all_of(sm.okStones.begin(), sm.okStones.end(), IsOkeyAt) &&
                           grid.Take(colours);
    MoveOkeys(sm);
    if (onTheGrid && ArrangeOnTheGrid(sm, grid, colours)) return;
    for (StoneList* colour : colours) BuildChains(sm, *colour);
    BuildSameNumberGroups(sm);
    AddOtherSingles(sm);
  });
}

}  // namespace okey
