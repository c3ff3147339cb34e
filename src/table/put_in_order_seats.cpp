// The computer seats' side of PutInOrder: seven meld lists and a loose list
// per seat, addressed by list numbers 1 to 24.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/per_control.h"
#include "table/put_in_order.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr int kPasses = 22;
constexpr int kMeldLists = 7;
// Longer lists take nothing more: a run never holds more than 13 stones.
constexpr int kMostStonesToExtend = 12;

int MeldListNumber(int seat, int k) { return 8 * (seat - 2) + k; }

void AddOnce(StoneList& target, Stone* stone) {
  if (!target.Contains(stone)) target.Add(stone);
}

// AddOnce for each of `stones` in turn, in one call.
void AddEachOnce(StoneList& target, const StoneList& stones) {
  for (Stone* stone : stones) AddOnce(target, stone);
}

// The colours as views, so that comparing a tag with one measures nothing.
constexpr std::array<std::string_view, 4> kColourViews = {kColours[0], kColours[1], kColours[2], kColours[3]};

// StableSort(ByNumber) in one pass over the stones when each reads as a
// number from 1 to 13, as every stone does; otherwise the list's own sort,
// which fails where it always did.
void SortByNumber(StoneList& lst) {
  constexpr std::size_t kMostCounted = 32;
  constexpr int kHighest = 13;
  const auto count = static_cast<std::size_t>(lst.Count());
  if (count <= kMostCounted) {
    // Only the first `count` places are ever read.
    std::array<Stone*, kMostCounted> stones;
    std::array<int, kMostCounted> numbers;
    // Stones of each number, then where that number's stones start.
    std::array<int, kHighest + 2> starts{};
    bool counted = true;
    std::copy(lst.begin(), lst.end(), stones.begin());
    for (std::size_t i = 0; i < count && counted; ++i) {
      const std::optional<int> number = stones[i]->name.number();
      counted = number && *number >= 1 && *number <= kHighest;
      if (counted) {
        numbers[i] = *number;
        ++starts[static_cast<std::size_t>(*number + 1)];
      }
    }
    if (counted) {
      for (std::size_t n = 2; n < starts.size(); ++n) starts[n] += starts[n - 1];
      auto sorted = lst.begin();
      for (std::size_t i = 0; i < count; ++i) sorted[starts[static_cast<std::size_t>(numbers[i])]++] = stones[i];
      return;
    }
  }
  lst.StableSort(ByNumber);
}

StoneList SortedCopy(const StoneList& lst) {
  StoneList copy = lst;
  SortByNumber(copy);
  return copy;
}

// Moves the first stone of `from` with that number into `to`; false when
// there is none. `from` is sorted by number and every number in it was read
// by the sort, so the search ends at the first higher number.
bool MoveFirstNumbered(StoneList& from, StoneList& to, int number, StoneManager& sm) {
  for (int at = 0; at < from.Count(); ++at) {
    Stone* stone = from[at];
    const int found = StoneNumber(*stone);
    if (found > number) return false;
    if (found == number) {
      sm.go = stone;
      to.Add(stone);
      from.RemoveAt(at);
      return true;
    }
  }
  return false;
}

// How many stones lead `sorted` (sorted by number, every number read) with
// `number`, its lowest.
int LeadingWithNumber(const StoneList& sorted, int number) {
  int leading = 0;
  while (leading < sorted.Count() && StoneNumber(*sorted[leading]) == number) ++leading;
  return leading;
}

}  // namespace

StoneList* PutInOrder::ListNumbered(int lstName) {
  StoneManager& sm = The(StoneManager::stoneManager);
  for (int seat = 2; seat <= 4; ++seat) {
    if (lstName == 8 * (seat - 1)) return &sm.playerIstaka(seat);
    const int k = lstName - MeldListNumber(seat, 0);
    if (k >= 1 && k <= kMeldLists) return &sm.playerRp(seat)[k];
  }
  return nullptr;
}

