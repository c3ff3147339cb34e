// The computer seats' side of PutInOrder: seven meld lists and a loose list
// per seat, addressed by list numbers 1 to 24.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/per_control.h"
#include "table/put_in_order.h"
#include "table/put_in_order_grid.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

constexpr int kPasses = 22;
constexpr int kMeldLists = 7;
static_assert(PutInOrder::OpenLists::kAll == ((std::uint32_t{1} << kMeldLists) - 1) << 1);
// Longer lists take nothing more: a run never holds more than 13 stones.
constexpr int kMostStonesToExtend = 12;

int MeldListNumber(int seat, int k) { return 8 * (seat - 2) + k; }

void AddOnce(StoneList& target, Stone* stone) {
  if (!target.Contains(stone)) target.Add(stone);
}

// AddOnce for each of `stones` in turn, in one call; `unique` when none of
// them can be in `target` yet, which spares the looks.
void AddEachOnce(StoneList& target, std::span<Stone* const> stones, bool unique = false) {
  for (Stone* stone : stones) {
    if (unique) {
      target.Add(stone);
    } else {
      AddOnce(target, stone);
    }
  }
}

// The colours as views, so that comparing a tag with one measures nothing.
constexpr std::array<std::string_view, 4> kColourViews = {kColours[0], kColours[1], kColours[2], kColours[3]};

// A seat's lists hold 22 stones at most; a list this short is arranged on
// the side, one flag bit per stone.
constexpr std::size_t kMostOnTheSide = 32;

// The flags of the first `count` stones.
constexpr std::uint64_t FlagsBelow(std::size_t count) { return (std::uint64_t{1} << count) - 1; }

// A list's stones sorted by number beside the numbers they read.
struct NumberedStones {
  std::array<Stone*, kMostOnTheSide> stones;
  std::array<int, kMostOnTheSide> numbers;
  std::size_t count = 0;

  // Flags for every stone, none taken yet.
  std::uint64_t All() const { return FlagsBelow(count); }
  // Writes the stones whose flags are left back to `lst` in their order.
  void KeepOnly(std::uint64_t left, StoneList& lst) const {
    lst.Clear();
    for (; left != 0; left &= left - 1) lst.Add(stones[static_cast<std::size_t>(std::countr_zero(left))]);
  }
};

// Sorts `stones`, which read `numbers`, stably by number into `sorted`.
void SortNumbered(std::span<Stone* const> stones, const int* numbers, NumberedStones& sorted) {
  // Up to this many stones a stable insertion sort moves fewer than
  // counting sorts' buckets cost.
  constexpr std::size_t kFewToInsert = 8;
  constexpr int kHighest = 13;
  const std::size_t count = stones.size();
  bool counted = count > kFewToInsert;
  for (std::size_t i = 0; i < count && counted; ++i) counted = numbers[i] >= 1 && numbers[i] <= kHighest;
  if (counted) {
    // Stones of each number, then where that number's stones start.
    std::array<int, kHighest + 2> starts{};
    for (std::size_t i = 0; i < count; ++i) ++starts[static_cast<std::size_t>(numbers[i] + 1)];
    for (std::size_t n = 2; n < starts.size(); ++n) starts[n] += starts[n - 1];
    for (std::size_t i = 0; i < count; ++i) {
      const auto at = static_cast<std::size_t>(starts[static_cast<std::size_t>(numbers[i])]++);
      sorted.stones[at] = stones[i];
      sorted.numbers[at] = numbers[i];
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      // After every earlier stone of a number no higher, as a stable sort has it.
      std::size_t at = i;
      for (; at > 0 && sorted.numbers[at - 1] > numbers[i]; --at) {
        sorted.numbers[at] = sorted.numbers[at - 1];
        sorted.stones[at] = sorted.stones[at - 1];
      }
      sorted.numbers[at] = numbers[i];
      sorted.stones[at] = stones[i];
    }
  }
  sorted.count = count;
}

