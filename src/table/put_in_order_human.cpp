// The human's side of PutInOrder: the hand list as spacer-closed groups.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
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

// The flags of the first `count` of a hand's stones.
constexpr std::uint32_t FlagsBelow(std::size_t count) { return (std::uint32_t{1} << count) - 1; }

// Stones beside the numbers and colour places they read, sorted stably by
// number as they are inserted.
struct SortedStones {
  std::array<Stone*, kPasses> stones;
  std::array<int, kPasses> numbers;
  std::array<int, kPasses> colours;
  std::size_t count = 0;

  // After every stone of a number no higher; false, inserting nothing, when
  // the very stone is here already.
  bool Insert(Stone* stone, int number, int colour) {
    std::size_t at = count;
    while (at > 0 && numbers[at - 1] > number) --at;
    // Copies of one object read one number, so they would lie side by side.
    for (std::size_t same = at; same > 0 && numbers[same - 1] == number; --same) {
      if (stones[same - 1] == stone) return false;
    }
    for (std::size_t to = count; to > at; --to) {
      stones[to] = stones[to - 1];
      numbers[to] = numbers[to - 1];
      colours[to] = colours[to - 1];
    }
    stones[at] = stone;
    numbers[at] = number;
    colours[at] = colour;
    ++count;
    return true;
  }
};

// The hand list's groups after its okeys, in order, each closed by a spacer
// (a null entry), and the table's scratch as the lists' own way leaves it:
// the last number a pass read, whether a chain searched on, and the single
// whose tag a pass read last.
struct LaidGroups {
  std::array<Stone*, 2 * kPasses + 1> entries;
  std::size_t count = 0;
  int spacers = 0;
  std::optional<int> name1;
  bool searched = false;
  const Stone* tagged = nullptr;

  void Lay(Stone* stone) { entries[count++] = stone; }
  void Close() {
    entries[count++] = nullptr;
    ++spacers;
  }
};

// BuildChains over one colour's stones, sorted: the first stone left starts
// a chain, which takes the first stone left of each next number or, when
// there is none, of the number after it. A chain of one stone is a single.
void LayChains(const SortedStones& sorted, LaidGroups& laid, SortedStones& singles) {
  if (sorted.count <= 1) {
    if (sorted.count == 1) singles.Insert(sorted.stones[0], sorted.numbers[0], sorted.colours[0]);
    return;
  }
  std::uint32_t left = FlagsBelow(sorted.count);
  while (left != 0) {
    auto at = static_cast<std::size_t>(std::countr_zero(left));
    left &= left - 1;
    const std::size_t start = at;
    std::array<std::size_t, kPasses> chain;
    std::size_t length = 0;
    chain[length++] = at;
    // Every stone after the chain's last reads no lower, so the next one is
    // the first stone left after it that reads higher, unless it reads more
    // than two higher.
    for (std::size_t next = at + 1; next < sorted.count; ++next) {
      if ((left >> next & 1u) == 0 || sorted.numbers[next] <= sorted.numbers[at]) continue;
      if (std::int64_t{sorted.numbers[next]} - sorted.numbers[at] > 2) break;
      left &= ~(std::uint32_t{1} << next);
      chain[length++] = next;
      at = next;
    }
    laid.name1 = sorted.numbers[at];
    if (length == 1) {
      singles.Insert(sorted.stones[start], sorted.numbers[start], sorted.colours[start]);
      continue;
    }
    for (std::size_t i = 0; i < length; ++i) laid.Lay(sorted.stones[chain[i]]);
    laid.Close();
  }
  laid.searched = true;
}

// BuildSameNumberGroups and AddOtherSingles over the singles, sorted: the
// first single left joins the first single left of each colour of its number
// when another colour of its number is left, and is left single otherwise.
void LaySameNumberGroups(const SortedStones& singles, LaidGroups& laid) {
  std::array<Stone*, kPasses> alone;
  std::size_t alones = 0;
  std::uint32_t left = FlagsBelow(singles.count);
  std::size_t first = 0;
  while (left != 0) {
    first = static_cast<std::size_t>(std::countr_zero(left));
    const int number = singles.numbers[first];
    std::size_t end = first + 1;
    while (end < singles.count && singles.numbers[end] == number) ++end;
    const std::uint32_t ofNumber = left & FlagsBelow(end) & ~FlagsBelow(first);
    bool partner = false;
    for (std::uint32_t rest = ofNumber & (ofNumber - 1); rest != 0 && !partner; rest &= rest - 1) {
      partner = singles.colours[static_cast<std::size_t>(std::countr_zero(rest))] != singles.colours[first];
    }
    if (!partner) {
      alone[alones++] = singles.stones[first];
      left &= ~(std::uint32_t{1} << first);
      continue;
    }
    for (int colour = 0; colour < ColourGrid::kColourCount; ++colour) {
      for (std::uint32_t rest = ofNumber; rest != 0; rest &= rest - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(rest));
        if (singles.colours[at] != colour) continue;
        laid.Lay(singles.stones[at]);
        left &= ~(std::uint32_t{1} << at);
        break;
      }
    }
    laid.Close();
  }
  if (singles.count > 0) {
    laid.name1 = singles.numbers[first];
    laid.tagged = singles.stones[first];
  }
  // The singles left alone were taken lowest first, so they are sorted.
  for (std::size_t i = 0; i < alones; ++i) laid.Lay(alone[i]);
  if (alones > 0) laid.Close();
}

