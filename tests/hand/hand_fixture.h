/*
 * Builds a table scene that can play whole hands and gives tests views over its stones.
 * Construction installs a private preference store, adds the components and runs their pending
 * starts; Deal then begins a hand through that store. PlaceLists, ScratchLists and AllStones
 * collect pointers into the live table, so a test can deal, advance time and then compare where
 * stones lie with the full set.
 */
#pragma once

#include <map>
#include <vector>

#include "hand/distribute_stones.h"
#include "hand/headless_deal.h"
#include "hand/notification_manager.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/human_components.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/hand_cycle_scene.h"
#include "support/table_fixture.h"
#include "table/arranging_components.h"
#include "table/player1.h"

namespace okey::testing {

// The table scene with the hand cycle's components, on a fresh in-memory
// store whose first-run defaults the scene's start has written.
class HandTest : public TableTest {
 protected:
  HandTest() {
    // The store must be in place before StartPending, because the scene's start writes its
    // defaults there.
    platform::PlayerPrefs::Install(&prefs);
    AddArrangingComponents(scene());
    AddHumanComponents(scene());
    AddHandCycle(scene());
    scene().StartPending();
  }
  // Uninstalls the store while prefs still exists: members are destroyed after this body, and the
  // base fixture after them.
  ~HandTest() override { platform::PlayerPrefs::Install(nullptr); }

  StartTheGame& controller() { return *StartTheGame::startTheGame; }
  DistributeStones& presentation() { return *DistributeStones::distributeStones; }
  NotificationManager& toast() { return *NotificationManager::notificationManager; }

  void Deal(int dealer, int mode) {
    // The mode travels only through the store, so it has to be written before the hand starts.
    platform::PlayerPrefs::SetInt("gameMode", mode);
    StartHandWithDealer(dealer);
  }

  // Every list that says where a stone is, by the name of its field.
  std::vector<std::pair<std::string, const StoneList*>> PlaceLists() {
    // The indicator stone is held outside these lists, so a full count has to add it separately.
    StoneManager& t = table();
    std::vector<std::pair<std::string, const StoneList*>> lists = {
        {"stones", &t.stones},
        {"player1istaka", &t.player1istaka},
        {"player1istakaTop", &t.player1istakaTop},
        {"player1istakaBottom", &t.player1istakaBottom},
        {"player1Discarded", &t.player1Discarded}};
    for (int seat = 2; seat <= 4; ++seat) {
      const std::string s = std::to_string(seat);
      lists.push_back({"player" + s + "istaka", &t.playerIstaka(seat)});
      lists.push_back({"player" + s + "Discarded", &t.playerDiscarded(seat)});
      // Meld lists are numbered from 1, so seat 2 yields "p2rp1" to "p2rp7".
      for (int k = 1; k <= 7; ++k) lists.push_back({"p" + s + "rp" + std::to_string(k), &t.playerRp(seat)[k]});
    }
    for (int n = 1; n <= 24; ++n) {
      lists.push_back({"openPerLst" + std::to_string(n), &t.openPerLst[n]});
      lists.push_back({"openTwinPerLst" + std::to_string(n), &t.openTwinPerLst[n]});
    }
    return lists;
  }

  // Working lists of the deal and of arranging, empty once a deal is done.
  std::vector<const StoneList*> ScratchLists() {
    StoneManager& t = table();
    std::vector<const StoneList*> lists = {&t.fakeok,     &t.red1,        &t.red2,      &t.yellow1,     &t.yellow2,
                                           &t.blue1,      &t.blue2,       &t.black1,    &t.black2,      &t.lst1,
                                           &t.okStones,   &t.redStones,   &t.yellowStones, &t.blueStones,
                                           &t.blackStones, &t.istaka};
    for (const StoneList& list : t.rp) lists.push_back(&list);
    for (const StoneList& list : t.barrenPer) lists.push_back(&list);
    return lists;
  }

  // Reads the default lists rather than the working ones, which a deal empties, so the result does
  // not depend on where stones lie.
  std::vector<Stone*> AllStones() {
    StoneManager& t = table();
    std::vector<Stone*> all;
    for (const StoneList* list : {&t.defaultRed1, &t.defaultRed2, &t.defaultYellow1, &t.defaultYellow2,
                                  &t.defaultBlue1, &t.defaultBlue2, &t.defaultBlack1, &t.defaultBlack2,
                                  &t.defaultFakeok}) {
      for (Stone* stone : *list) all.push_back(stone);
    }
    return all;
  }

  // Installed by address, so it must outlive its use by PlayerPrefs.
  platform::MemoryPreferences prefs;
};

}  // namespace okey::testing