// A short list whose every stone reads as a number, sorted stably by number
// in `sorted` with the numbers it read: true. False for any other list.
bool SortedAside(const StoneList& lst, NumberedStones& sorted) {
  const auto count = static_cast<std::size_t>(lst.Count());
  if (count > kMostOnTheSide) return false;
  // Only the first `count` are written, and read.
  std::array<int, kMostOnTheSide> numbers;
  std::size_t at = 0;
  for (const Stone* stone : lst) {
    const std::optional<int> number = stone->name.number();
    if (!number) return false;
    numbers[at++] = *number;
  }
  SortNumbered(lst.items(), numbers.data(), sorted);
  return true;
}

// SortedAside, with the list taking the sorted order: true. Any other list
// is left as it is: false.
bool SortOnTheSide(StoneList& lst, NumberedStones& sorted) {
  if (!SortedAside(lst, sorted)) return false;
  std::copy(sorted.stones.begin(), sorted.stones.begin() + static_cast<std::ptrdiff_t>(sorted.count), lst.begin());
  return true;
}

// StableSort(ByNumber): on the side where it can be (true), else by the
// list's own sort, which fails where it always did (false).
bool SortByNumber(StoneList& lst, NumberedStones& sorted) {
  if (SortOnTheSide(lst, sorted)) return true;
  lst.StableSort(ByNumber);
  return false;
}

void SortByNumber(StoneList& lst) {
  NumberedStones sorted;
  SortByNumber(lst, sorted);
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

// The lists of one seat that arranging files its groups into.
struct SeatLists {
  Numbered<StoneList, 1, kMeldLists>* melds;
  StoneList* loose;
  StoneList* runLeftovers;
  StoneList* setLeftovers;
  // Each stone the passes file is listed once in the colour lists, and the
  // loose and leftover lists started empty: every stone is filed once, so
  // no list it is filed into can hold it already.
  bool unique = false;
};

// Fails for a seat outside 2..4, as each of the table's lookups does.
SeatLists ListsOf(StoneManager& sm, int seat) {
  return {&sm.playerRp(seat), &sm.playerIstaka(seat), &sm.playerMixed(seat), &sm.playerMixed1(seat)};
}

// The table's colour lists, red, yellow, blue and black.
std::array<StoneList*, ColourGrid::kColourCount> ColourLists(StoneManager& sm) {
  return {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones};
}

// The loose and leftover lists the passes fill are empty.
bool StartsEmpty(const SeatLists& seat) {
  return seat.loose->Empty() && seat.runLeftovers->Empty() && seat.setLeftovers->Empty();
}

// Whether the passes file each stone once (SeatLists::unique): the colour
// lists hold 32 stones at most, none of them twice, and the loose and
// leftover lists are empty.
bool FilesEachStoneOnce(StoneManager& sm, const SeatLists& seat) {
  if (!StartsEmpty(seat)) return false;
  std::array<const Stone*, kMostOnTheSide> seen;
  std::size_t count = 0;
  for (const StoneList* colour : {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones}) {
    for (const Stone* stone : *colour) {
      if (count == seen.size() || std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(count), stone) !=
                                      seen.begin() + static_cast<std::ptrdiff_t>(count)) {
        return false;
      }
      seen[count++] = stone;
    }
  }
  return true;
}

// Three stones or more go to the seat's first empty meld list (to the loose
// stones when none is empty: seven groups of three already hold 21 of a
// seat's at most 22 stones, so this does not arise, and the group stays
// rather than vanish from every list); fewer go to the leftovers of pass
// `p`, 1 for the runs' and 2 for the sets'. The flag of the meld list that
// took the group, by its number; none when no meld list took it.
std::uint32_t FileGroup(const SeatLists& seat, std::span<Stone* const> group, int p) {
  if (group.size() >= 3) {
    int k = 0;
    for (StoneList& meld : *seat.melds) {
      ++k;
      if (!meld.Empty()) continue;
      AddEachOnce(meld, group, seat.unique);
      return std::uint32_t{1} << k;
    }
    AddEachOnce(*seat.loose, group, seat.unique);
    return 0;
  }
  if (p == 1) {
    AddEachOnce(*seat.runLeftovers, group, seat.unique);
  } else if (p == 2) {
    AddEachOnce(*seat.setLeftovers, group, seat.unique);
  }
  return 0;
}

