#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "hand/match_fixture.h"
#include "hand/notification_manager.h"
#include "hand/texts.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/hand_touches.h"
#include "platform/core/touch_script.h"
#include "table/player1.h"
#include "tablemelds/add_open_per_list.h"
#include "table/set_discarded1.h"
#include "table/stone_moves.h"
#include "table/way_points.h"

namespace okey::testing {

// A match of the game scene begun and dealt, the human to play first (a new
// match deals from seat 4), with the human's moves played as touches.
// The computer seats' turns are stood in for by `SeatFourHandsOver`.
class HumanTurnTest : public MatchTest {
 protected:
  using Scene = platform::Scene;

  HumanTurnTest() {
    Begin();
    StartMatch(50);
    EXPECT_TRUE(WaitForPlay());
    // `SeatFourHandsOver` plays the computer seats' part.
    for (int seat = 2; seat <= 4; ++seat) ComputerPlayer::Seat(seat).enabled = false;
    Settle();
  }

  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  WayPoints& slots() { return *WayPoints::wayPoints; }
  ButtonClick3D& buttons() { return *ButtonClick3D::buttonClick3D; }

  // Until every flight and the rack's layout are over.
  void Settle() {
    runner.RunUntil([] { return !Player1::player1->layoutPending(); }, 30.0);
    runner.FastForward(1.0);
  }

  int RackCount() { return table().player1istakaTop.Count() + table().player1istakaBottom.Count(); }

  // The stone on a rack slot, or none.
  Stone* OnSlot(RackRow row, int slot) {
    const StoneList& list = row == RackRow::Top ? table().player1istakaTop : table().player1istakaBottom;
    const float x = HandTouches::RackSlot(row, slot).x;
    for (Stone* stone : list) {
      if (stone->transform().position().x == x) return stone;
    }
    return nullptr;
  }

  int FreeSlot(RackRow row) {
    for (int slot = 0; slot < 19; ++slot) {
      if (!OnSlot(row, slot)) return slot;
    }
    return -1;
  }

  int SlotOf(const Stone& stone) {
    for (RackRow row : {RackRow::Top, RackRow::Bottom}) {
      for (int slot = 0; slot < 19; ++slot) {
        if (OnSlot(row, slot) == &stone) return slot;
      }
    }
    return -1;
  }

  Stone* PileTop() { return table().stones.Empty() ? nullptr : table().stones[0]; }

  // What seat 4 does when it hands the turn to the human: a discard from
  // its rack onto its pile, the pile's next stone brought forward, the
  // covers off (the left one only while the human has not opened).
  Stone* SeatFourHandsOver(Stone* discard = nullptr) {
    StoneManager& t = table();
    if (!discard) discard = t.player4istaka[0];
    t.player4istaka.Remove(discard);
    t.player4Discarded.Add(discard);
    discard->transform().SetLocalScale(platform::Vector3::One());
    discard->transform().SetEulerAngles({0, 0, 0});
    discard->transform().SetPosition(hand().wpDiscardedP4->transform().position());
    SetDiscarded1::setDiscarded1->SetIt(t.player4Discarded);
    platform::Vector3 top = t.stones[0]->transform().position();
    top.z = -0.2f;
    t.stones[0]->transform().SetPosition(top);
    match().order = 1;
    hand().stonesOn->SetActive(false);
    if (!seats().openHandP[1]) hand().discardedP4On->SetActive(false);
    return discard;
  }

  // Each of the 106 stones in exactly one place; every rack slot "Full"
  // exactly when one stone of its row lies on it, and no rack stone off
  // its slots.
  void ExpectConsistent(const std::string& where) {
    SCOPED_TRACE(where);
    StoneManager& t = table();
    std::map<const Stone*, std::string> places;
    std::map<const Stone*, int> counts;
    const auto note = [&](const Stone* stone, const std::string& place) {
      ++counts[stone];
      places[stone] += (places[stone].empty() ? "" : ", ") + place;
    };
    if (t.indicatorStone) note(t.indicatorStone, "indicator");
    std::vector<std::pair<std::string, const StoneList*>> lists = {{"pile", &t.stones},
                                                                   {"player1istaka", &t.player1istaka},
                                                                   {"top row", &t.player1istakaTop},
                                                                   {"bottom row", &t.player1istakaBottom},
                                                                   {"player1Discarded", &t.player1Discarded}};
    for (int seat = 2; seat <= 4; ++seat) {
      const std::string n = std::to_string(seat);
      lists.push_back({"player" + n + "istaka", &t.playerIstaka(seat)});
      lists.push_back({"player" + n + "Discarded", &t.playerDiscarded(seat)});
      for (int k = 1; k <= 7; ++k) lists.push_back({"p" + n + "rp" + std::to_string(k), &t.playerRp(seat)[k]});
    }
    for (int n = 1; n <= 24; ++n) {
      lists.push_back({"openPerLst" + std::to_string(n), &t.openPerLst[n]});
      lists.push_back({"openTwinPerLst" + std::to_string(n), &t.openTwinPerLst[n]});
    }
    for (const auto& [name, list] : lists) {
      for (const Stone* stone : *list) note(stone, name);
    }
    EXPECT_EQ(counts.size(), 106u);
    for (const auto& [stone, count] : counts) {
      EXPECT_EQ(count, 1) << stone->tag << " " << stone->name << " in " << places[stone];
    }
    for (RackRow row : {RackRow::Top, RackRow::Bottom}) {
      const StoneList& list = row == RackRow::Top ? t.player1istakaTop : t.player1istakaBottom;
      const SlotList& rowSlots = row == RackRow::Top ? slots().wpTopList : slots().wpBottomList;
      int onSlots = 0;
      for (const platform::GameObject* slot : rowSlots) {
        int here = 0;
        for (const Stone* stone : list) {
          if (stone->transform().position().x == slot->transform().position().x) ++here;
        }
        onSlots += here;
        EXPECT_LE(here, 1) << "two stones on slot " << slot->transform().position().x;
        EXPECT_EQ(slot->tag, here == 1 ? kFull : kEmpty) << "slot " << slot->transform().position().x;
      }
      EXPECT_EQ(onSlots, list.Count()) << "a rack stone lies off its slots";
    }
  }

