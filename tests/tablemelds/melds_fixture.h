#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "computer/computer_player.h"
#include "hand/notification_manager.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "human/human_components.h"
#include "platform/core/parse.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/table_fixture.h"
#include "table/stone_moves.h"
#include "tablemelds/add_manually.h"
#include "tablemelds/add_open_per_list.h"
#include "tablemelds/meld_grid.h"
#include "tablemelds/open_melds_scene.h"
#include "tablemelds/row_slots.h"
#include "ui/button_control.h"

namespace okey::testing {

// The table scene with the open melds, the three computer seats, the
// human's input and buttons, the toast and the turn state (without the
// match flow, which would open its panels), on a freshly reset table with
// the human to move.
class MeldsTest : public TableTest {
 protected:
  MeldsTest() {
    platform::PlayerPrefs::Install(&prefs);
    turnState.Awake();
    seatState.Awake();
    AddToast();
    AddHumanComponents(scene());
    AddOpenMelds(scene());
    AddComputerSeats(scene());
    AddTakeBackButton();
    scene().StartPending();
    hand().arrowLeft = &scene().CreateObject("arrowLeft");
    hand().arrowRight = &scene().CreateObject("arrowRight");
    ResetTable();
    ParkArrows();
    StartTheGame::startTheGame->order = 1;
  }
  ~MeldsTest() override {
    turnState.OnDestroy();
    seatState.OnDestroy();
    platform::PlayerPrefs::Install(nullptr);
  }

  AddOpenPerList& grid() { return *AddOpenPerList::addOpenPerList; }
  AddManually& layOff() { return *AddManually::addManually; }
  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  ButtonClick3D& buttons() { return *ButtonClick3D::buttonClick3D; }
  ButtonControl& buttonControl() { return *ButtonControl::buttonControl; }

  // The stone of that colour and number (copy 1 or 2), taken out of the
  // colour pool the reset left it in.
  Stone& Take(const std::string& colour, int number, int copy = 1) {
    StoneList& pool = Pool(colour, copy);
    for (Stone* stone : pool) {
      if (stone->name == std::to_string(number)) {
        pool.Remove(stone);
        stone->transform().SetEulerAngles({0, 0, 0});
        return *stone;
      }
    }
    ADD_FAILURE() << colour << " " << number << " copy " << copy << " is not in its pool";
    return *pool[0];
  }

  // One of the two okey copies (taken from the second copies of Black 13
  // and Black 12, so no test meld needs them) standing for number/colour.
  Stone& Okey(int number, const std::string& colour, int which = 1) {
    Stone& okey = Take(kBlack, which == 1 ? 13 : 12, 2);
    okey.tag = kOk;
    okey.name = std::to_string(number);
    ValueChild(okey).name = std::to_string(number);
    ValueChild(okey).tag = colour;
    return okey;
  }

  StoneList Meld(std::initializer_list<Stone*> stones) { return StoneList(stones); }

  // Lays a meld through the grid and lets it come to rest.
  void Open(const StoneList& meld, bool runOrSet = true) {
    ASSERT_TRUE(grid().AddIt(meld, runOrSet));
    Settle();
  }

  // The rack slot at whole x, or at x rounded as the finger's pick-up
  // rounds it.
  platform::GameObject& RackSlotAt(float x, bool top = true) {
    const float slotX = platform::RoundHalfEven(x);
    for (platform::GameObject* slot : top ? slots().wpTopList : slots().wpBottomList) {
      if (slot->transform().position().x == slotX) return *slot;
    }
    ADD_FAILURE() << "no rack slot at " << x;
    return *slots().wpTopList[0];
  }

  // A stone lying on the human's rack at whole x.
  void OnRack(Stone& stone, float x, bool top = true) {
    (top ? table().player1istakaTop : table().player1istakaBottom).Add(&stone);
    platform::GameObject& slot = RackSlotAt(x, top);
    slot.tag = kFull;
    stone.transform().SetPosition(slot.transform().position());
  }

  // What the human's pick-up does: the stone's slot is freed and the stone
  // is lifted off it.
  void PickUp(Stone& stone, float pickedAtX) {
    const bool top = table().player1istakaTop.Contains(&stone);
    platform::GameObject* slot = &RackSlotAt(pickedAtX, top);
    slot->tag = kEmpty;
    hand().touchGo = &stone;
    hand().wpGo = slot;
    hand().chanceTag = true;
    hand().touchPosX = pickedAtX;
    const platform::Vector3 at = stone.transform().position();
    hand().touchPosY = at.y;
    hand().touchPosZ = at.z;
    KillStoneMove(stone);
    stone.transform().SetPosition({pickedAtX, at.y + 3.0f, at.z - 0.4f});
  }