// How ReadMeld reads a meld list that a run group of the passes filled: the
// group is of one colour and climbs by one, so it is no set and its first
// and last stones are its ends.
PutInOrder::MeldReading ReadingOfRun(const StoneList& run) {
  PutInOrder::MeldReading reading;
  if (run.Count() > kMostStonesToExtend) {
    reading.kind = PutInOrder::MeldReading::Kind::TakesNothing;
    return reading;
  }
  reading.kind = PutInOrder::MeldReading::Kind::Run;
  reading.lowest = run[0];
  reading.highest = run[run.Count() - 1];
  reading.lowestNumber = StoneNumber(*reading.lowest);
  reading.highestNumber = StoneNumber(*reading.highest);
  return reading;
}

// How ReadMeld reads a meld list that a set group of the passes filled:
// three or four plain stones of one number, each of its own colour.
PutInOrder::MeldReading ReadingOfSet(const StoneList& set) {
  PutInOrder::MeldReading reading;
  reading.kind = PutInOrder::MeldReading::Kind::Set;
  reading.setNumber = StoneNumber(*set[0]);
  return reading;
}

// What the judge's set test answers for a list of plain stones that each
// read as a number, `oneNumber` when all read the same. Such a list gives
// the judge nothing to fail on.
bool PlainSet(const StoneList& lst, bool oneNumber) { return oneNumber && ThreeOrFourOwnColours(lst); }

// The ends of a list of plain stones that each read as a number, found in
// one walk: the first of the lowest and the last of the highest, as a
// stable sort by number would have them.
struct PlainEnds {
  Stone* lowest = nullptr;
  Stone* highest = nullptr;
  int lowestNumber = 0;
  int highestNumber = 0;
};

// None for an empty list, or one holding an okey or a stone whose name is no
// number.
std::optional<PlainEnds> PlainEndsOf(const StoneList& lst) {
  PlainEnds ends;
  for (Stone* stone : lst) {
    const std::optional<int> number = stone->name.number();
    if (!number || IsOkey(*stone)) return std::nullopt;
    if (ends.lowest == nullptr) {
      ends = {stone, stone, *number, *number};
      continue;
    }
    if (*number < ends.lowestNumber) {
      ends.lowest = stone;
      ends.lowestNumber = *number;
    }
    if (*number >= ends.highestNumber) {
      ends.highest = stone;
      ends.highestNumber = *number;
    }
  }
  if (ends.lowest == nullptr) return std::nullopt;
  return ends;
}

// How ReadMeld reads a list of plain stones that each read as a number;
// none for any other list.
std::optional<PutInOrder::MeldReading> ReadingOfPlain(const StoneList& lst) {
  const std::optional<PlainEnds> ends = PlainEndsOf(lst);
  if (!ends) return std::nullopt;
  PutInOrder::MeldReading reading;
  if (PlainSet(lst, ends->lowestNumber == ends->highestNumber)) {
    reading.kind = PutInOrder::MeldReading::Kind::Set;
    reading.setNumber = ends->lowestNumber;
    return reading;
  }
  reading.kind = PutInOrder::MeldReading::Kind::Run;
  reading.lowest = ends->lowest;
  reading.highest = ends->highest;
  reading.lowestNumber = ends->lowestNumber;
  reading.highestNumber = ends->highestNumber;
  return reading;
}

