#include "hand/add_ok_stone.h"

#include <string_view>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

bool StandsForOkey(const Stone& stone, int number, std::string_view colour) {
  return stone.tag == colour && StoneNumber(stone) == number;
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
    MarkBothOkeys();
    if (table.fakeok.Count() < 2) return;
    const std::string okeyNumber = name3 == 13 ? "1" : std::to_string(name3 + 1);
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
// in one look at the census. The first round's stone loses its colour tag,
// so the second round finds the first other stone that stands for it: a
// stone listed twice is passed over whole. Only an okey whose colour is
// "Ok" itself keeps its first stone found, and that stone is marked twice.
void AddOkStone::MarkBothOkeys() {
  StoneManager& table = The(StoneManager::stoneManager);
  cnt = 0;
  Stone* first = nullptr;
  Stone* second = nullptr;
  int entriesOfFirst = 0;
  // Read once: the census is walked with nothing in it that renames.
  const std::string_view colour = tag1;
  const int number = name1;
  for (Stone* stone : table.lst1) {
    if (!StandsForOkey(*stone, number, colour)) continue;
    ++cnt;
    if (first == nullptr) first = stone;
    if (stone == first) {
      ++entriesOfFirst;
    } else if (second == nullptr) {
      second = stone;
    }
  }
  if (first == nullptr) return;
  MarkOkey(*first);
  if (tag1 == kOk) {
    MarkOkey(*first);
    return;
  }
  // The second round's count: the first stone no longer stands for it.
  cnt -= entriesOfFirst;
  if (second != nullptr) MarkOkey(*second);
}

void AddOkStone::MarkOkey(Stone& stone) {
  stone.tag = kOk;
  Stone& value = ValueChild(stone);
  value.name = std::to_string(name1);
  value.tag = tag1;
}

}  // namespace okey
