// The human's side of PutInOrder: the hand list as spacer-closed groups.
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/put_in_order.h"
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

}  // namespace

void PutInOrder::SetPutInOrder() {
  platform::Guard([] {
    StoneManager& sm = The(StoneManager::stoneManager);
    MoveOkeys(sm);
    for (StoneList* colour : {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones}) {
      BuildChains(sm, *colour);
    }
    BuildSameNumberGroups(sm);
    AddOtherSingles(sm);
  });
}

}  // namespace okey
