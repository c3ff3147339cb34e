#include "hand/add_ok_stone.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

bool StandsForOkey(const Stone& stone, int number, std::string_view colour) {
  return stone.tag == colour && StoneNumber(stone) == number;
}

// `number` in decimal, as std::to_string spells it, in `digits`.
std::string_view Written(int number, std::array<char, 12>& digits) {
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// Every stone in play but the indicator and the fake okeys lies in these
// lists, walked in this order when the okey's copies are looked for: the
// pile, the human's hand, the computer seats' ready-made melds (their first
// two meld lists), then their loose stones. The lists are named, not found
// by seat: the look-ups would cost about as much as the walk of the few
// stones in most of them.
std::array<const StoneList*, 11> Census(const StoneManager& t) {
  return {&t.stones,   &t.player1istaka, &t.p2rp[1],       &t.p2rp[2],       &t.p3rp[1],      &t.p3rp[2],
          &t.p4rp[1], &t.p4rp[2],       &t.player2istaka, &t.player3istaka, &t.player4istaka};
}

}  // namespace

void AddOkStone::AddIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    cnt = 0;
    name1 = 0;
    name2 = 0;
    name3 = 0;
    tag1.clear();
    if (table.indicatorStone == nullptr) return;
    name3 = StoneNumber(*table.indicatorStone);
    tag1 = table.indicatorStone->tag;
    name1 = name3 == 13 ? 1 : name3 + 1;
    // The okey's number as its copies' values and the fake okeys show it,
    // written once without a string of its own.
    std::array<char, 12> digits;
    const std::string_view okeyNumber = Written(name1, digits);
    MarkBothOkeys(okeyNumber);
    if (table.fakeok.Count() < 2) return;
    for (Stone* fake : table.fakeok) {
      fake->tag = tag1;
      fake->name = okeyNumber;
    }
    table.stones.Add(table.fakeok[0]);
    table.stones.Add(table.fakeok[1]);
    table.fakeok.Clear();
  });
}

// What two rounds of marking the first stone that stands for the okey do,
// in one look at the census, walked where its stones lie. The first
// round's stone loses its colour tag, so the second round finds the first
// other stone that stands for it: a stone listed twice is passed over
// whole. Only an okey whose colour is "Ok" itself keeps its first stone
// found, and that stone is marked twice.
void AddOkStone::MarkBothOkeys(std::string_view okeyNumber) {
  StoneManager& table = The(StoneManager::stoneManager);
  cnt = 0;
  Stone* first = nullptr;
  Stone* second = nullptr;
  int entriesOfFirst = 0;
  // Read once: the census is walked with nothing in it that renames.
  const std::string_view colour = tag1;
  const int number = name1;
  for (const StoneList* list : Census(table)) {
    for (Stone* stone : *list) {
      if (!StandsForOkey(*stone, number, colour)) continue;
      ++cnt;
      if (first == nullptr) first = stone;
      if (stone == first) {
        ++entriesOfFirst;
      } else if (second == nullptr) {
        second = stone;
      }
    }
  }
  if (first == nullptr) return;
  MarkOkey(*first, okeyNumber);
  if (tag1 == kOk) {
    MarkOkey(*first, okeyNumber);
    return;
  }
  // The second round's count: the first stone no longer stands for it.
  cnt -= entriesOfFirst;
  if (second != nullptr) MarkOkey(*second, okeyNumber);
}

void AddOkStone::MarkOkey(Stone& stone, std::string_view okeyNumber) {
  stone.tag = kOk;
  Stone& value = ValueChild(stone);
  value.name = okeyNumber;
  value.tag = tag1;
}

}  // namespace okey