// Whether `stone` is one of the first `count` of `stones`.
bool AmongFirst(const StoneList& stones, int count, const Stone* stone) {
  return std::find(stones.begin(), stones.begin() + count, stone) != stones.begin() + count;
}

// SetPutInOrder on the side: true, with the hand list laid out, when the
// lists' own way could not come out otherwise. The lists it fills start
// empty; every stone it files reads as a number, is tagged with its own
// list's colour and is listed once, and there are no more of them than the
// passes take, so no pass is cut short and no look for a stone already
// filed finds one; the okeys are listed once and tagged with no colour; the
// spacers it closes groups with are there and are none of the stones.
// False, with nothing changed, for any other hand.
bool LayOutOnTheSide(StoneManager& sm) {
  if (!sm.istaka.Empty() || !sm.player1istaka.Empty() || !sm.player1Mixed.Empty() || !sm.mixed1.Empty()) return false;
  const std::array<StoneList*, ColourGrid::kColourCount> colours = {&sm.redStones, &sm.yellowStones, &sm.blueStones,
                                                                    &sm.blackStones};
  std::array<SortedStones, ColourGrid::kColourCount> sorted;
  std::size_t filed = 0;
  for (int colour = 0; colour < ColourGrid::kColourCount; ++colour) {
    const StoneList& stones = *colours[static_cast<std::size_t>(colour)];
    filed += static_cast<std::size_t>(stones.Count());
    if (filed > kPasses) return false;
    for (Stone* stone : stones) {
      const std::optional<int> number = stone->name.number();
      if (!number || ColourPlace(stone->tag) != colour) return false;
      if (!sorted[static_cast<std::size_t>(colour)].Insert(stone, *number, colour)) return false;
    }
  }
  const int okeys = sm.okStones.Count();
  for (int i = 0; i < okeys; ++i) {
    const Stone* okey = sm.okStones[i];
    if (ColourPlace(okey->tag) >= 0 || AmongFirst(sm.okStones, i, okey)) return false;
  }
  LaidGroups laid;
  SortedStones singles;
  for (const SortedStones& colour : sorted) LayChains(colour, laid, singles);
  LaySameNumberGroups(singles, laid);
  const int spacers = laid.spacers + (okeys > 0 ? 1 : 0);
  bool spacersThere = sm.goEmptyCnt >= 0 && sm.goEmptyCnt <= sm.goEmpty.Count() - spacers;
  for (int i = sm.goEmptyCnt; i < sm.goEmptyCnt + spacers && spacersThere; ++i) {
    spacersThere = sm.goEmpty[i] != nullptr && ColourPlace(sm.goEmpty[i]->tag) < 0;
  }
  if (!spacersThere) return false;
  if (okeys > 0) {
    for (Stone* okey : sm.okStones) sm.player1istaka.Add(okey);
    sm.okStones.Clear();
    CloseGroup(sm);
  }
  for (std::size_t i = 0; i < laid.count; ++i) {
    if (Stone* stone = laid.entries[i]) {
      sm.player1istaka.Add(stone);
    } else {
      CloseGroup(sm);
    }
  }
  for (StoneList* colour : colours) colour->Clear();
  // The chain's search ends on finding no stone.
  if (laid.searched) sm.go = nullptr;
  if (laid.name1) sm.name1 = *laid.name1;
  if (laid.tagged != nullptr) sm.tag1 = laid.tagged->tag;
  return true;
}

}  // namespace

void PutInOrder::SetPutInOrder() {
  platform::Guard([] {
    StoneManager& sm = The(StoneManager::stoneManager);
    if (LayOutOnTheSide(sm)) return;
    MoveOkeys(sm);
    for (StoneList* colour : {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones}) {
      BuildChains(sm, *colour);
    }
    BuildSameNumberGroups(sm);
    AddOtherSingles(sm);
  });
}

}  // namespace okey