// The runs' passes over one colour, sorted: each takes the first stone left,
// then the first left of each next number, strictly consecutive (a second
// copy of a number waits for a later pass), and files the group. The table's
// scratch ends as the passes stone by stone leave it.
template <class File>
void TakeRuns(const NumberedStones& sorted, StoneList& colour, StoneManager& sm, File& file) {
  std::uint64_t left = sorted.All();
  std::array<Stone*, kMostOnTheSide> group;
  std::array<int, kMostOnTheSide> numbers;
  for (int pass = 0; pass < kPasses && left != 0; ++pass) {
    auto at = static_cast<std::size_t>(std::countr_zero(left));
    left &= left - 1;
    std::size_t size = 0;
    numbers[size] = sorted.numbers[at];
    group[size++] = sorted.stones[at];
    sm.name1 = sorted.numbers[at];
    // Every stone left before the one just taken reads no higher, so the
    // search for the next number goes on from there and ends at the first
    // higher number.
    for (++at; at < sorted.count; ++at) {
      if ((left >> at & 1u) == 0 || sorted.numbers[at] <= sm.name1) continue;
      if (sorted.numbers[at] != sm.name1 + 1) break;
      left &= ~(std::uint64_t{1} << at);
      sm.go = sorted.stones[at];
      sm.name1 = sorted.numbers[at];
      numbers[size] = sm.name1;
      group[size++] = sm.go;
    }
    file(std::span<Stone* const>(group.data(), size), numbers.data());
  }
  sorted.KeepOnly(left, colour);
}

// The sets' passes over the runs' leftovers, sorted, with each stone's
// colour: a pass takes the first stone left and, when another colour of its
// number is left, the first of each colour in colour order instead, and
// files the group. The arranger's scratch ends as the passes stone by stone
// leave it.
template <class File>
void TakeSets(const NumberedStones& sorted, const std::array<int, kMostOnTheSide>& colours, StoneList& leftovers,
              PutInOrder& order, File&& file) {
  std::uint64_t left = sorted.All();
  std::array<Stone*, kMostOnTheSide> group;
  std::size_t first = 0;
  for (int pass = 0; pass < kPasses && left != 0; ++pass) {
    first = static_cast<std::size_t>(std::countr_zero(left));
    const int number = sorted.numbers[first];
    // The stones of one number lie side by side.
    std::size_t end = first + 1;
    while (end < sorted.count && sorted.numbers[end] == number) ++end;
    const std::uint64_t ofNumber = left & FlagsBelow(end) & ~FlagsBelow(first);
    order.cnt = 0;
    for (std::uint64_t rest = ofNumber; rest != 0; rest &= rest - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(rest));
      if (sorted.stones[at] != sorted.stones[first] && colours[at] != colours[first]) ++order.cnt;
    }
    std::size_t size = 0;
    if (order.cnt == 0) {
      group[size++] = sorted.stones[first];
      left &= ~(std::uint64_t{1} << first);
    } else {
      for (int colour = 0; colour < static_cast<int>(kColourViews.size()); ++colour) {
        for (std::uint64_t rest = ofNumber; rest != 0; rest &= rest - 1) {
          const auto at = static_cast<std::size_t>(std::countr_zero(rest));
          if (colours[at] != colour) continue;
          group[size++] = sorted.stones[at];
          left &= ~(std::uint64_t{1} << at);
          break;
        }
      }
    }
    order.go = sorted.stones[first];
    order.name1 = number;
    file(std::span<Stone* const>(group.data(), size), number);
  }
  order.tag1 = order.go->tag;
  sorted.KeepOnly(left, leftovers);
}

// Stones one step of arranging sets aside for the next, beside the numbers
// they read, in the order they were set aside.
struct SideStones {
  std::array<Stone*, kMostOnTheSide> stones;
  std::array<int, kMostOnTheSide> numbers;
  std::size_t count = 0;

  void Add(Stone* stone, int number) {
    stones[count] = stone;
    numbers[count++] = number;
  }
  std::span<Stone* const> All() const { return {stones.data(), count}; }
};

// The sets' step (SetPutInOrder2) over run leftovers set aside, each stone
// filed once, setting aside its own leftovers in turn: the flags of the meld
// lists that took its sets. None, with nothing done, when a leftover's tag
// is no colour: that step is for the table's list.
std::optional<std::uint32_t> TakeSetsOnTheSide(const SeatLists& seat, const SideStones& runLeftovers,
                                               SideStones& setLeftovers, StoneManager& sm, PutInOrder& order) {
  NumberedStones sorted;
  SortNumbered(runLeftovers.All(), runLeftovers.numbers.data(), sorted);
  std::array<int, kMostOnTheSide> colours;
  for (std::size_t i = 0; i < sorted.count; ++i) {
    colours[i] = ColourPlace(sorted.stones[i]->tag);
    if (colours[i] < 0) return std::nullopt;
  }
  sm.istaka.Clear();
  std::uint32_t setMelds = 0;
  TakeSets(sorted, colours, *seat.runLeftovers, order, [&](std::span<Stone* const> group, int number) {
    if (group.size() >= 3) {
      setMelds |= FileGroup(seat, group, 2);
    } else {
      for (Stone* stone : group) setLeftovers.Add(stone, number);
    }
  });
  return setMelds;
}