  // The text of message `number` as the toast composes it.
  static std::string MessageText(int number, const std::string& embedded = "") {
    const NumberedMessage* message = FindMessage(CurrentTexts(), number);
    if (!message) return "";
    return std::string(message->before) + (message->embed == Embed::CallerText ? embedded : "") +
           std::string(message->after);
  }

  // The last toast composed since the last call; "" for none.
  std::string Raised() {
    NotificationManager& toast = *NotificationManager::notificationManager;
    return std::exchange(toast.tx, "");
  }

  // A stone of that colour and number from the computer seats' racks and
  // meld lists or deep in the pile, taken out of its list.
  Stone* TakeFromOthers(const std::string& colour, int number) {
    StoneManager& t = table();
    std::vector<StoneList*> lists;
    for (int seat = 2; seat <= 4; ++seat) {
      lists.push_back(&t.playerIstaka(seat));
      for (StoneList& meld : t.playerRp(seat)) lists.push_back(&meld);
    }
    for (StoneList* list : lists) {
      for (Stone* stone : *list) {
        if (stone->tag == colour && stone->name == std::to_string(number)) {
          list->Remove(stone);
          return stone;
        }
      }
    }
    for (int i = 1; i < t.stones.Count(); ++i) {
      Stone* stone = t.stones[i];
      if (stone->tag == colour && stone->name == std::to_string(number)) {
        t.stones.Remove(stone);
        return stone;
      }
    }
    ADD_FAILURE() << "no " << colour << " " << number << " outside the human's rack";
    return nullptr;
  }

  // Leaves only `keep` on the rack: the other rack stones go to seat 2's
  // rack, hidden at its seat, and their slots are freed.
  void KeepOnRack(const StoneList& keep) {
    StoneManager& t = table();
    for (StoneList* row : {&t.player1istakaTop, &t.player1istakaBottom}) {
      const SlotList& rowSlots = row == &t.player1istakaTop ? slots().wpTopList : slots().wpBottomList;
      for (Stone* stone : StoneList(*row)) {
        if (keep.Contains(stone)) continue;
        for (platform::GameObject* slot : rowSlots) {
          if (slot->transform().position().x == stone->transform().position().x) slot->tag = kEmpty;
        }
        row->Remove(stone);
        t.player2istaka.Add(stone);
        stone->transform().SetLocalScale(platform::Vector3::Zero());
        stone->transform().SetPosition(scene().Find("player2Pos")->transform().position());
      }
    }
  }

  // Puts `stone` on the upper row's slot `slot` (it must be free), taking
  // it from wherever it is not listed.
  void PutOnRack(Stone* stone, int slot) {
    platform::GameObject& place = *slots().wpTopList[slot];
    place.tag = kFull;
    stone->transform().SetLocalScale(platform::Vector3::One());
    stone->transform().SetEulerAngles({0, 0, 0});
    stone->transform().SetPosition(place.transform().position());
    table().player1istakaTop.Add(stone);
  }

  // The pile's next stone becomes `stone` (before seat 4 hands over).
  void OnPileTop(Stone* stone) {
    Stone* below = table().stones[0];
    platform::Vector3 at = below->transform().position();
    at.z = 0;
    below->transform().SetPosition(at);
    table().stones.Insert(0, stone);
    stone->transform().SetLocalScale(platform::Vector3::One());
    stone->transform().SetPosition(at);
  }

  // An open run or set laid by another seat, from stones of the others.
  void OpenMeld(const std::vector<std::pair<std::string, int>>& stones, int seat = 2) {
    StoneList meld;
    for (const auto& [colour, number] : stones) meld.Add(TakeFromOthers(colour, number));
    ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true));
    seats().openHandP[seat] = true;
  }

  void HumanHasOpened() {
    seats().openHandP[1] = true;
    buttons().seriOrTwin = 2;
  }

  Scene& scene() { return *engine.activeScene(); }

  platform::TouchScript script{[this] { runner.Step(1); }};
  HandTouches touches{script};
};

}  // namespace okey::testing