void PutInOrder::SetPutInOrder1(int plyr) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    sm.istaka.Clear();
    for (StoneList* colour : {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones}) {
      // Passes only take stones off the list, which leaves it sorted: one
      // sort serves them all.
      SortByNumber(*colour);
      for (int pass = 0; pass < kPasses && !colour->Empty(); ++pass) {
        sm.istaka.Clear();
        sm.istaka.Add((*colour)[0]);
        colour->RemoveAt(0);
        sm.name1 = StoneNumber(*sm.istaka[0]);
        // Strictly consecutive; a second copy of a number waits for a later pass.
        while (MoveFirstNumbered(*colour, sm.istaka, sm.name1 + 1, sm)) sm.name1 = StoneNumber(*sm.go);
        AddIt(sm.istaka, plyr, 1);
        sm.istaka.Clear();
      }
    }
    sm.istaka.Clear();
    if (!sm.playerMixed(plyr).Empty()) SetPutInOrder2(plyr);

    StoneList& setLeftovers = sm.playerMixed1(plyr);
    Numbered<StoneList, 1, kMeldLists>& meldLists = sm.playerRp(plyr);
    std::array<StoneList*, kMeldLists + 1> melds{};
    for (int k = 1; k <= kMeldLists; ++k) melds[static_cast<std::size_t>(k)] = &meldLists[k];
    StoneList& loose = sm.playerIstaka(plyr);
    std::array<MeldReading, kMeldLists + 1> readings{};
    for (int pass = 0; pass < kPasses && !setLeftovers.Empty(); ++pass) {
      go = setLeftovers[0];
      setLeftovers.RemoveAt(0);
      bool taken = false;
      for (int k = 1; k <= kMeldLists && !taken; ++k) {
        const auto at = static_cast<std::size_t>(k);
        taken = AddStone(*melds[at], go, MeldListNumber(plyr, k), readings[at]);
      }
      if (taken) {
        readings.fill(MeldReading{});
      } else {
        AddOnce(loose, go);
      }
    }
  });
}

void PutInOrder::SetPutInOrder2(int plyr) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    StoneList& runLeftovers = sm.playerMixed(plyr);
    if (runLeftovers.Empty()) return;
    sm.istaka.Clear();
    // Passes only take stones off the list, which leaves it sorted: one
    // sort serves them all.
    SortByNumber(runLeftovers);
    // The sort read every number and the first stone has the lowest, so the
    // stones of a pass's number are the ones that lead the list.
    for (int pass = 0; pass < kPasses && !runLeftovers.Empty(); ++pass) {
      sm.istaka.Clear();
      go = runLeftovers[0];
      name1 = StoneNumber(*go);
      tag1 = go->tag;
      int sameNumber = LeadingWithNumber(runLeftovers, name1);
      cnt = 0;
      for (int at = 0; at < sameNumber; ++at) {
        const Stone* stone = runLeftovers[at];
        if (stone != go && stone->tag != tag1) ++cnt;
      }
      if (cnt == 0) {
        sm.istaka.Add(go);
        runLeftovers.Remove(go);
      } else {
        for (const std::string_view colour : kColourViews) {
          for (int at = 0; at < sameNumber; ++at) {
            Stone* stone = runLeftovers[at];
            if (stone->tag == colour) {
              sm.istaka.Add(stone);
              runLeftovers.RemoveAt(at);
              --sameNumber;
              break;
            }
          }
        }
      }
      AddIt(sm.istaka, plyr, 2);
      sm.istaka.Clear();
    }
  });
}

void PutInOrder::AddIt(StoneList& lst, int plyr, int p) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    if (lst.Count() >= 3) {
      Numbered<StoneList, 1, kMeldLists>& melds = sm.playerRp(plyr);
      for (int k = 1; k <= kMeldLists; ++k) {
        StoneList& meld = melds[k];
        if (!meld.Empty()) continue;
        AddEachOnce(meld, lst);
        return;
      }
      // Seven groups of three already hold 21 of a seat's at most 22
      // stones, so this does not arise; should it, the group stays loose
      // rather than vanish from every list.
      AddEachOnce(sm.playerIstaka(plyr), lst);
      return;
    }
    if (lst.Empty()) return;
    if (p == 1) {
      AddEachOnce(sm.playerMixed(plyr), lst);
    } else if (p == 2) {
      AddEachOnce(sm.playerMixed1(plyr), lst);
    }
  });
}

bool PutInOrder::AddStone(StoneList& lst, Stone* og, int lstName) {
  MeldReading unread;
  return AddStone(lst, og, lstName, unread);
}

PutInOrder::MeldReading PutInOrder::ReadMeld(const StoneList& lst, bool& keep) {
  MeldReading reading;
  if (lst.Empty() || lst.Count() > kMostStonesToExtend) {
    reading.kind = MeldReading::Kind::TakesNothing;
    return reading;
  }
  bool judged = false;
  const bool set = The(PerControl::perControl).CheckBarrenPer(lst, judged);
  keep = judged;
  if (set) {
    // A set holding an okey takes nothing; the set's stones all read as
    // numbers, or it would be no set.
    if (GetOkCount(lst)) {
      reading.kind = MeldReading::Kind::TakesNothing;
    } else {
      reading.kind = MeldReading::Kind::Set;
      reading.setNumber = StoneNumber(*lst[0]);
    }
    return reading;
  }
  // The ends a stable sort by number would give (the first of the lowest,
  // the last of the highest), found without sorting a copy.
  reading.kind = MeldReading::Kind::Run;
  reading.lowest = lst[0];
  reading.highest = lst[0];
  for (Stone* stone : lst) {
    if (StoneNumber(*stone) < StoneNumber(*reading.lowest)) reading.lowest = stone;
    if (StoneNumber(*stone) >= StoneNumber(*reading.highest)) reading.highest = stone;
  }
  reading.lowestNumber = StoneNumber(*reading.lowest);
  reading.highestNumber = StoneNumber(*reading.highest);
  return reading;
}