  void Settle() { runner.FastForward(3.0); }

  // Every list that says where a stone is, the pools the reset fills
  // included.
  std::vector<const StoneList*> PlaceLists() {
    StoneManager& t = table();
    std::vector<const StoneList*> lists = {&t.stones, &t.fakeok, &t.red1, &t.red2, &t.yellow1, &t.yellow2, &t.blue1,
                                           &t.blue2, &t.black1, &t.black2, &t.player1istakaTop,
                                           &t.player1istakaBottom, &t.player1Discarded};
    for (int seat = 2; seat <= 4; ++seat) {
      lists.push_back(&t.playerIstaka(seat));
      lists.push_back(&t.playerDiscarded(seat));
      for (const StoneList& meld : t.playerRp(seat)) lists.push_back(&meld);
    }
    for (const StoneList& meld : t.openPerLst) lists.push_back(&meld);
    for (const StoneList& pair : t.openTwinPerLst) lists.push_back(&pair);
    return lists;
  }

  std::vector<Stone*> AllStones() {
    std::vector<Stone*> all;
    StoneManager& t = table();
    for (const StoneList* list : {&t.defaultRed1, &t.defaultRed2, &t.defaultYellow1, &t.defaultYellow2,
                                  &t.defaultBlue1, &t.defaultBlue2, &t.defaultBlack1, &t.defaultBlack2,
                                  &t.defaultFakeok}) {
      for (Stone* stone : *list) all.push_back(stone);
    }
    return all;
  }

  // The table at rest after a lay-off or swap: every stone in exactly one
  // place, every open meld a valid meld (also by what its okeys stand for)
  // whose row has one "Full" slot per stone and each of its stones face up
  // on its own slot, every pair on its column, and every rack stone on a
  // "Full" slot of its row.
  void ExpectTableAtRest() {
    EXPECT_TRUE(NothingFailed()) << errors.reports.front();
    for (Stone* stone : AllStones()) {
      int places = 0;
      for (const StoneList* list : PlaceLists()) places += static_cast<int>(std::count(list->begin(), list->end(), stone));
      EXPECT_EQ(places, 1) << stone->tag << " " << stone->name << " (id " << stone->id() << ")";
    }
    for (int n = 1; n <= 24; ++n) {
      const StoneList& meld = table().openPerLst[n];
      if (meld.Empty()) continue;
      const SlotList& row = slots().wpRow[n];
      EXPECT_TRUE(judge().ControlIt(meld)) << "meld " << n;
      EXPECT_EQ(CountFull(row), meld.Count()) << "meld " << n;
      std::set<const platform::GameObject*> taken;
      for (Stone* stone : meld) {
        const platform::GameObject* slot = SlotUnder(*stone, row);
        ASSERT_NE(slot, nullptr) << "meld " << n << ": " << stone->name << " lies on no slot of its row";
        EXPECT_EQ(slot->tag, kFull) << "meld " << n;
        EXPECT_TRUE(taken.insert(slot).second) << "meld " << n << ": two stones on slot " << slot->name;
        EXPECT_EQ(stone->transform().eulerAngles(), platform::Vector3{}) << "meld " << n;
        EXPECT_EQ(stone->transform().localScale(), platform::Vector3::One()) << "meld " << n;
        if (IsRunByFace(meld)) {
          EXPECT_EQ(slot->name, stone->name) << "meld " << n;
        }
      }
      EXPECT_TRUE(StandsForAMeld(meld)) << "meld " << n << ":" << Shown(meld);
    }
    for (int k = 1; k <= 24; ++k) ExpectPairAtRest(k);
    ExpectRackAtRest(table().player1istakaTop, slots().wpTopList);
    ExpectRackAtRest(table().player1istakaBottom, slots().wpBottomList);
  }

