/*
 * Builds sets of same-named stones from the colour pools. Each round takes the first stone of red1
 * after MixIt has run on it, then looks for one partner in each other colour. A set of three or
 * four stays in barrenPer, while a smaller one goes back to table.stones. After the rounds, the
 * sets kept are copied into their melds and emptied.
 */
#include "hand/make_barren_per.h"

#include "hand/colour_pools.h"
#include "hand/scene_instance.h"
#include "platform/core/guard.h"

namespace okey {
namespace {

constexpr int kMaxRounds = 40;
constexpr int kMaxSets = 4;

// Moves the first stone of `pool` named as `like` into `set`; false when
// the pool has none.
bool TakeNamed(StoneList& pool, const Stone& like, StoneList& set) {
  for (auto stone = pool.begin(); stone != pool.end(); ++stone) {
    if ((*stone)->name != like.name) continue;
    set.Add(*stone);
    // The loop ends right after this removal, so the iterator is not used on the changed list.
    pool.RemoveAt(static_cast<int>(stone - pool.begin()));
    return true;
  }
  return false;
}

}  // namespace

bool MakeBarrenPer::GetCount(const StoneList& lst, const Stone* og) { return HoldsStone(lst, og, cnt); }

void MakeBarrenPer::MakeIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    // A round with a free set uses up one red stone, kept or not. With no set free red1 keeps its
    // stones, and the round limit ends the loop.
    for (int round = 0; round < kMaxRounds; ++round) {
      if (table.red1.Empty()) break;
      BuildOneSet();
      if (table.cnt >= kMaxSets) break;
    }
    for (int set = 1; set <= kMaxSets; ++set) {
      StoneList& built = table.barrenPer[set];
      if (built.Empty()) continue;
      StoneList& meld = table.rp[8 + set];
      for (Stone* stone : built) {
        if (!GetCount(meld, stone)) meld.Add(stone);
      }
      table.rpLst.Add(8 + set);
      built.Clear();
    }
  });
}

void MakeBarrenPer::BuildOneSet() {
  StoneManager& table = The(StoneManager::stoneManager);
  stoneMix.MixIt(table.red1);
  StoneList* set = nullptr;
  for (int k = 1; k <= kMaxSets && set == nullptr; ++k) {
    if (table.barrenPer[k].Empty()) set = &table.barrenPer[k];
  }
  if (set == nullptr) return;
  set->Add(table.red1[0]);
  table.red1.RemoveAt(0);
  // The first stone is compared by its own name: nothing here renames it.
  const Stone& first = *(*set)[0];
  const std::pair<StoneList*, StoneList*> others[] = {
      {&table.yellow1, &table.yellow2}, {&table.blue1, &table.blue2}, {&table.black1, &table.black2}};
  for (const auto& [fromFirst, fromSecond] : others) {
    if (!TakeNamed(*fromFirst, first, *set)) TakeNamed(*fromSecond, first, *set);
  }
  // The red stone counts as one, so at least two other colours must have matched.
  if (set->Count() >= 3) {
    ++table.cnt;
    return;
  }
  for (Stone* stone : *set) table.stones.Add(stone);
  set->Clear();
}

}  // namespace okey
