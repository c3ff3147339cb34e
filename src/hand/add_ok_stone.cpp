#include "hand/add_ok_stone.h"

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "table/stone_manager.h"

namespace okey {
namespace {

bool StandsForOkey(const Stone& stone, int number, const std::string& colour) {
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
    // The first copy loses its colour tag, so the second round finds the other.
    MarkOneOkey();
    MarkOneOkey();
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

void AddOkStone::MarkOneOkey() {
  StoneManager& table = The(StoneManager::stoneManager);
  cnt = 0;
  Stone* first = nullptr;
  for (Stone* stone : table.lst1) {
    if (!StandsForOkey(*stone, name1, tag1)) continue;
    if (first == nullptr) first = stone;
    ++cnt;
  }
  if (first == nullptr) return;
  first->tag = kOk;
  Stone& value = ValueChild(*first);
  value.name = std::to_string(name1);
  value.tag = tag1;
}

}  // namespace okey
