#include "table/stone_manager_reset.h"

#include <string>
#include <utility>

#include "hand/scene_instance.h"
#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/transform.h"
#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr platform::Vector3 kFaceDown{0.0f, 180.0f, 0.0f};
constexpr const char* kPlainValueName = "101";

}  // namespace

void StoneManagerReset::ResetIt() {
  platform::Guard([&] {
    StoneManager& table = The(StoneManager::stoneManager);
    table.wpGo = nullptr;
    table.go = nullptr;
    table.name1 = 0;
    table.cnt = 0;
    table.tag1.clear();
    table.goEmptyCnt = 0;

    WayPoints& slots = The(WayPoints::wayPoints);
    table.topRowLeft = slots.wpTopList[0]->transform().position().x;
    table.bottomRowLeft = slots.wpBottomList[0]->transform().position().x;
    table.indicatorStone = nullptr;

    ClearLists();
    The(table.stonesOn).SetActive(true);
    The(table.discardedP4On).SetActive(true);
    ClearMeldLists();

    const platform::Vector3 pile = The(table.wpStones).transform().position();
    x = pile.x;
    y = pile.y;
    z = pile.z;

    for (Stone* fake : table.defaultFakeok) {
      RestoreStone(*fake, kFakeOk, kFakeOk, pile);
      table.fakeok.Add(fake);
    }
    const std::pair<StoneList*, StoneList*> pools[] = {
        {&table.defaultRed1, &table.red1},       {&table.defaultRed2, &table.red2},
        {&table.defaultYellow1, &table.yellow1}, {&table.defaultYellow2, &table.yellow2},
        {&table.defaultBlue1, &table.blue1},     {&table.defaultBlue2, &table.blue2},
        {&table.defaultBlack1, &table.black1},   {&table.defaultBlack2, &table.black2}};
    const char* colours[] = {kRed, kRed, kYellow, kYellow, kBlue, kBlue, kBlack, kBlack};
    for (std::size_t p = 0; p < std::size(pools); ++p) {
      StoneList& defaults = *pools[p].first;
      for (int i = 0; i < defaults.Count(); ++i) {
        // The number comes from the place in the list, so a joker that was
        // renamed on the table gets its own number back.
        name1 = i + 1;
        RestoreStone(*defaults[i], std::to_string(name1).c_str(), colours[p], pile);
        pools[p].second->Add(defaults[i]);
      }
    }
  });
}

void StoneManagerReset::ClearLists() {
  StoneManager& t = The(StoneManager::stoneManager);
  for (StoneList* list : {&t.stones,
                          &t.fakeok,
                          &t.red1,
                          &t.red2,
                          &t.yellow1,
                          &t.yellow2,
                          &t.blue1,
                          &t.blue2,
                          &t.black1,
                          &t.black2,
                          &t.istaka,
                          &t.redStones,
                          &t.yellowStones,
                          &t.blueStones,
                          &t.blackStones,
                          &t.okStones,
                          &t.mixed1,
                          &t.player1istaka,
                          &t.player1istakaTop,
                          &t.player1istakaBottom,
                          &t.player1Discarded,
                          &t.player1Mixed}) {
    list->Clear();
  }
  for (int seat = 2; seat <= 4; ++seat) {
    t.playerIstaka(seat).Clear();
    t.playerDiscarded(seat).Clear();
    t.playerMixed(seat).Clear();
    t.playerMixed1(seat).Clear();
  }
  for (StoneList& list : t.barrenPer) list.Clear();
  for (StoneList& list : t.openPerLst) list.Clear();
  for (StoneList& list : t.openTwinPerLst) list.Clear();
}

void StoneManagerReset::ClearMeldLists() {
  StoneManager& t = The(StoneManager::stoneManager);
  for (StoneList& list : t.rp) list.Clear();
  t.rpLst.Clear();
  for (int seat = 2; seat <= 4; ++seat) {
    for (StoneList& list : t.playerRp(seat)) list.Clear();
  }
}

void StoneManagerReset::RestoreStone(platform::GameObject& stone, const char* name, const char* tag,
                                     const platform::Vector3& pile) {
  platform::GameObject& value = ValueChild(stone);
  value.name = kPlainValueName;
  value.tag = kUntagged;
  value.SetActive(true);
  HighlightChild(stone).SetActive(false);
  stone.transform().SetEulerAngles(kFaceDown);
  stone.transform().SetPosition(pile);
  stone.transform().SetLocalScale(platform::Vector3::One());
  stone.tag = tag;
  stone.name = name;
}

}  // namespace okey