// The runs' and the sets' passes of a seat whose stones are on `grid`, each
// filed once, as TakeRuns and TakeSetsOnTheSide take them: the flags of the
// meld lists that took runs and sets, and the sets' leftovers set aside.
void TakeGroupsOnTheGrid(ColourGrid& grid, const SeatLists& seat, StoneManager& sm, PutInOrder& order,
                         std::uint32_t& runMelds, std::uint32_t& setMelds, SideStones& setLeftovers) {
  LeftoverGrid runLeftovers;
  const std::array<StoneList*, ColourGrid::kColourCount> colours = ColourLists(sm);
  for (std::size_t c = 0; c < colours.size(); ++c) {
    grid.TakeRuns(c, kPasses, *colours[c], sm, [&](std::span<Stone* const> group, const int* numbers) {
      if (group.size() >= 3) {
        runMelds |= FileGroup(seat, group, 1);
        return;
      }
      for (std::size_t i = 0; i < group.size(); ++i) runLeftovers.Add(group[i], numbers[i], static_cast<int>(c));
    });
  }
  sm.istaka.Clear();
  if (runLeftovers.count() == 0) return;
  runLeftovers.TakeSets(kPasses, *seat.runLeftovers, order, [&](std::span<Stone* const> group, int number) {
    if (group.size() >= 3) {
      setMelds |= FileGroup(seat, group, 2);
      return;
    }
    for (Stone* stone : group) setLeftovers.Add(stone, number);
  });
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
  ColourGrid grid;
  ArrangeSeat(plyr, grid, std::nullopt);
}

void PutInOrder::SetPutInOrder1(int plyr, ColourGrid& grid, bool onTheGrid) {
  ArrangeSeat(plyr, grid, onTheGrid);
}

