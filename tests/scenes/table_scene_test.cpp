/*
 * Checks the table scene as the fixture builds it and the JSON document that TableStateJson makes
 * from it. The scene tests read the default lists, the slots and the named objects directly. The
 * document tests call ResetTable first, because they need the colour pools and fakeok filled, then
 * change lists or fields and dump the state to see what shows. Stone identity links both halves:
 * 104 coloured stones and 2 fakes make 106, with ids from 0 to 105.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/camera.h"
#include "scenes/table_layout.h"
#include "scenes/table_state_json.h"
#include "support/table_fixture.h"

namespace okey {
namespace {

using platform::GameObject;

class TableSceneTest : public testing::TableTest {};

TEST_F(TableSceneTest, HoldsTheStonesInTheirDefaultLists) {
  StoneManager& t = table();
  // Order matters here: two neighbouring lists share a colour, and the loop takes the expected tag
  // from kColours[list / 2]. List 5, defaultBlue2, gives index 2.
  const StoneList* defaults[] = {&t.defaultRed1,  &t.defaultRed2,  &t.defaultYellow1, &t.defaultYellow2,
                                 &t.defaultBlue1, &t.defaultBlue2, &t.defaultBlack1,  &t.defaultBlack2};
  // A set of pointers drops repeats, so a stone sitting in two default lists would leave fewer
  // than 8 * 13 + 2 entries.
  std::set<Stone*> distinct;
  for (int list = 0; list < 8; ++list) {
    ASSERT_EQ(defaults[list]->Count(), 13);
    for (int i = 0; i < 13; ++i) {
      Stone& stone = *(*defaults[list])[i];
      EXPECT_EQ(stone.name, std::to_string(i + 1));
      EXPECT_EQ(stone.tag, kColours[list / 2]);
      distinct.insert(&stone);
    }
  }
  ASSERT_EQ(t.defaultFakeok.Count(), 2);
  for (Stone* fake : t.defaultFakeok) distinct.insert(fake);
  EXPECT_EQ(distinct.size(), 106u);
  for (Stone* stone : distinct) {
    Stone& s = *stone;
    ASSERT_EQ(s.transform().childCount(), 2);
    EXPECT_EQ(ValueChild(s).name, "101");
    EXPECT_FALSE(HighlightChild(s).activeSelf());
    // An empty optional must end the test here, since reading size through it on the next line
    // would be undefined.
    ASSERT_TRUE(s.collider.has_value());
    EXPECT_GT(s.collider->size.x, 0);
  }
}

TEST_F(TableSceneTest, HasEverySlotTheTableNeeds) {
  WayPoints& w = slots();
  ASSERT_EQ(w.wpTopList.Count(), 19);
  ASSERT_EQ(w.wpBottomList.Count(), 19);
  for (int i = 0; i < 19; ++i) {
    // The 19 slots are centred on x = 0: index 0 lies at -9 and index 18 at 9. Whole numbers this
    // small are exact in a float, so plain equality holds.
    EXPECT_EQ(w.wpTopList[i]->transform().position().x, static_cast<float>(i - 9));
    EXPECT_EQ(w.wpBottomList[i]->transform().position().x, static_cast<float>(i - 9));
    EXPECT_EQ(w.wpTopList[i]->transform().position().y, layout::kRackTopY);
  }
  for (int n = 1; n <= 24; ++n) {
    ASSERT_EQ(w.wpRow[n].Count(), 13);
    for (int i = 0; i < 13; ++i) {
      EXPECT_EQ(w.wpRow[n][i]->name, std::to_string(i + 1));
      EXPECT_EQ(w.wpRow[n][i]->transform().position().x, w.row[n].x + static_cast<float>(i));
    }
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(w.wpCollumLeft[k].Count(), 2);
    EXPECT_EQ(w.wpCollumRight[k].Count(), 2);
  }
  for (const SlotList* plates :
       {&w.wpRow1BgLeftLst, &w.wpRow1BgRightLst, &w.wpCollumLeftBgLst, &w.wpCollumRightBgLst}) {
    EXPECT_EQ(plates->Count(), 12);
  }
  EXPECT_GE(table().goEmpty.Count(), 12);
  for (const GameObject* spacer : table().goEmpty) EXPECT_EQ(spacer->tag, "Empty");
}

TEST_F(TableSceneTest, NamedObjectsAndComponentsAreInPlace) {
  for (const char* name :
       {"wpDiscardedP1", "wpDiscardedP2", "wpDiscardedP3", "wpDiscardedP4", "player1Pos", "player2Pos", "player3Pos",
        "player4Pos", "wpStones", "WpindicatorStone", "stonesOn", "discardedP4On", "player1GoEmpty"}) {
    EXPECT_NE(scene().Find(name), nullptr) << name;
  }
  // Compares addresses: the field must point at the very object the scene finds under that name.
  EXPECT_EQ(table().stonesOn, scene().Find("stonesOn"));
  EXPECT_EQ(table().discardedP4On->tag, "taken");
  EXPECT_NE(SetDiscarded1::setDiscarded1, nullptr);
  EXPECT_NE(StoneManagerReset::stoneManagerReset, nullptr);
  ASSERT_NE(platform::Camera::main(), nullptr);
  EXPECT_EQ(platform::Camera::main()->fieldOfView, layout::kCameraFieldOfView);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(TableSceneTest, StatesOfAResetTableAccountForEveryStoneOnce) {
  ResetTable();
  const nlohmann::json state = TableStateJson();
  EXPECT_TRUE(state["indicator"].is_null());
  // A multiset keeps repeats, so a stone dumped under two lists is counted twice instead of
  // vanishing.
  std::multiset<int> ids;
  for (const auto& [name, list] : state["lists"].items()) {
    for (const auto& stone : list) ids.insert(stone["id"].get<int>());
  }
  // The size and the loop work together: 106 entries, with ids 0 to 105 found once each, leave no
  // room for a repeat, a gap or an id outside the range.
  ASSERT_EQ(ids.size(), 106u);
  for (int id = 0; id < 106; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
  EXPECT_EQ(state["lists"]["red1"].size(), 13u);
  EXPECT_EQ(state["lists"]["fakeok"][0]["id"], 104);
  EXPECT_TRUE(state["lists"].contains("openTwinPerLst24"));
  EXPECT_TRUE(state["lists"].contains("p4rp7"));
  EXPECT_EQ(state["slots"]["wpRow13"].size(), 13u);
  // Numbers in the document are compared as doubles. A float -0.3 merely widened would read about
  // -0.30000001 and differ, so the document has to hold the short decimal.
  EXPECT_EQ(state["slots"]["wpTopList"][0]["position"], nlohmann::json::parse("[-9, -0.5, -0.3]"));
}

// Tests, benchmarks and bug reports read this document: its keys and the
// fields of its stones and slots must not drift.
TEST_F(TableSceneTest, TheStateDocumentKeepsItsShape) {
  ResetTable();
  // Without an indicator the document holds null there, which has no keys to compare. The stone
  // stays in red1 as well, which does not matter because this test looks at shape and not at
  // places.
  table().indicatorStone = table().red1[0];
  const nlohmann::json state = TableStateJson();
  // Collects keys into a set, so their order is ignored while a missing key and an extra one both
  // break the equality.
  const auto keys = [](const nlohmann::json& object) {
    std::set<std::string> out;
    for (const auto& [key, value] : object.items()) out.insert(key);
    return out;
  };
  EXPECT_EQ(keys(state), (std::set<std::string>{"indicator", "lists", "slots"}));
  const std::set<std::string> stoneKeys{"id", "name", "tag", "value", "highlight", "position", "rotation", "scale"};
  EXPECT_EQ(keys(state["indicator"]), stoneKeys);
  EXPECT_EQ(keys(state["lists"]["black2"][12]), stoneKeys);
  EXPECT_EQ(keys(state["lists"]["black2"][12]["value"]), (std::set<std::string>{"name", "tag", "active"}));
  EXPECT_TRUE(state["indicator"]["highlight"].is_boolean());
  for (const char* vector : {"position", "rotation", "scale"}) EXPECT_EQ(state["indicator"][vector].size(), 3u);

  std::set<std::string> slotLists{"wpTopList", "wpBottomList"};
  for (int n = 1; n <= 24; ++n) slotLists.insert("wpRow" + std::to_string(n));
  for (int k = 1; k <= 12; ++k) {
    slotLists.insert("wpCollumLeft" + std::to_string(k));
    slotLists.insert("wpCollumRight" + std::to_string(k));
  }
  EXPECT_EQ(keys(state["slots"]), slotLists);
  EXPECT_EQ(keys(state["slots"]["wpCollumRight12"][1]), (std::set<std::string>{"name", "tag", "position"}));
}

// One key per list that says where a stone is, named as its field: a stone
// put in a list shows under that list's key and nowhere else new.
TEST_F(TableSceneTest, EveryStoneListShowsUnderItsOwnName) {
  ResetTable();
  StoneManager& t = table();
  // Pairs the expected key with the address of its list, so one loop can fill the lists in turn.
  // These 26 entries and the 85 added by the loops below make 111.
  std::vector<std::pair<std::string, StoneList*>> lists = {
      {"stones", &t.stones},
      {"lst1", &t.lst1},
      {"istaka", &t.istaka},
      {"redStones", &t.redStones},
      {"yellowStones", &t.yellowStones},
      {"blueStones", &t.blueStones},
      {"blackStones", &t.blackStones},
      {"okStones", &t.okStones},
      {"mixed1", &t.mixed1},
      {"player1istaka", &t.player1istaka},
      {"player1istakaTop", &t.player1istakaTop},
      {"player1istakaBottom", &t.player1istakaBottom},
      {"player1Discarded", &t.player1Discarded},
      {"player1Mixed", &t.player1Mixed},
      {"player2istaka", &t.player2istaka},
      {"player2Discarded", &t.player2Discarded},
      {"player2Mixed", &t.player2Mixed},
      {"player2Mixed1", &t.player2Mixed1},
      {"player3istaka", &t.player3istaka},
      {"player3Discarded", &t.player3Discarded},
      {"player3Mixed", &t.player3Mixed},
      {"player3Mixed1", &t.player3Mixed1},
      {"player4istaka", &t.player4istaka},
      {"player4Discarded", &t.player4Discarded},
      {"player4Mixed", &t.player4Mixed},
      {"player4Mixed1", &t.player4Mixed1}};
  for (int n = 1; n <= 4; ++n) lists.emplace_back("barrenPer" + std::to_string(n), &t.barrenPer[n]);
  for (int n = 1; n <= 12; ++n) lists.emplace_back("rp" + std::to_string(n), &t.rp[n]);
  for (int n = 1; n <= 7; ++n) {
    lists.emplace_back("p2rp" + std::to_string(n), &t.p2rp[n]);
    lists.emplace_back("p3rp" + std::to_string(n), &t.p3rp[n]);
    lists.emplace_back("p4rp" + std::to_string(n), &t.p4rp[n]);
  }
  for (int n = 1; n <= 24; ++n) {
    lists.emplace_back("openPerLst" + std::to_string(n), &t.openPerLst[n]);
    lists.emplace_back("openTwinPerLst" + std::to_string(n), &t.openTwinPerLst[n]);
  }
  // The pools and fakeok hold stones after a reset; the rest start empty.
  const std::size_t emptyAtStart = lists.size();
  for (const char* pool : {"fakeok", "red1", "red2", "yellow1", "yellow2", "blue1", "blue2", "black1", "black2"}) {
    EXPECT_FALSE(TableStateJson()["lists"][pool].empty()) << pool;
  }
  // 111 listed names plus the 9 pools give 120 keys. A list added to the document but not to this
  // test fails here.
  EXPECT_EQ(TableStateJson()["lists"].size(), emptyAtStart + 9);

  Stone* stone = t.yellow2[3];
  const int id = TableStoneId(*stone).value();
  // The stone has to leave its pool first, or yellow2 would appear as a second holder in each
  // round.
  t.yellow2.Remove(stone);
  for (const auto& [name, list] : lists) {
    list->Add(stone);
    const nlohmann::json dumped = TableStateJson()["lists"];
    std::vector<std::string> holders;
    for (const auto& [key, members] : dumped.items()) {
      for (const auto& member : members) {
        if (member["id"] == id) holders.push_back(key);
      }
    }
    // A key is pushed once per occurrence, so this also fails when the stone shows twice under the
    // right name.
    EXPECT_EQ(holders, std::vector<std::string>{name});
    list->Remove(stone);
  }
}

TEST_F(TableSceneTest, AStoneKeepsItsIdWhereverItGoes) {
  ResetTable();
  Stone* stone = table().blue2[6];
  const int id = TableStoneId(*stone).value();
  // blue2 is pool 5, counting from 0 through red, yellow, blue and black, so index 6 within it
  // gives 65 + 6 = 71.
  EXPECT_EQ(id, 5 * 13 + 6);
  table().blue2.Remove(stone);
  // Name and tag are overwritten to show that the id does not follow from them.
  stone->name = "9";
  stone->tag = "Ok";
  table().indicatorStone = stone;
  // A spacer in a rack list still takes up an entry in the document, with a null id.
  table().player1istaka.Add(table().goEmpty[0]);
  const nlohmann::json state = TableStateJson();
  EXPECT_EQ(state["indicator"]["id"], id);
  EXPECT_EQ(state["indicator"]["tag"], "Ok");
  EXPECT_TRUE(state["lists"]["player1istaka"][0]["id"].is_null());
  EXPECT_FALSE(TableStoneId(*table().goEmpty[0]).has_value());
}

}  // namespace
}  // namespace okey
