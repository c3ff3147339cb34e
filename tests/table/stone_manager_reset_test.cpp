/*
 * Checks that a reset of the stones ends in one start state, whatever the table went through
 * before. ExpectStartState spells that state out: it holds the pools against their default lists,
 * ExpectFreshStone looks at single stones, and the table dump catches stones left in other lists.
 * Scramble builds a table in mid-hand for a reset to clear up. Several tests reset twice before
 * they touch a stone, so that the reset under test meets stones it could pass over. When a reset
 * fails, ResetIt still returns, and the failure is read from errors.reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/table_layout.h"
#include "scenes/table_state_json.h"
#include "support/table_fixture.h"

namespace okey {
namespace {

using platform::Vector3;

class StoneManagerResetTest : public testing::TableTest {
 protected:
  // Pairs each default list with the pool filled from it, as pointers into the live manager. The
  // order must match the colours array in ExpectStartState, which is walked in step with it.
  std::vector<std::pair<StoneList*, StoneList*>> Pools() {
    StoneManager& t = table();
    return {{&t.defaultRed1, &t.red1},       {&t.defaultRed2, &t.red2},    {&t.defaultYellow1, &t.yellow1},
            {&t.defaultYellow2, &t.yellow2}, {&t.defaultBlue1, &t.blue1},  {&t.defaultBlue2, &t.blue2},
            {&t.defaultBlack1, &t.black1},   {&t.defaultBlack2, &t.black2}};
  }

  // The stone's name and tag differ from one to the next, so the caller gives them; the children,
  // place, turn and scale are the same for numbered stones and fake okeys.
  void ExpectFreshStone(Stone& stone, const std::string& name, const std::string& tag) {
    EXPECT_EQ(stone.name, name);
    EXPECT_EQ(stone.tag, tag);
    EXPECT_EQ(ValueChild(stone).name, "101");
    EXPECT_EQ(ValueChild(stone).tag, "Untagged");
    EXPECT_TRUE(ValueChild(stone).activeSelf());
    EXPECT_FALSE(HighlightChild(stone).activeSelf());
    EXPECT_EQ(stone.transform().eulerAngles(), (Vector3{0, 180, 0}));
    EXPECT_EQ(stone.transform().position(), layout::kPile);
    EXPECT_EQ(stone.transform().localScale(), Vector3::One());
  }

  // The start state of every deal.
  void ExpectStartState() {
    StoneManager& t = table();
    // Each colour stands twice because Pools gives two lists a colour; p moves on once per list,
    // not per stone.
    const char* colours[] = {"Red", "Red", "Yellow", "Yellow", "Blue", "Blue", "Black", "Black"};
    int p = 0;
    for (auto [defaults, pool] : Pools()) {
      EXPECT_EQ(*pool, *defaults);
      // Names count from 1 within a list: index 0 expects "1" and index 12 expects "13". The
      // second list of a colour starts at "1" again.
      for (int i = 0; i < defaults->Count(); ++i) ExpectFreshStone(*(*defaults)[i], std::to_string(i + 1), colours[p]);
      ++p;
    }
    EXPECT_EQ(t.fakeok, t.defaultFakeok);
    // The last stone's number, of the last pool.
    EXPECT_EQ(StoneManagerReset::stoneManagerReset->name1, 13);
    // Fake okeys are not numbered, so both carry the same name and tag.
    for (Stone* fake : t.defaultFakeok) ExpectFreshStone(*fake, "FakeOk", "FakeOk");
    EXPECT_EQ(t.indicatorStone, nullptr);
    EXPECT_TRUE(t.stonesOn->activeSelf());
    EXPECT_TRUE(t.discardedP4On->activeSelf());
    EXPECT_EQ(t.go, nullptr);
    EXPECT_EQ(t.wpGo, nullptr);
    EXPECT_EQ(t.name1, 0);
    EXPECT_EQ(t.cnt, 0);
    EXPECT_EQ(t.tag1, "");
    EXPECT_EQ(t.goEmptyCnt, 0);
    EXPECT_EQ(t.topRowLeft, -9.0f);
    EXPECT_EQ(t.bottomRowLeft, -9.0f);
    EXPECT_TRUE(t.rpLst.Empty());
    // Every list but the pools is empty: the dump holds each stone once.
    const nlohmann::json lists = TableStateJson()["lists"];
    int held = 0;
    for (const auto& [name, list] : lists.items()) held += static_cast<int>(list.size());
    // Eight pools of 13 make 104, and the two fake okeys bring it to 106. A stone left behind in a
    // rack or discard list would be counted a second time and push the sum above that.
    EXPECT_EQ(held, 106);
    EXPECT_TRUE(NothingFailed());
  }

  // A hand in full swing: stones everywhere, jokers renamed, faces up,
  // hidden, highlighted, cursors moved and covers off.
  void Scramble() {
    StoneManager& t = table();
    // The lines below pick stones by index, which needs full pools in their default order.
    ResetTable();
    Stone* okey = t.red1[4];
    // The stone named "5" in red becomes an okey showing blue 9. Its own texts and those of its
    // value child both change, so a reset that restored one pair alone would be noticed.
    okey->tag = "Ok";
    okey->name = "9";
    ValueChild(*okey).name = "9";
    ValueChild(*okey).tag = "Blue";
    t.openPerLst[13].Add(okey);
    t.fakeok[0]->name = "5";
    t.fakeok[0]->tag = "Red";
    // Added before it is removed, since after RemoveAt index 0 is the other fake okey.
    t.stones.Add(t.fakeok[0]);
    t.fakeok.RemoveAt(0);
    for (int i = 0; i < 5; ++i) {
      Stone* s = t.blue2[i];
      s->transform().SetEulerAngles(Vector3::Zero());
      // Five stones at x -9 to -5, turned face up with the highlight on and the value off, each
      // the opposite of what ExpectFreshStone asks.
      s->transform().SetPosition({static_cast<float>(i) - 9, -0.5f, -0.3f});
      HighlightChild(*s).SetActive(true);
      ValueChild(*s).SetActive(false);
      t.player1istakaTop.Add(s);
    }
    for (int i = 0; i < 7; ++i) {
      // Hidden by a zero scale, not by being switched off, so the reset has to put the scale back
      // too.
      t.black1[i]->transform().SetLocalScale(Vector3::Zero());
      t.p3rp[2].Add(t.black1[i]);
    }
    t.player2Discarded.Add(t.yellow2[3]);
    t.openTwinPerLst[24].Add(t.yellow2[4]);
    t.rp[12].Add(t.red2[0]);
    t.barrenPer[4].Add(t.red2[1]);
    t.istaka.Add(t.black2[0]);
    t.player4Mixed1.Add(t.black2[1]);
    t.player1istaka.Add(t.goEmpty[0]);
    t.rpLst.Add(3);
    t.indicatorStone = t.black2[12];
    // Emptied last, because red1[4] and yellow2[3] and [4] are read above. The reset can then fill
    // these two pools only from the default lists.
    t.red1.Clear();
    t.yellow2.Clear();
    t.go = t.black2[2];
    t.wpGo = slots().wpTopList[3];
    t.name1 = 12;
    t.cnt = 4;
    t.tag1 = "Blue";
    t.goEmptyCnt = 7;
    // Both cursors leave -9, and to different values, so a test can tell which of them a reset has
    // put back.
    t.topRowLeft = 4;
    t.bottomRowLeft = -2;
    t.stonesOn->SetActive(false);
    t.discardedP4On->SetActive(false);
  }
};

TEST_F(StoneManagerResetTest, ResetOfTheFreshTableGivesTheStartState) {
  StoneManagerReset::stoneManagerReset->ResetIt();
  ExpectStartState();
}

TEST_F(StoneManagerResetTest, ResetInTheMiddleOfAHandGivesTheSameStartState) {
  ResetTable();
  // Taken right after a reset, this dump is the reference. Scramble begins with the same reset, so
  // what differs later comes from its changes alone.
  const nlohmann::json start = TableStateJson();
  Scramble();
  // Guards the last comparison: if Scramble left the dump as it was, that comparison would pass
  // without a reset doing anything.
  ASSERT_NE(TableStateJson(), start);
  StoneManagerReset::stoneManagerReset->ResetIt();
  ExpectStartState();
  EXPECT_EQ(TableStateJson(), start);
}

TEST_F(StoneManagerResetTest, ReadsThePileAndTheFirstRackSlotsAsTheyAreNow) {
  table().wpStones->transform().SetPosition({1, 2, 3});
  // Only the upper row's first slot moves. The cursors must then differ, -12 above and -9 below,
  // which shows that each is read from its own row.
  slots().wpTopList[0]->transform().SetPosition({-12, -0.5f, -0.3f});
  StoneManagerReset::stoneManagerReset->ResetIt();
  EXPECT_EQ(table().topRowLeft, -12.0f);
  EXPECT_EQ(table().bottomRowLeft, -9.0f);
  EXPECT_EQ(table().black2[12]->transform().position(), (Vector3{1, 2, 3}));
  const StoneManagerReset& reset = *StoneManagerReset::stoneManagerReset;
  EXPECT_EQ((Vector3{reset.x, reset.y, reset.z}), (Vector3{1, 2, 3}));
}

// A stone takes the name of its place in the default lists, also when it
// was given another place since the last reset, whose texts it left alone.
TEST_F(StoneManagerResetTest, NamesFollowTheDefaultListOrder) {
  StoneManager& t = table();
  const struct {
    const char* what;
    // Kept as a function because the move has to happen after the resets that open each round, not
    // while the table of cases is built.
    std::function<Stone*()> move;
    // The lambdas spell out their reference return type: without it they would return a copy, and
    // the reference handed on would dangle.
    std::function<const StoneList&()> pool;
    int at;
    const char* name;
    const char* tag;
  } cases[] = {
      {"the first and the last of a list swapped",
       [&] {
         std::swap(t.defaultRed1[0], t.defaultRed1[12]);
         return t.defaultRed1[0];
       },
       [&]() -> const StoneList& { return t.red1; }, 0, "1", "Red"},
      {"the last of a list moved to the front of the next",
       [&] {
         // The stone goes from "13" to "1", and the stones of the second list move up one place,
         // making that list 14 long.
         Stone* last = t.defaultRed1[12];
         t.defaultRed1.RemoveAt(12);
         t.defaultRed2.Insert(0, last);
         return last;
       },
       [&]() -> const StoneList& { return t.red2; }, 0, "1", "Red"},
      {"a fake okey moved to the end of a colour",
       [&] {
         // As the fourteenth black stone it must be named "14", so numbering follows the length of
         // the list and does not stop at 13.
         Stone* fake = t.defaultFakeok[1];
         t.defaultFakeok.RemoveAt(1);
         t.defaultBlack2.Add(fake);
         return fake;
       },
       [&]() -> const StoneList& { return t.black2; }, 13, "14", "Black"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // After two resets the moved stone still holds its old, correct-looking texts. Only its new
    // place in the lists tells the reset that they are out of date.
    ResetTable();
    ResetTable();
    Stone* moved = c.move();
    StoneManagerReset::stoneManagerReset->ResetIt();
    EXPECT_EQ(moved->name, c.name);
    EXPECT_EQ(moved->tag, c.tag);
    ASSERT_GT(c.pool().Count(), c.at);
    EXPECT_EQ(c.pool()[c.at], moved);
    EXPECT_TRUE(NothingFailed());
  }
}

TEST_F(StoneManagerResetTest, AFailureStopsTheResetWithTheEarlierStepsDone) {
  Scramble();
  // Without a first lower slot the reset fails on reading the lower cursor. The upper cursor is
  // back at -9 by then, while the lower one keeps the -2 from Scramble and the rack list is not
  // yet emptied.
  slots().wpBottomList.Clear();
  StoneManagerReset::stoneManagerReset->ResetIt();
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(table().goEmptyCnt, 0);
  EXPECT_EQ(table().topRowLeft, -9.0f);
  EXPECT_EQ(table().bottomRowLeft, -2.0f);
  EXPECT_FALSE(table().player1istakaTop.Empty());
}

// A stone that lost its highlight stops the reset at that stone: its value
// is reset before the highlight is missed, and the pool keeps the stones
// restored before it.
TEST_F(StoneManagerResetTest, AStoneWithoutItsHighlightStopsTheResetAfterItsValue) {
  ResetTable();
  Stone& stone = *table().defaultRed1[3];
  stone.name = "9";
  ValueChild(stone).name = "9";
  ValueChild(stone).tag = "Blue";
  HighlightChild(stone).transform().SetParent(nullptr);
  ASSERT_EQ(stone.transform().childCount(), 1);
  StoneManagerReset::stoneManagerReset->ResetIt();
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(ValueChild(stone).name, "101");
  EXPECT_EQ(ValueChild(stone).tag, "Untagged");
  // The stone's own name is written after its children, so the failure leaves the "9" given above.
  EXPECT_EQ(stone.name, "9");
  const StoneList& defaults = table().defaultRed1;
  // A stone joins its pool once it is fully restored: the failing one at index 3 is missing and
  // the three before it are in.
  EXPECT_EQ(table().red1, (StoneList{defaults[0], defaults[1], defaults[2]}));
  // The number was already raised for the fourth stone when the failure came.
  EXPECT_EQ(StoneManagerReset::stoneManagerReset->name1, 4);
}

// A reset passes over the stones that still hold what the last one gave
// them: whatever was changed on a stone since, counted or not, is set back.
TEST_F(StoneManagerResetTest, AStoneChangedSinceTheLastResetIsRestoredAgain) {
  struct Case {
    const char* what;
    std::function<void(Stone&)> change;
  };
  const Case cases[] = {
      {"renamed", [](Stone& s) { s.name = "12"; }},
      {"made an okey", [](Stone& s) { s.tag = "Ok"; }},
      {"moved", [](Stone& s) { s.transform().SetPosition({2, 1, -0.2f}); }},
      {"lifted by -0", [](Stone& s) { s.transform().SetPosition({layout::kPile.x, layout::kPile.y, -0.0f}); }},
      {"hidden by its scale", [](Stone& s) { s.transform().SetLocalScale(Vector3::Zero()); }},
      {"turned face up", [](Stone& s) { s.transform().SetEulerAngles(Vector3::Zero()); }},
      {"its value named", [](Stone& s) { ValueChild(s).name = "4"; }},
      {"its value coloured", [](Stone& s) { ValueChild(s).tag = "Red"; }},
      {"its value switched off", [](Stone& s) { ValueChild(s).SetActive(false); }},
      {"highlighted", [](Stone& s) { HighlightChild(s).SetActive(true); }},
      {"put under a parent",
       [this](Stone& s) { s.transform().SetParent(&scene().CreateObject("holder").transform(), false); }},
      // The children trade places, the highlight renamed until it counts
      // as many changes as the value did, so that only which child is
      // which tells them apart.
      {"its children swapped",
       [](Stone& s) {
         // Both children are held before the trade, so the steps below keep to the same two
         // objects wherever they end up.
         platform::GameObject& value = ValueChild(s);
         platform::GameObject& highlight = HighlightChild(s);
         auto counts = [](const platform::GameObject& o) { return o.name.changeCount() + o.tag.changeCount(); };
         // The loop can only raise the highlight's count, so it has to start at or below the
         // value's.
         ASSERT_LE(counts(highlight), counts(value));
         while (counts(highlight) < counts(value)) highlight.name = highlight.name == "x" ? "y" : "x";
         // With these flags the first child is on and the second off after the trade, as on a
         // fresh stone, so the flags do not give the swap away.
         value.SetActive(false);
         highlight.SetActive(true);
         value.transform().SetParent(nullptr);
         value.transform().SetParent(&s.transform());
       }},
  };
  // A stone of its own for each change, as a stone put under a parent
  // stays there.
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTable();
    ResetTable();
    // The index is raised after use: the first case takes index 0 and then expects the name "1".
    // Twelve cases fit the list's 13 stones; more than 13 would run past its end.
    Stone& stone = *table().defaultBlue1[number++];
    c.change(stone);
    StoneManagerReset::stoneManagerReset->ResetIt();
    ExpectFreshStone(stone, std::to_string(number), "Blue");
    ExpectStartState();
  }
}

// Its parent's moves and turns are no change of the stone's own.
TEST_F(StoneManagerResetTest, AStoneLeftUnderAParentIsPlacedAgainEveryReset) {
  platform::GameObject& holder = scene().CreateObject("holder");
  Stone& stone = *table().defaultYellow2[0];
  stone.transform().SetParent(&holder.transform(), false);
  ResetTable();
  // The stone's place and turn in the world change here without its own transform being set.
  holder.transform().SetPosition({3, 0, 0});
  holder.transform().SetEulerAngles({0, 0, 90});
  StoneManagerReset::stoneManagerReset->ResetIt();
  EXPECT_EQ(stone.transform().position(), layout::kPile);
  EXPECT_EQ(stone.transform().eulerAngles(), (Vector3{0, 180, 0}));
}

TEST_F(StoneManagerResetTest, StonesFollowThePileMovedSinceTheLastReset) {
  ResetTable();
  // No stone is touched, only the pile. A reset that looked just at the stones' own changes would
  // leave them at the old place.
  table().wpStones->transform().SetPosition({1, 2, 3});
  StoneManagerReset::stoneManagerReset->ResetIt();
  for (const StoneList* defaults : {&table().defaultRed1, &table().defaultBlack2, &table().defaultFakeok}) {
    for (const Stone* stone : *defaults) EXPECT_EQ(stone->transform().position(), (Vector3{1, 2, 3}));
  }
}

}  // namespace
}  // namespace okey