void PutInOrder::ArrangeSeat(int plyr, ColourGrid& grid, std::optional<bool> divided) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    sm.istaka.Clear();
    // A seat outside 2..4 is reported at every group it would take, as
    // AddIt reports it; any other seat's lists are found once.
    std::optional<SeatLists> seat;
    bool onTheGrid = false;
    if (plyr >= 2 && plyr <= 4) {
      seat = ListsOf(sm, plyr);
      onTheGrid = StartsEmpty(*seat) && (divided ? *divided : grid.Take(ColourLists(sm)));
      seat->unique = onTheGrid || FilesEachStoneOnce(sm, *seat);
    }
    const bool unique = seat && seat->unique;
    // The meld lists that run groups and set groups went to, as flags.
    std::uint32_t runMelds = 0;
    std::uint32_t setMelds = 0;
    SideStones setLeftoversAside;
    bool setsOnTheSide = false;
    if (onTheGrid) {
      TakeGroupsOnTheGrid(grid, *seat, sm, *this, runMelds, setMelds, setLeftoversAside);
      setsOnTheSide = true;
    } else {
      // While every stone is filed once, the leftovers of each step wait on
      // the side for the next, which would take them off the table's list
      // again; the list is filled as before once a colour has to be passed
      // stone by stone.
      SideStones runLeftovers;
      bool runsOnTheSide = unique;
      const auto file = [&](std::span<Stone* const> group, const int* numbers) {
        if (runsOnTheSide && group.size() < 3) {
          for (std::size_t i = 0; i < group.size(); ++i) runLeftovers.Add(group[i], numbers[i]);
        } else if (seat) {
          runMelds |= FileGroup(*seat, group, 1);
        } else {
          platform::Guard([&] { FileGroup(ListsOf(sm, plyr), group, 1); });
        }
      };
      for (StoneList* colour : {&sm.redStones, &sm.yellowStones, &sm.blueStones, &sm.blackStones}) {
        // Passes only take stones off the list, which leaves it sorted: one
        // sort serves them all. They leave in the list the stones they did not
        // take, so it need not take the sorted order first.
        NumberedStones sorted;
        if (SortedAside(*colour, sorted)) {
          TakeRuns(sorted, *colour, sm, file);
          continue;
        }
        // The list's own sort may fail, which ends arranging here: the
        // leftovers set aside so far are where they would have been filed.
        if (runsOnTheSide) {
          runsOnTheSide = false;
          AddEachOnce(*seat->runLeftovers, runLeftovers.All(), true);
        }
        colour->StableSort(ByNumber);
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
      if (runsOnTheSide && runLeftovers.count > 0) {
        const std::optional<std::uint32_t> melds = TakeSetsOnTheSide(*seat, runLeftovers, setLeftoversAside, sm, *this);
        setsOnTheSide = melds.has_value();
        if (setsOnTheSide) {
          setMelds = *melds;
        } else {
          AddEachOnce(*seat->runLeftovers, runLeftovers.All(), true);
        }
      }
      if (!setsOnTheSide && !sm.playerMixed(plyr).Empty()) setMelds = SetPutInOrder2(plyr, unique);
    }

    StoneList& setLeftovers = sm.playerMixed1(plyr);
    Numbered<StoneList, 1, kMeldLists>& meldLists = sm.playerRp(plyr);
    std::array<StoneList*, kMeldLists + 1> melds{};
    for (int k = 1; k <= kMeldLists; ++k) melds[static_cast<std::size_t>(k)] = &meldLists[k];
    StoneList& loose = sm.playerIstaka(plyr);
    // A stone that joins a list changes no other list: only the reading of
    // the list it joined is made again. An empty list takes nothing, and the
    // lists the passes filled read as the groups they took; the others are
    // read by the meld judge when first tried (and every time while it is
    // missing, which it reports).
    std::array<MeldReading, kMeldLists + 1> readings{};
    const bool judged = PerControl::perControl != nullptr;
    for (int k = 1; k <= kMeldLists; ++k) {
      const auto at = static_cast<std::size_t>(k);
      if (melds[at]->Empty()) {
        readings[at].kind = MeldReading::Kind::TakesNothing;
      } else if (judged && (runMelds >> k & 1u) != 0) {
        readings[at] = ReadingOfRun(*melds[at]);
      } else if (judged && (setMelds >> k & 1u) != 0) {
        readings[at] = ReadingOfSet(*melds[at]);
      }
    }
    // Most leftovers fit no list: each is tried, in list order, only on the
    // lists whose readings do not refuse it outright. A try may read its
    // list, or change it, and so its reading; no other list's. The tries are
    // inline at both their calls, as a call for each leftover costs about
    // what the lists passed over save.
    OpenLists open;
    for (int k = 1; k <= kMeldLists; ++k) open.Update(k, readings[static_cast<std::size_t>(k)]);
    const auto tryLeftover = [&](std::optional<int> number) __attribute__((always_inline)) {
      bool taken = false;
      for (std::uint32_t lists = open.For(number, go->tag); lists != 0 && !taken; lists &= lists - 1) {
        const int k = std::countr_zero(lists);
        const auto at = static_cast<std::size_t>(k);
        const bool unread = readings[at].kind == MeldReading::Kind::Unread;
        taken = AddStone(*melds[at], go, MeldListNumber(plyr, k), readings[at]);
        if (unread || taken) open.Update(k, readings[at]);
      }
      if (taken) return;
      if (unique) {
        loose.Add(go);
      } else {
        AddOnce(loose, go);
      }
    };
    if (setsOnTheSide) {
      const std::size_t tried = std::min<std::size_t>(setLeftoversAside.count, kPasses);
      for (std::size_t i = 0; i < tried; ++i) {
        go = setLeftoversAside.stones[i];
        tryLeftover(setLeftoversAside.numbers[i]);
      }
      AddEachOnce(setLeftovers, setLeftoversAside.All().subspan(tried), true);
      return;
    }
    // The leftovers tried leave the list's front in one erase at the end.
    int tried = 0;
    for (int pass = 0; pass < kPasses && tried < setLeftovers.Count(); ++pass) {
      go = setLeftovers[tried++];
      tryLeftover(go->name.number());
    }
    setLeftovers.RemoveRange(0, tried);
  });
}

