#include "table/set_pos.h"

#include <stdexcept>
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/random.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"

namespace okey {
namespace {

// Groups go to the upper row while its cursor has not passed x = 0 when
// the group starts; the lower row then takes stones up to x = 8.
constexpr float kLowerRowEnd = 9.0f;
// A group too big for what is left of the upper row (fewer than 4 spare
// slots after it) jumps the upper cursor here and so sends itself and all
// later groups to the lower row first.
constexpr float kUpperRowJump = 1.0f;
constexpr int kSpareUpperSlots = 4;

}  // namespace

platform::GameObject& SlotAt(const SlotList& slots, float x) {
  for (platform::GameObject* slot : slots) {
    if (slot->transform().position().x == x) return *slot;
  }
  throw std::out_of_range("no rack slot at x " + std::to_string(x));
}

void SetPos::RowSlots::Read(const SlotList& row) {
  slots = &row;
  ascending = !row.Empty();
  if (!ascending) return;
  firstX = row[0]->transform().position().x;
  float last = firstX;
  for (int i = 1; i < row.Count(); ++i) {
    const float x = row[i]->transform().position().x;
    ascending = ascending && last < x;
    last = x;
  }
}

// On slots standing left to right the one at a whole step count from the
// first is the only one at its x, and mostly the one asked for.
platform::GameObject& SetPos::RowSlots::At(float x) const {
  if (ascending) {
    const float steps = x - firstX;
    if (steps >= 0.0f && steps < static_cast<float>(slots->Count())) {
      platform::GameObject* slot = slots->items()[static_cast<std::size_t>(steps)];
      if (slot->transform().position().x == x) return *slot;
    }
  }
  return SlotAt(*slots, x);
}

void SetPos::ReadSlots(const WayPoints& wp) {
  top_.Read(wp.wpTopList);
  bottom_.Read(wp.wpBottomList);
  topFree_ = 0;
  for (const platform::GameObject* slot : wp.wpTopList) {
    if (slot->tag == kEmpty) ++topFree_;
  }
  // Slots standing left to right are each listed once, so the placing
  // keeps their count of free ones.
  slotsRead_ = layoutOpen_ && top_.ascending;
}

bool SetPos::Place(Stone& stone, const RowSlots& slots, StoneList& row, float& cursor) {
  cnt = row.Contains(&stone) ? 1 : 0;
  if (cnt > 0) return false;
  go1 = &stone;
  rnd1 = platform::Random::Range(1, 6);
  rnd = platform::Random::Range(0.1f * static_cast<float>(rnd1), 0.1f * static_cast<float>(rnd1) + 0.1f);
  StoneManager& sm = The(StoneManager::stoneManager);
  sm.wpGo = &slots.At(cursor);
  if (&slots == &top_ && sm.wpGo->tag == kEmpty) --topFree_;
  sm.wpGo->tag = kFull;
  // An okey keeps the side the player or the deal gave it.
  if (!IsOkey(stone)) stone.transform().SetLocalEulerAngles({0, 0, 0});
  MoveStone(stone, sm.wpGo->transform().position(), rnd);
  cursor += 1.0f;
  row.Add(&stone);
  return true;
}

void SetPos::SetIt(StoneList& lst) {
  platform::Guard([&] {
    emptyCnt = 0;
    cnt = 0;
    if (lst.Empty()) return;
    for (int i = lst.Count() - 1; i >= 0; --i) {
      if (lst[i]->tag == kEmpty) lst.RemoveAt(i);
    }
    if (lst.Empty()) return;

    StoneManager& sm = The(StoneManager::stoneManager);
    if (!slotsRead_) ReadSlots(The(WayPoints::wayPoints));
    emptyCnt = topFree_;
    if (lst.Count() >= emptyCnt - kSpareUpperSlots) sm.topRowLeft = kUpperRowJump;

    // Work on a copy, kept to spare allocations: a stone already on its row
    // stays in `lst`.
    StoneList& group = group_;
    group = lst;
    if (sm.topRowLeft > 0.0f) {
      for (Stone* stone : group) {
        const bool placed = sm.bottomRowLeft < kLowerRowEnd
                                ? Place(*stone, bottom_, sm.player1istakaBottom, sm.bottomRowLeft)
                                : Place(*stone, top_, sm.player1istakaTop, sm.topRowLeft);
        if (placed) lst.Remove(stone);
      }
      if (sm.bottomRowLeft < kLowerRowEnd) {
        sm.bottomRowLeft += 1.0f;
      } else {
        sm.topRowLeft += 1.0f;
      }
    } else {
      for (Stone* stone : group) {
        if (Place(*stone, top_, sm.player1istakaTop, sm.topRowLeft)) lst.Remove(stone);
      }
      sm.topRowLeft += 1.0f;
    }
  });
}

}  // namespace okey