bool PutInOrder::AddStoneReading(StoneList& lst, Stone* og, int lstName, MeldReading& reading) {
  return platform::Guarded(false, [&] {
    index = 0;
    if (reading.kind == MeldReading::Kind::Unread) {
      bool keep = true;
      const MeldReading fresh = ReadMeld(lst, keep);
      if (!keep) return AddStoneAsRead(lst, og, lstName, fresh);
      reading = fresh;
    }
    if (!AddStoneAsRead(lst, og, lstName, reading)) return false;
    // The list reads differently with the stone in it.
    reading = MeldReading{};
    return true;
  });
}

bool PutInOrder::AddStoneAsRead(StoneList& lst, Stone* og, int lstName, const MeldReading& reading) {
  if (reading.kind == MeldReading::Kind::Set) {
    if (StoneNumber(*og) == reading.setNumber && !IsThereTag(og->tag, lst)) {
      Add1(lstName, og, 0);
      return true;
    }
    return false;
  }
  if (reading.kind != MeldReading::Kind::Run) return false;
  go1 = reading.lowest;
  go2 = reading.highest;
  // Most stones are next to neither end, whatever their colour: the colour
  // is compared only for a stone that may be beside one.
  if (reading.Refuses(*og)) return false;
  // Both ends are tested against the colour of the highest stone.
  if (og->tag != go2->tag) return false;
  if (StoneNumber(*og) == reading.highestNumber + 1) {
    index = lst.Count();
    Add1(lstName, og, index);
    return true;
  }
  if (StoneNumber(*og) == reading.lowestNumber - 1) {
    Add1(lstName, og, 0);
    return true;
  }
  return false;
}

bool PutInOrder::AddOkey(StoneList& lst, Stone* og, int lstName) {
  return platform::Guarded(false, [&] {
    index = 0;
    if (lst.Empty() || lst.Count() > kMostStonesToExtend) return false;
    if (GetOkCount(lst)) return false;
    const StoneList sorted = SortedCopy(lst);
    go1 = sorted[0];
    go2 = sorted[sorted.Count() - 1];
    if (The(PerControl::perControl).CheckBarrenPer(sorted)) {
      if (sorted.Count() != 3) return false;
      name1 = StoneNumber(*go1);
      tag1.clear();
      for (const char* colour : kColours) {
        if (!IsThereTag(colour, lst)) {
          tag1 = colour;
          break;
        }
      }
      index = 0;
    } else if (StoneNumber(*go2) < 13) {
      name1 = StoneNumber(*go2) + 1;
      tag1 = go1->tag;
      index = lst.Count();
    } else if (StoneNumber(*go1) > 1) {
      name1 = StoneNumber(*go1) - 1;
      tag1 = go1->tag;
      index = 0;
    } else {
      // A run holding both 1 and 13 would need 13 stones; nothing to stand for.
      return false;
    }
    og->name = std::to_string(name1);
    ValueChild(*og).name = og->name;
    ValueChild(*og).tag = tag1;
    Add1(lstName, og, index);
    return true;
  });
}

void PutInOrder::Add1(int lstName, Stone* og, int index) {
  platform::Guard([&] {
    StoneList* target = ListNumbered(lstName);
    if (target && !GetCount(*target, og)) target->Insert(index, og);
  });
}

bool PutInOrder::GetCount(const StoneList& lst, const Stone* og) {
  return platform::Guarded(false, [&] {
    cnt = 0;
    for (const Stone* stone : lst) {
      if (stone == og) ++cnt;
    }
    return cnt > 0;
  });
}

bool PutInOrder::GetOkCount(const StoneList& lst) {
  return platform::Guarded(false, [&] {
    cnt = 0;
    for (const Stone* stone : lst) {
      if (IsOkey(*stone)) ++cnt;
    }
    return cnt > 0;
  });
}

bool PutInOrder::IsThereTag(const std::string& t, const StoneList& lst) {
  return platform::Guarded(false, [&] {
    cnt = 0;
    for (const Stone* stone : lst) {
      if (stone->tag == t) ++cnt;
    }
    return cnt > 0;
  });
}

}  // namespace okey