  // What a stone stands for: itself, or for an okey its value child.
  static std::pair<int, std::string> Face(const Stone& stone) {
    if (!IsOkey(stone)) return {StoneNumber(stone), stone.tag};
    const Stone& value = ValueChild(const_cast<Stone&>(stone));
    return {platform::ParseInt(value.name), value.tag};
  }
  static std::string Describe(const Stone& stone) {
    const auto [number, colour] = Face(stone);
    return (IsOkey(stone) ? "ok:" : "") + colour + std::to_string(number);
  }
  static std::string Shown(const StoneList& meld) {
    std::string shown;
    for (const Stone* stone : meld) shown += " " + Describe(*stone);
    return shown;
  }
  static bool IsRunByFace(const StoneList& meld) {
    return std::any_of(meld.begin(), meld.end(), [&](const Stone* s) { return Face(*s).first != Face(*meld[0]).first; });
  }
  // Stricter than the judge, which takes any okey for any stone: a run in
  // order of one colour or a set of distinct colours by what each stone
  // stands for, every okey named after the number it stands for.
  static bool StandsForAMeld(const StoneList& meld) {
    if (meld.Count() < 3) return false;
    std::set<std::string> colours;
    std::set<int> numbers;
    for (const Stone* stone : meld) {
      const auto [number, colour] = Face(*stone);
      if (IsOkey(*stone) && stone->name != std::to_string(number)) return false;
      colours.insert(colour);
      numbers.insert(number);
    }
    if (numbers.size() == 1) return meld.Count() <= 4 && colours.size() == static_cast<std::size_t>(meld.Count());
    if (colours.size() != 1) return false;
    for (int i = 0; i < meld.Count(); ++i) {
      if (Face(*meld[i]).first != Face(*meld[0]).first + i) return false;
    }
    return true;
  }

  static const platform::GameObject* SlotUnder(const Stone& stone, const SlotList& row) {
    for (const platform::GameObject* slot : row) {
      if (slot->transform().position() == stone.transform().position()) return slot;
    }
    return nullptr;
  }

  platform::MemoryPreferences prefs;
  StartTheGame turnState;
  StartPlayer seatState;

 private:
  void AddToast() {
    auto& toast = scene().CreateObject("NotificationManager").AddComponent<NotificationManager>();
    toast.notificationPnl = &scene().CreateObject("notificationPnl");
    toast.notificationPnl->AddComponent<platform::RectTransform>();
    toast.notificationTxt = &scene().CreateObject("notificationTxt").AddComponent<platform::Text>();
  }

  StoneList& Pool(const std::string& colour, int copy) {
    StoneManager& t = table();
    if (colour == kRed) return copy == 1 ? t.red1 : t.red2;
    if (colour == kYellow) return copy == 1 ? t.yellow1 : t.yellow2;
    if (colour == kBlue) return copy == 1 ? t.blue1 : t.blue2;
    return copy == 1 ? t.black1 : t.black2;
  }

  // Both stones of an open pair on the two slots of its column.
  void ExpectPairAtRest(int k) {
    const StoneList& pair = table().openTwinPerLst[k];
    if (pair.Empty()) return;
    const SlotList& column = meld_grid::PairColumn(slots(), k);
    EXPECT_EQ(pair.Count(), 2) << "pair " << k;
    EXPECT_EQ(CountFull(column), 2) << "pair " << k;
    std::set<const platform::GameObject*> taken;
    for (const Stone* stone : pair) {
      const platform::GameObject* slot = SlotUnder(*stone, column);
      ASSERT_NE(slot, nullptr) << "pair " << k << ": " << Describe(*stone) << " lies on no slot of its column";
      EXPECT_TRUE(taken.insert(slot).second) << "pair " << k << ": two stones on one slot";
    }
  }

  void ExpectRackAtRest(const StoneList& rackRow, const SlotList& rackSlots) {
    EXPECT_EQ(CountFull(rackSlots), rackRow.Count());
    for (const Stone* stone : rackRow) {
      const platform::GameObject* slot = SlotUnder(*stone, rackSlots);
      ASSERT_NE(slot, nullptr) << stone->name << " lies on no rack slot";
      EXPECT_EQ(slot->tag, kFull);
    }
  }

  void ParkArrows() {
    hand().arrowLeft->transform().SetPosition({-19.0f, 2.5f, 12.0f});
    hand().arrowRight->transform().SetPosition({19.0f, 2.5f, 12.0f});
    hand().arrowLeft->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    hand().arrowRight->transform().SetLocalScale({1.5f, 1.5f, 1.0f});
  }

  void AddTakeBackButton() {
    auto& control = scene().CreateObject("ButtonControl").AddComponent<ButtonControl>();
    control.takeBackBtn = &scene().CreateObject("takeBackBtn");
    control.takeBackBtnAnim = control.takeBackBtn;
    control.takeBackBtn->AddComponent<platform::RectTransform>();
    control.takeBackBtn->SetActive(false);
  }
};

}  // namespace okey::testing
