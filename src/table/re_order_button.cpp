#include "table/re_order_button.h"

#include "hand/scene_instance.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"
#include "table/player1.h"
#include "table/set_pos.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr float kLatchSeconds = 0.5f;
constexpr float kRecountDelay = 0.7f;
constexpr int kPairingRounds = 50;
// A pair goes on the upper row while at least this many of its free slots
// lie at or right of the cursor.
constexpr int kUpperRowRoom = 5;
// The last singles, this many, lie on the lower row.
constexpr int kLowerRowSingles = 15;

// After these positions of the pair list a free slot follows, on the upper
// and on the lower row. Past the ninth pair the lower row has no more gaps:
// the blocks still count as pairs, since no two pairs side by side are a
// meld and the pair count does not look at places.
bool GapAfterOnTop(int i) { return i == 1 || i == 3 || i == 5 || i == 7 || i == 9; }
bool GapAfterOnBottom(int i) { return i == 7 || i == 9 || i == 11 || i == 13 || i == 15; }

void PlaceOn(Stone& stone, const SlotList& slots, StoneList& row, float& cursor, float seconds) {
  StoneManager& sm = The(StoneManager::stoneManager);
  sm.wpGo = &SlotAt(slots, cursor);
  sm.wpGo->tag = kFull;
  row.Add(&stone);
  MoveStone(stone, sm.wpGo->transform().position(), seconds);
  cursor += 1.0f;
}

void ResetCursors(StoneManager& sm, const WayPoints& wp) {
  sm.topRowLeft = wp.wpTopList[0]->transform().position().x;
  sm.bottomRowLeft = wp.wpBottomList[0]->transform().position().x;
}

}  // namespace

void ReOrderButton::ReOrderSerial() {
  platform::Guard([&] {
    if (p) return;
    p = true;
    StoneManager& sm = The(StoneManager::stoneManager);
    if (!sm.player1istakaTop.Empty() || !sm.player1istakaBottom.Empty()) {
      WayPoints& wp = The(WayPoints::wayPoints);
      wp.ResetWayPoints();
      sm.player1istaka.Clear();
      sm.player1istaka.AddRange(sm.player1istakaTop);
      sm.player1istaka.AddRange(sm.player1istakaBottom);
      sm.player1istakaTop.Clear();
      sm.player1istakaBottom.Clear();
      sm.goEmptyCnt = 0;
      ResetCursors(sm, wp);
      The(Player1::player1).reOrder = true;
      The(Player1::player1).StartPlayer1();
    }
    EndRelay();
  });
}

void ReOrderButton::ReorderTwin() {
  platform::Guard([&] {
    if (p) return;
    p = true;
    twinLst.Clear();
    twinLst1.Clear();
    twinLst2.Clear();
    okLst.Clear();
    GatherRows();
    if (!twinLst.Empty()) {
      StoneManager& sm = The(StoneManager::stoneManager);
      WayPoints& wp = The(WayPoints::wayPoints);
      wp.ResetWayPoints();
      ResetCursors(sm, wp);
      sm.player1istakaTop.Clear();
      sm.player1istakaBottom.Clear();
      for (int i = twinLst.Count() - 1; i >= 0; --i) {
        if (IsOkey(*twinLst[i])) {
          okLst.Insert(0, twinLst[i]);
          twinLst.RemoveAt(i);
        }
      }
      FindPairs();
      for (Stone* okey : okLst) PlaceOnTop(*okey);
      if (!okLst.Empty()) sm.topRowLeft += 1.0f;
      LayOutPairs();
      LayOutSingles();
    }
    EndRelay();
  });
}

void ReOrderButton::GatherRows() {
  StoneManager& sm = The(StoneManager::stoneManager);
  for (StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
    for (Stone* stone : *row) {
      // The okey stands for nothing until the rack is evaluated again.
      if (IsOkey(*stone)) {
        ValueChild(*stone).name = stone->name;
        ValueChild(*stone).tag = kUntagged;
      }
      twinLst.Add(stone);
    }
  }
}

void ReOrderButton::FindPairs() {
  for (int round = 0; round < kPairingRounds && !twinLst.Empty(); ++round) {
    name1 = StoneNumber(*twinLst[0]);
    tag1 = twinLst[0]->tag;
    StoneList same;
    for (Stone* stone : twinLst) {
      if (StoneNumber(*stone) == name1 && stone->tag == tag1) same.Add(stone);
    }
    cnt = same.Count();
    if (cnt == 2) {
      for (Stone* stone : same) {
        go = stone;
        twinLst1.Add(stone);
        twinLst.Remove(stone);
      }
    } else {
      go = twinLst[0];
      twinLst2.Add(go);
      twinLst.RemoveAt(0);
    }
  }
}

void ReOrderButton::LayOutPairs() {
  StoneManager& sm = The(StoneManager::stoneManager);
  const WayPoints& wp = The(WayPoints::wayPoints);
  for (int i = 0; i < twinLst1.Count(); ++i) {
    cnt = 0;
    for (const platform::GameObject* slot : wp.wpTopList) {
      if (slot->tag == kEmpty && slot->transform().position().x >= sm.topRowLeft) ++cnt;
    }
    // Decided stone by stone, so a pair may start on the upper row and end
    // on the lower one; the pair count and the pair opening find pairs by
    // value, not by place, so only the look of the rack suffers.
    if (cnt >= kUpperRowRoom) {
      PlaceOnTop(*twinLst1[i]);
      if (GapAfterOnTop(i)) sm.topRowLeft += 1.0f;
    } else {
      PlaceOnBottom(*twinLst1[i]);
      if (GapAfterOnBottom(i)) sm.bottomRowLeft += 1.0f;
    }
  }
}

void ReOrderButton::LayOutSingles() {
  while (!twinLst2.Empty()) {
    if (twinLst2.Count() > kLowerRowSingles) {
      PlaceOnTop(*twinLst2[0]);
    } else {
      PlaceOnBottom(*twinLst2[0]);
    }
    twinLst2.RemoveAt(0);
  }
}

void ReOrderButton::PlaceOnTop(Stone& stone) {
  StoneManager& sm = The(StoneManager::stoneManager);
  rnd = platform::Random::Range(0.1f, 0.5f);
  PlaceOn(stone, The(WayPoints::wayPoints).wpTopList, sm.player1istakaTop, sm.topRowLeft, rnd);
}

void ReOrderButton::PlaceOnBottom(Stone& stone) {
  StoneManager& sm = The(StoneManager::stoneManager);
  rnd = platform::Random::Range(0.1f, 0.5f);
  PlaceOn(stone, The(WayPoints::wayPoints).wpBottomList, sm.player1istakaBottom, sm.bottomRowLeft, rnd);
}

void ReOrderButton::EndRelay() {
  StartCoroutine(ReleaseLatch());
  PerCountAndTwinCount(kRecountDelay);
}

platform::Routine ReOrderButton::ReleaseLatch() {
  co_await platform::Wait{kLatchSeconds};
  p = false;
}

void ReOrderButton::PerCountAndTwinCount(float t) {
  platform::Guard([&] { StartCoroutine(The(DragAndDrop::dragAndDrop).PerCountEmum(t)); });
}

}  // namespace okey