void PutInOrder::SetPutInOrder2(int plyr) { SetPutInOrder2(plyr, false); }

std::uint32_t PutInOrder::SetPutInOrder2(int plyr, bool unique) {
  std::uint32_t setMelds = 0;
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    StoneList& runLeftovers = sm.playerMixed(plyr);
    if (runLeftovers.Empty()) return;
    sm.istaka.Clear();
    // Passes only take stones off the list, which leaves it sorted: one
    // sort serves them all.
    NumberedStones sorted;
    std::array<int, kMostOnTheSide> colours;
    bool onTheSide = SortByNumber(runLeftovers, sorted);
    for (std::size_t i = 0; i < sorted.count && onTheSide; ++i) {
      colours[i] = ColourPlace(sorted.stones[i]->tag);
      onTheSide = colours[i] >= 0;
    }
    if (onTheSide) {
      SeatLists seat = ListsOf(sm, plyr);
      seat.unique = unique;
      TakeSets(sorted, colours, runLeftovers, *this,
               [&](std::span<Stone* const> group, int) { setMelds |= FileGroup(seat, group, 2); });
      return;
    }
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
  return setMelds;
}

void PutInOrder::AddIt(StoneList& lst, int plyr, int p) {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    // What goes nowhere whatever the seat asks for no seat.
    if (lst.Count() < 3 && (lst.Empty() || (p != 1 && p != 2))) return;
    FileGroup(ListsOf(sm, plyr), lst.items(), p);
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
  PerControl& judge = The(PerControl::perControl);
  if (const std::optional<MeldReading> plain = ReadingOfPlain(lst)) {
    // As the okeys' count of a set leaves it on the judge's way.
    if (plain->kind == MeldReading::Kind::Set) cnt = 0;
    return *plain;
  }
  // Only three or four stones can be a set; the judge says no to any other
  // count before it reads a stone.
  bool judged = true;
  const bool set = (lst.Count() == 3 || lst.Count() == 4) && judge.CheckBarrenPer(lst, judged);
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
  // Each stone's number is read once, in list order, so a name that is no
  // number fails at the first such stone, as comparing stone by stone does.
  reading.kind = MeldReading::Kind::Run;
  reading.lowest = lst[0];
  reading.highest = lst[0];
  reading.lowestNumber = StoneNumber(*lst[0]);
  reading.highestNumber = reading.lowestNumber;
  for (Stone* stone : lst) {
    const int number = StoneNumber(*stone);
    if (number < reading.lowestNumber) {
      reading.lowest = stone;
      reading.lowestNumber = number;
    }
    if (number >= reading.highestNumber) {
      reading.highest = stone;
      reading.highestNumber = number;
    }
  }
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
    // The ends by number, and whether the list is a set. Without okeys, and
    // with every stone read as a number, neither meets a failure, and both
    // are found in one walk of the list; only a list with a stone that reads
    // no number needs the sorted copy, whose sort fails where it always did.
    bool set = false;
    if (const std::optional<PlainEnds> ends = PlainEndsOf(lst)) {
      go1 = ends->lowest;
      go2 = ends->highest;
      // The set test is asked without the judge, whose absence still fails
      // the try.
      The(PerControl::perControl);
      set = PlainSet(lst, ends->lowestNumber == ends->highestNumber);
    } else {
      const StoneList sorted = SortedCopy(lst);
      go1 = sorted[0];
      go2 = sorted[sorted.Count() - 1];
      set = The(PerControl::perControl).CheckBarrenPer(sorted);
    }
    if (set) {
      if (lst.Count() != 3) return false;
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
