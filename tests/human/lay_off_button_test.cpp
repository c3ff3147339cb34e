#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "human/lay_off_fixture.h"
#include "tablemelds/lay_off.h"

namespace okey::testing {
namespace {

using platform::Vector3;

Vector3 At(const Stone& stone) { return stone.transform().position(); }

struct ListingCase {
  const char* what;
  std::vector<std::string> meld;
  std::vector<std::string> rack;
  const char* listed;
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.what; }

class ListingTest : public LayOffButtonTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(ListingTest, ListsWhatTheMeldTakesOnceAndHighlightsIt) {
  const ListingCase& c = GetParam();
  Open(Codes(c.meld));
  const StoneList rack = Codes(c.rack);
  Rack(rack);
  Evaluate();
  EXPECT_EQ(Listed(), c.listed);
  for (Stone* stone : rack) EXPECT_EQ(Highlighted(*stone), buttons().usefulLst.Contains(stone)) << Code(*stone);
  // Nothing changed: the next evaluation gives the same lists.
  Evaluate();
  EXPECT_EQ(Listed(), c.listed);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Melds, ListingTest,
    ::testing::Values(ListingCase{"run ending at 13 takes only the stone before it",
                                  {"R10", "R11", "R12", "R13"}, {"R9", "R8", "R13*", "Y9"}, "R9@1"},
                      ListingCase{"run from 1 takes only the 4", {"R1", "R2", "R3"}, {"R13", "R4", "R5"}, "R4@1"},
                      ListingCase{"set takes its missing colour once", {"R5", "Y5", "B5"}, {"K5", "K5*", "R5*"},
                                  "K5@1"},
                      ListingCase{"set of four takes nothing", {"R5", "Y5", "B5", "K5"}, {"R5*", "K5*"}, ""}));

// Runs of each colour and sets of several numbers, with and without an
// okey, against a rack of every colour and of the melds' numbers: the
// search lists what the shared rule, tried on every stone, takes.
TEST_F(LayOffButtonTest, EveryMeldListsWhatItsRuleTakesOfTheWholeRack) {
  const std::vector<std::vector<std::string>> melds = {
      {"R5", "R6", "R7"}, {"Y10", "Y11", "Y12"}, {"R9", "Y9", "B9"}, {"B1", "B2", "B3"},
      {"K7", "K8", "K9"}, {"K12", "B12", "R12"}, {"Y3", "Y4", "Y5", "Y6"}, {"R2", "K2", "Y2", "B2*"}};
  const std::vector<std::string> rack = {"R4", "R8", "Y9*", "Y13", "B4", "K6", "K10", "K9*", "R9*",
                                         "Y12*", "Y2*", "Y7", "R8*", "B10", "K4", "K1"};
  // Every plain rack stone tried by the shared rule against every open run
  // and set in order, each listed under the first that takes it and an
  // equal stone once: what the search lists while no okey on the table
  // stands for a rack stone.
  auto listedByTheRule = [this](const StoneList& stones) {
    std::string text;
    std::vector<const Stone*> listed;
    for (int n = 1; n <= 24; ++n) {
      for (const Stone* stone : stones) {
        if (!lay_off::IsItUseful(stone, table().openPerLst[n])) continue;
        bool equalListed = false;
        for (const Stone* other : listed) {
          equalListed = equalListed || (other->name == stone->name && other->tag == stone->tag);
        }
        if (equalListed) continue;
        listed.push_back(stone);
        text += (text.empty() ? "" : " ") + Code(*stone) + "@" + std::to_string(n);
      }
    }
    return text;
  };
  for (const bool okeyInAMeld : {false, true}) {
    ResetTable();
    for (const std::vector<std::string>& meld : melds) Open(Codes(meld));
    if (okeyInAMeld) {
      // An okey standing for no rack stone: its meld is tried on every one.
      Open(StoneList{&S("B6"), &S("B7"), &Okey(8, kBlue)});
      Open(StoneList{&S("R11"), &S("Y11*"), &Okey(11, kBlue, 2)});
    }
    const StoneList stones = Codes(rack);
    Rack(stones);
    // Left by an earlier claim; the search's last stone claims nothing.
    buttons().lname1 = 7;
    Evaluate();
    EXPECT_EQ(Listed(), listedByTheRule(stones)) << (okeyInAMeld ? "with okeys" : "without okeys");
    EXPECT_NE(Listed(), "");
    EXPECT_EQ(buttons().lname1, 0);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffButtonTest, ARackStoneFittingTwoMeldsIsListedUnderTheFirst) {
  Open(Codes({"R5", "R6", "R7"}));
  Open(Codes({"K8", "Y8", "B8"}));
  Rack(Codes({"R8", "K1"}));
  Evaluate();
  EXPECT_EQ(Listed(), "R8@1");
}

TEST_F(LayOffButtonTest, ACountOfUsefulStonesIsShownGreenAndNoneRed) {
  platform::Image& badge = scene().CreateObject("addStoneToPerCountBg").AddComponent<platform::Image>();
  platform::Text& count = scene().CreateObject("addStoneToPerCountTxt").AddComponent<platform::Text>();
  hand().addStoneToPerCountBg[0] = &badge;
  hand().addStoneToPerCountTxt[0] = &count;
  Open(Codes({"R5", "Y5", "B5"}));
  Rack(Codes({"K5", "R4"}));
  Evaluate();
  EXPECT_EQ(badge.sprite, hand().greenSp);
  EXPECT_EQ(count.text, "1");
  Press();
  EXPECT_EQ(badge.sprite, hand().redSp);
  EXPECT_EQ(count.text, "0");
  ExpectTableAtRest();
}

// A set with an okey standing for blue 5: the blue 5 claims it, the black 5
// fits by the set rule; the first laid wins the okey back, whichever it is.
TEST_F(LayOffButtonTest, ASetWithAnOkeyTakesBothMissingColoursAndGivesTheOkeyBack) {
  Stone& okey = Okey(5, kBlue);
  Open(StoneList{&S("R5"), &S("Y5"), &okey});
  Stone& black = S("K5");
  Stone& blue = S("B5");
  Rack(StoneList{&black, &blue, &S("R1")});
  const Vector3 blackWas = At(black);
  Evaluate();
  EXPECT_EQ(Listed(), "K5@1 B5@1");
  Press();
  EXPECT_EQ(table().openPerLst[1].Count(), 4);
  EXPECT_TRUE(table().player1istakaTop.Contains(&okey));
  EXPECT_EQ(At(okey), blackWas);
  // The black 5 won the okey back, so only the blue 5 can be taken back.
  EXPECT_EQ(buttons().takeBackLst, StoneList{&blue});
  ExpectTableAtRest();
}

TEST_F(LayOffButtonTest, AStoneWinningAnOkeyLaidOffThisTurnClearsItFromTheTakeBackList) {
  Open(Codes({"R2", "R3", "R4"}));
  Stone& okey = Okey(101, kUntagged);
  Rack(StoneList{&okey, &S("K1"), &S("Y9")});
  PickUp(okey, At(okey).x);
  layOff().AddOkStoneManually(okey, At(okey).x, 1, true);
  Settle();
  ASSERT_EQ(buttons().takeBackLst, StoneList{&okey});
  ASSERT_TRUE(TakeBackShown());
  Stone& five = S("R5");
  Rack(StoneList{&five}, 4, false);
  const Vector3 fiveWas = At(five);
  Evaluate();
  EXPECT_EQ(Listed(), "R5@1");
  Press();
  EXPECT_EQ(table().openPerLst[1].IndexOf(&five), 3);
  EXPECT_EQ(At(five), slots().wpRow[1][4]->transform().position());
  EXPECT_TRUE(table().player1istakaBottom.Contains(&okey));
  EXPECT_EQ(At(okey), fiveWas);
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  EXPECT_FALSE(TakeBackShown());
  ExpectTableAtRest();
}

// Pair slot 9 lies in the right columns; a blue 7 takes the okey's place.
TEST_F(LayOffButtonTest, AStoneTakesTheOkeysPlaceInAPair) {
  for (int n = 1; n <= 8; ++n) {
    Open(StoneList{&Take(kRed, n), &Take(kRed, n, 2)}, false);
  }
  Stone& okey = Okey(7, kBlue);
  Open(StoneList{&S("B7"), &okey}, false);
  Stone& seven = S("B7*");
  Rack(StoneList{&seven, &S("K1")});
  const Vector3 okeyLay = At(okey);
  Evaluate();
  EXPECT_EQ(Listed(), "B7@33");
  Press();
  EXPECT_EQ(&meld_grid::PairColumn(slots(), 9), &slots().wpCollumRight[3]);
  EXPECT_EQ(At(seven), okeyLay);
  EXPECT_TRUE(table().openTwinPerLst[9].Contains(&seven));
  EXPECT_TRUE(table().player1istakaTop.Contains(&okey));
  EXPECT_TRUE(buttons().takeBackLst.Empty());
  ExpectTableAtRest();
}

// An okey on the table is claimed only from melds of its own kind: one in
// a run leaves the pairs taking nothing, one in a pair leaves the runs to
// take by their rule alone.
TEST_F(LayOffButtonTest, OkeysAreClaimedOnlyFromTheirOwnKindOfMeld) {
  Open(StoneList{&S("R5"), &Okey(6, kRed), &S("R7")});
  Open(Codes({"Y3", "Y3*"}), false);
  // The okey is claimed once, by the first copy, and not by a stone of its
  // number in another colour.
  Rack(Codes({"Y6", "R6", "R6*", "K1"}));
  Evaluate();
  EXPECT_EQ(Listed(), "R6@1");

  ResetTable();
  Open(Codes({"R1", "R2", "R3"}));
  Open(StoneList{&S("B7"), &Okey(7, kBlue)}, false);
  Rack(Codes({"B7*", "R4", "R4*"}));
  Evaluate();
  EXPECT_EQ(Listed(), "B7@25 R4@1");
  EXPECT_TRUE(NothingFailed());
}

// After the search, lname1 holds what the rack's last stone left at the
// last meld tried: the meld's number when that stone claimed its okey, else
// 0, though an earlier stone claimed one and the last one shows no face the
// meld takes.
TEST_F(LayOffButtonTest, TheClaimLeftIsTheLastRackStones) {
  struct ClaimCase {
    std::vector<std::string> rack;
    int lname1;
  };
  for (const ClaimCase& c : {ClaimCase{{"R6", "K1"}, 0}, ClaimCase{{"K1", "R6"}, 1}}) {
    ResetTable();
    Open(StoneList{&S("R5"), &Okey(6, kRed), &S("R7")});
    Rack(Codes(c.rack));
    buttons().lname1 = 7;
    Evaluate();
    EXPECT_EQ(Listed(), "R6@1") << c.rack[0];
    EXPECT_EQ(buttons().lname1, c.lname1) << c.rack[0];
  }
  EXPECT_TRUE(NothingFailed());
}

// A stone an okey on the table stands for is listed under that okey's meld,
// though an earlier meld would take it by the shared rule; a stone no okey
// stands for is listed under the first meld that takes it.
TEST_F(LayOffButtonTest, AStoneClaimsTheOkeyStandingForItBeforeAMeldTakesItByRule) {
  Open(Codes({"R7", "R8", "R9"}));
  Open(StoneList{&S("R4"), &S("R5"), &Okey(6, kRed)});
  Rack(Codes({"R6", "R10", "K1"}));
  Evaluate();
  EXPECT_EQ(Listed(), "R6@2 R10@1");
  EXPECT_TRUE(NothingFailed());
}

// The evaluation after a lay-off reads the meld as it grew: the stone
// beyond the one laid fits now.
TEST_F(LayOffButtonTest, AMeldThatGrewIsReadAgain) {
  Open(Codes({"R5", "R6", "R7"}));
  Rack(Codes({"R8", "R9", "K1"}));
  Evaluate();
  ASSERT_EQ(Listed(), "R8@1");
  Press();
  EXPECT_EQ(table().openPerLst[1].Count(), 4);
  EXPECT_EQ(Listed(), "R9@1");
  EXPECT_TRUE(NothingFailed());
}

// What an open meld or pair takes, and the okeys on it, are kept while it
// reads the same: a stone of it, or an okey's value, that changes in place
// has it read again, though the meld was only read since; so has another
// stone in its place. A rack stone of no face of the deck is asked of the
// rule.
TEST_F(LayOffButtonTest, AMeldChangedInPlaceIsReadAgain) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::vector<std::string> rack;
    std::function<void(const StoneList& rack)> change;
    const char* before;
    const char* after;
  };
  auto run = [this](std::vector<std::string> meld) { return [this, meld] { Open(Codes(meld)); }; };
  auto meldStone = [this](int at, bool pair = false) {
    const StoneManager& read = table();
    return (pair ? read.openTwinPerLst[1] : read.openPerLst[1])[at];
  };
  const std::vector<Case> cases = {
      {"a set's stone takes another colour", run({"R5", "Y5", "B5"}), {"K5", "B5*", "K1"},
       [&](const StoneList&) { meldStone(2)->tag = kBlack; }, "K5@1", "B5@1"},
      {"a run's stone takes another number", run({"R5", "R6", "R7"}), {"R8", "R4", "R9", "K1"},
       [&](const StoneList&) { meldStone(2)->name = "8"; }, "R8@1 R4@1", "R4@1 R9@1"},
      {"a run's stone is swapped for another", run({"R5", "R6", "R7"}), {"R8", "R3", "R4", "K1"},
       [this](const StoneList&) { table().openPerLst[1][0] = &S("R4*"); }, "R8@1 R4@1", "R8@1 R3@1"},
      {"a run's okey stands for another colour", [this] { Open(StoneList{&S("R5"), &Okey(6, kRed), &S("R7")}); },
       {"Y6", "R6", "K1"}, [&](const StoneList&) { ValueChild(*meldStone(1)).tag = kYellow; }, "R6@1", "Y6@1"},
      {"a pair's okey stands for another number", [this] { Open(StoneList{&S("B7"), &Okey(7, kBlue)}, false); },
       {"B7*", "B8", "K1"}, [&](const StoneList&) { ValueChild(*meldStone(1, true)).name = "8"; }, "B7@25",
       "B8@25"},
      {"a rack stone beyond 13", run({"R11", "R12", "R13"}), {"R10", "K1", "Y1"},
       [](const StoneList& rack) {
         rack[2]->tag = kRed;
         rack[2]->name = "14";
       }, "R10@1", "R10@1 R14@1"},
  };
  for (const Case& c : cases) {
    ResetTable();
    c.open();
    const StoneList rack = Codes(c.rack);
    Rack(rack);
    Evaluate();
    EXPECT_EQ(Listed(), c.before) << c.what;
    c.change(rack);
    Evaluate();
    EXPECT_EQ(Listed(), c.after) << c.what;
  }
  EXPECT_TRUE(NothingFailed());
}

// Each search looks again at which open melds hold stones: a meld opened
// since the last one is tried, one left empty is passed over.
TEST_F(LayOffButtonTest, EachSearchTriesTheMeldsOpenNow) {
  Open(Codes({"R5", "R6", "R7"}));
  Rack(Codes({"R8", "Y9", "K1"}));
  Evaluate();
  EXPECT_EQ(Listed(), "R8@1");
  Open(Codes({"Y10", "Y11", "Y12"}));
  Evaluate();
  EXPECT_EQ(Listed(), "R8@1 Y9@2");
  table().openPerLst[1].Clear();
  Evaluate();
  EXPECT_EQ(Listed(), "Y9@2");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(LayOffButtonTest, TheLastRackStoneIsKept) {
  Open(Codes({"R5", "Y5", "B5"}));
  Stone& black = S("K5");
  Rack(StoneList{&black});
  Evaluate();
  Press();
  EXPECT_TRUE(ToldToKeepTheLastStone());
  EXPECT_TRUE(OnTheRack(black));
  EXPECT_TRUE(Highlighted(black));
  ExpectTableAtRest();
}

TEST_F(LayOffButtonTest, OfTwoListedStonesTheFirstIsLaidAndTheSecondKept) {
  Open(Codes({"R5", "Y5", "B5"}));
  Open(Codes({"R9", "R10", "R11"}));
  Stone& black = S("K5");
  Stone& twelve = S("R12");
  Rack(StoneList{&twelve, &black});
  Evaluate();
  ASSERT_EQ(Listed(), "K5@1 R12@2");
  Press();
  EXPECT_TRUE(ToldToKeepTheLastStone());
  EXPECT_TRUE(table().openPerLst[1].Contains(&black));
  EXPECT_TRUE(OnTheRack(twelve));
  ExpectTableAtRest();
}

// The lists are as old as the last evaluation: a stone laid by drag since
// is not laid again, nor is one whose place a twin took.
TEST_F(LayOffButtonTest, OutOfDateListsLayNothingTwice) {
  Open(Codes({"R10", "R11", "R12"}));
  Stone& okey = Okey(5, kRed);
  Open(StoneList{&S("R3"), &S("R4"), &okey});
  Stone& nine = S("R9");
  Stone& five = S("R5");
  Stone& twin = S("R5*");
  Rack(StoneList{&nine, &five, &twin, &S("K1")});
  Evaluate();
  ASSERT_EQ(Listed(), "R9@1 R5@2");
  PickUp(nine, At(nine).x);
  layOff().AddStoneManually(nine, At(nine).x, 1);
  PickUp(twin, At(twin).x);
  layOff().AddStoneManually(twin, At(twin).x, 2);
  buttons().AddStoneToPerBtnClick();
  Settle();
  EXPECT_TRUE(OnTheRack(five));
  EXPECT_TRUE(OnTheRack(okey));
  EXPECT_EQ(table().openPerLst[2].Count(), 3);
  ExpectTableAtRest();
}

// A stone still sliding to its rack slot: that slot is the one it leaves,
// and the okey it wins back comes to rest there.
TEST_F(LayOffButtonTest, AStoneStillMovingOnTheRackLeavesItsSlotToTheOkeyItWins) {
  Stone& okey = Okey(9, kRed);
  Open(StoneList{&okey, &S("R10"), &S("R11")});
  Stone& nine = S("R9");
  Rack(StoneList{&nine, &S("K1")});
  Evaluate();
  ASSERT_EQ(Listed(), "R9@1");
  platform::GameObject& from = RackSlotAt(At(nine).x);
  platform::GameObject& to = *slots().wpTopList[6];
  from.tag = kEmpty;
  to.tag = kFull;
  MoveStone(nine, to.transform().position(), 0.2f);
  Step();
  buttons().AddStoneToPerBtnClick();
  Settle();
  EXPECT_EQ(At(okey), to.transform().position());
  ExpectTableAtRest();
}

}  // namespace
}  // namespace okey::testing
