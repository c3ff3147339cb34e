#include <algorithm>
#include <functional>

#include "human/button_click_3d.h"
#include "seat_fixture.h"
#include "table/per_control.h"

namespace okey::testing {
namespace {

struct OpeningCase {
  const char* name;
  // Seat 3's meld lists, one string per list.
  std::vector<const char*> lists;
  int noRaiseBet;
  // Earlier openings of seats 1, 2 and 4 (0: not opened).
  std::array<int, 3> earlier;
  bool opens;
};

void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class OpeningThresholdTest : public SeatTest, public ::testing::WithParamInterface<OpeningCase> {};

// Seat 3 plays one turn drawing a stone that fits nothing.
TEST_P(OpeningThresholdTest, OpensOnlyAboveTheThreshold) {
  const OpeningCase& c = GetParam();
  BeginMatch();
  ClearTable();
  SetInt("NoRaiseBet", c.noRaiseBet);
  const int others[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    seats().openHandCntP[others[i]] = c.earlier[static_cast<std::size_t>(i)];
    seats().openHandP[others[i]] = c.earlier[static_cast<std::size_t>(i)] > 0;
  }
  for (std::size_t k = 0; k < c.lists.size(); ++k) Put(table().p3rp[static_cast<int>(k) + 1], c.lists[k]);
  Put(table().player3istaka, "K1 K3");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(3));
  runner.FastForward(4.0);
  EXPECT_EQ(seats().openHandP[3], c.opens);
  if (c.opens) {
    EXPECT_GT(seats().openHandCntP[3], 100);
    EXPECT_NE(NotificationManager::notificationManager->tx.find(" : opens hand with "), std::string::npos);
  } else {
    EXPECT_EQ(seats().openHandCntP[3], 0);
    EXPECT_FALSE(table().p3rp[1].Empty()) << "the lists stay in the hand";
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

const std::vector<const char*> k100 = {"R11 R12 R13", "Y11 Y12 Y13", "R7 Y7 B7 K7"};
const std::vector<const char*> k101 = {"R10 R11 R12 R13", "Y10 Y11 Y12 Y13", "B2 B3 B4"};
const std::vector<const char*> k105 = {"R11 R12 R13", "Y11 Y12 Y13", "B10 B11 B12"};
const std::vector<const char*> k106 = {"R10 R11 R12 R13", "Y10 Y11 Y12 Y13", "B2 B3 B4 B5"};
// 101 from valid lists; the broken run and the two stones add nothing.
const std::vector<const char*> k101AndBroken = {"K9 K10", "R10 R11 R12 R13", "Y2 Y4 Y5", "Y10 Y11 Y12 Y13",
                                                "B2 B3 B4"};

INSTANTIATE_TEST_SUITE_P(
    Totals, OpeningThresholdTest,
    ::testing::Values(OpeningCase{"Exactly100", k100, 1, {0, 0, 0}, false},
                      OpeningCase{"Exactly101", k101, 1, {0, 0, 0}, true},
                      OpeningCase{"InvalidListsAddNothing", k101AndBroken, 1, {0, 0, 0}, true},
                      OpeningCase{"RaiseNobodyOpened101", k101, 2, {0, 0, 0}, true},
                      OpeningCase{"RaiseEqualTo105", k105, 2, {0, 105, 0}, false},
                      OpeningCase{"RaiseAbove105", k106, 2, {0, 105, 0}, true},
                      OpeningCase{"RaiseBelowTheHumans", k106, 0, {120, 0, 0}, false},
                      OpeningCase{"BothOtherSeatsOpened", k106, 1, {0, 101, 101}, false},
                      OpeningCase{"HumanAndOneSeatOpened", k106, 1, {101, 101, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The opening test counts a seat's lists as they read each turn, not as an
// earlier turn read them: a list that grew counts with its new stone, and
// stones renamed since count by their new numbers.
class OpeningBetweenTurnsTest;

struct ChangeBetweenTurns {
  const char* name;
  // Changes seat 3's lists between its two turns.
  std::function<void(OpeningBetweenTurnsTest&, Numbered<StoneList, 1, 7>&)> change;
  int opening;
};

void PrintTo(const ChangeBetweenTurns& c, std::ostream* out) { *out << c.name; }

class OpeningBetweenTurnsTest : public SeatTest, public ::testing::WithParamInterface<ChangeBetweenTurns> {
 public:
  Stone& Another(const std::string& code) { return Take(code); }
};

TEST_P(OpeningBetweenTurnsTest, TheOpeningTestCountsTheListsAsTheyAreNow) {
  BeginMatch();
  ClearTable();
  SetInt("NoRaiseBet", 1);
  for (std::size_t k = 0; k < k100.size(); ++k) Put(table().p3rp[static_cast<int>(k) + 1], k100[k]);
  Put(table().player3istaka, "K1 K3");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(3));
  runner.FastForward(4.0);
  ASSERT_FALSE(seats().openHandP[3]) << "100 points do not open";
  GetParam().change(*this, table().p3rp);
  NextDraw("K9");
  ASSERT_TRUE(PlayTurn(3));
  runner.FastForward(4.0);
  EXPECT_TRUE(seats().openHandP[3]);
  EXPECT_EQ(seats().openHandCntP[3], GetParam().opening);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OpeningBetweenTurnsTest,
    ::testing::Values(ChangeBetweenTurns{"AListGrew",
                                         [](OpeningBetweenTurnsTest& t, auto& lists) {
                                           lists[1].Insert(0, &t.Another("R10"));
                                         },
                                         110},
                      ChangeBetweenTurns{"StonesRenamed",
                                         [](OpeningBetweenTurnsTest&, auto& lists) {
                                           for (Stone* stone : lists[3]) stone->name = "8";
                                         },
                                         104}),
    [](const auto& info) { return std::string(info.param.name); });

// Lists whose numbers add up to no opening need no judging, unless judging
// them fails: an okey whose value names no number fails the judge's run
// test, which is reported on every turn as before, however small the list.
TEST_F(SeatTest, AListTheJudgeFailsOnIsJudgedThoughItCannotOpen) {
  BeginMatch();
  ClearTable();
  Put(table().p3rp[1], "R5 R6");
  Stone& okey = OkeyFor("R7");
  ValueChild(okey).name = "seven";
  table().p3rp[1].Add(&okey);
  Put(table().p3rp[2], "B2 B3 B4");
  Put(table().player3istaka, "K1 K3");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(3));
  ASSERT_EQ(errors.reports.size(), 1u);
  NextDraw("K9");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(errors.reports.size(), 2u);
  EXPECT_EQ(errors.reports[0], errors.reports[1]);
  EXPECT_FALSE(seats().openHandP[3]);
  EXPECT_EQ(Codes(table().p3rp[2]), "B2 B3 B4");
}

// The opening lays every valid list in list order into the first free
// slots, gives the others back to the rack and leaves all seven lists
// empty; the turn after it lays stones off.
TEST_F(SeatTest, TheOpeningLaysValidListsAndReturnsTheRest) {
  BeginMatch();
  ClearTable();
  for (std::size_t k = 0; k < k101AndBroken.size(); ++k) {
    Put(table().p3rp[static_cast<int>(k) + 1], k101AndBroken[k]);
  }
  Put(table().player3istaka, "K1 R7");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(table().openPerLst[1]), "R10 R11 R12 R13");
  EXPECT_EQ(Codes(table().openPerLst[2]), "Y10 Y11 Y12 Y13");
  EXPECT_EQ(Codes(table().openPerLst[3]), "B2 B3 B4");
  EXPECT_TRUE(table().openPerLst[4].Empty());
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(table().p3rp[k].Empty()) << "list " << k;
  EXPECT_EQ(Codes(table().player3Discarded), "K1");
  EXPECT_EQ(Codes(table().player3istaka), "R7 K6 K9 K10 Y2 Y4 Y5");
  // The next turn lays off the drawn B5 and then discards.
  NextDraw("B5");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(table().openPerLst[3]), "B2 B3 B4 B5");
  EXPECT_EQ(Codes(table().player3Discarded), "K1 R7");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// With every run-and-set slot taken the grid lays nothing: that list's
// stones come back to the rack and still count at the hand's end.
TEST_F(SeatTest, AListTheFullGridRefusesComesBackToTheRack) {
  BeginMatch();
  ClearTable();
  StoneList filler;
  Put(filler, "K2 K3 K4");
  for (int n = 1; n <= 23; ++n) table().openPerLst[n] = filler;
  Put(table().p2rp[1], "R10 R11 R12 R13");
  Put(table().p2rp[2], "Y10 Y11 Y12 Y13");
  Put(table().p2rp[3], "B2 B3 B4");
  Put(table().player2istaka, "K1 R5");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(2));
  EXPECT_TRUE(seats().openHandP[2]);
  EXPECT_EQ(Codes(table().openPerLst[24]), "R10 R11 R12 R13");
  EXPECT_EQ(Codes(table().player2istaka), "R5 K6 Y10 Y11 Y12 Y13 B2 B3 B4");
  for (int n = 1; n <= 23; ++n) table().openPerLst[n].Clear();
  for (Stone* stone : filler) table().stones.Add(stone);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Arranging: a stone that fits no list stays loose; an okey goes into the
// first list without an okey that takes one; a rack emptied by arranging
// gets its first list back.
TEST_F(SeatTest, ArrangingFilesStonesIntoTheDealtLists) {
  BeginMatch();
  ClearTable();
  table().p4rp[1].Add(&OkeyFor("R4"));
  Put(table().p4rp[1], "R5 R6");
  Put(table().p4rp[2], "Y3 Y4 Y5");
  Put(table().player4istaka, "Y6 K1");
  NextDraw("*");
  ASSERT_TRUE(PlayTurn(4));
  EXPECT_EQ(Codes(table().p4rp[2]), "Y3 Y4 Y5 Y6 *");
  EXPECT_EQ(ValueChild(*table().p4rp[2][4]).name, "7");
  EXPECT_EQ(Codes(table().player4Discarded), "K1");
  EXPECT_EQ(Codes(table().p4rp[1]), "* R5 R6");

  ClearTable();
  Put(table().p2rp[1], "K10 K11 K12");
  Put(table().p2rp[2], "R5 R6 R7");
  Put(table().player2istaka, "R8");
  NextDraw("R9");
  ASSERT_TRUE(PlayTurn(2));
  EXPECT_EQ(Codes(table().p2rp[2]), "R5 R6 R7 R8 R9");
  EXPECT_TRUE(table().p2rp[1].Empty()) << "dissolved for a discard";
  EXPECT_EQ(Codes(table().player2Discarded), "K10");
  EXPECT_EQ(Codes(table().player2istaka), "K11 K12");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Lists left empty between the dealt ones take nothing and stop nothing:
// stones and the okey still reach the later lists, in list order.
TEST_F(SeatTest, ArrangingLooksBeyondEmptyLists) {
  BeginMatch();
  ClearTable();
  Put(table().p3rp[3], "B5 B6 B7");
  Put(table().p3rp[5], "R7 K7 B7");
  Put(table().player3istaka, "B8 R3 Y7");
  NextDraw("*");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(table().p3rp[3]), "B5 B6 B7 B8 *");
  EXPECT_EQ(ValueChild(*table().p3rp[3][4]).name, "9");
  EXPECT_EQ(Codes(table().p3rp[5]), "Y7 R7 K7 B7") << "a set takes its stone in front";
  for (const int k : {1, 2, 4, 6, 7}) EXPECT_TRUE(table().p3rp[k].Empty()) << "list " << k;
  EXPECT_EQ(Codes(table().player3Discarded), "R3");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// K2 has the run read, and refused, before B8 joins it; B9 then finds the
// run as B8 left it.
TEST_F(SeatTest, ArrangingReadsAListAgainAfterAStoneJoinedIt) {
  BeginMatch();
  ClearTable();
  Put(table().p3rp[1], "B5 B6 B7");
  Put(table().player3istaka, "K2 B8 B9");
  NextDraw("Y12");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(table().p3rp[1]), "B5 B6 B7 B8 B9");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A list's reading for the arranging is kept from one turn to the next
// while the list reads the same: whatever changed it in between has it read
// again, so the stone drawn next goes where the list as it is now takes it.
class ArrangingBetweenTurnsTest;
struct BetweenTurns {
  const char* name;
  const char* list;
  std::function<void(ArrangingBetweenTurnsTest&, StoneList&)> change;
  const char* draw;
  const char* after;
};

void PrintTo(const BetweenTurns& c, std::ostream* out) { *out << c.name; }

class ArrangingBetweenTurnsTest : public SeatTest, public ::testing::WithParamInterface<BetweenTurns> {
 public:
  Stone& Another(const std::string& code) { return Take(code); }
};

TEST_P(ArrangingBetweenTurnsTest, AListIsReadAgainOnceItReadsDifferently) {
  const BetweenTurns& c = GetParam();
  BeginMatch();
  ClearTable();
  StoneList& list = table().p3rp[1];
  Put(list, c.list);
  Put(table().player3istaka, "K2");
  NextDraw("Y12");
  ASSERT_TRUE(PlayTurn(3));
  ASSERT_EQ(Codes(table().player3Discarded), "K2") << "the list took no stone of the first turn";
  c.change(*this, list);
  NextDraw(c.draw);
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(list), c.after);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ArrangingBetweenTurnsTest,
    ::testing::Values(
        BetweenTurns{"Unchanged", "B5 B6 B7", [](ArrangingBetweenTurnsTest&, StoneList&) {}, "B8", "B5 B6 B7 B8"},
        BetweenTurns{"AStoneRenamed", "B5 B6 B7", [](ArrangingBetweenTurnsTest&, StoneList& l) { l[2]->name = "9"; }, "B10",
                     "B5 B6 B9 B10"},
        BetweenTurns{"AStoneForAnother", "B5 B6 B7",
                     [](ArrangingBetweenTurnsTest& t, StoneList& l) { l[2] = &t.Another("B9"); },
                     "B10", "B5 B6 B9 B10"},
        BetweenTurns{"AStoneAdded", "B5 B6 B7",
                     [](ArrangingBetweenTurnsTest& t, StoneList& l) { l.Add(&t.Another("B9")); },
                     "B10", "B5 B6 B7 B9 B10"},
        BetweenTurns{"AStoneTakenOff", "B5 B6 B7 B8", [](ArrangingBetweenTurnsTest&, StoneList& l) { l.RemoveAt(3); }, "B8",
                     "B5 B6 B7 B8"},
        BetweenTurns{"AColourChanged", "R7 K7 B7", [](ArrangingBetweenTurnsTest&, StoneList& l) { l[2]->tag = kBlack; }, "Y7",
                     "R7 K7 K7"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run takes a stone at either end only in the colour of its highest
// stone, which both ends are tested against: stones of other colours next
// to its ends stay loose, and a highest stone of no colour takes only a
// stone of its very tag. "@" after a stone of the list gives it that tag.
struct RunColour {
  const char* name;
  const char* list;
  const char* loose;
  const char* draw;
  const char* after;
};

void PrintTo(const RunColour& c, std::ostream* out) { *out << c.name; }

class RunColourTest : public SeatTest, public ::testing::WithParamInterface<RunColour> {
 protected:
  // Put, with "B7@FakeOk" a blue 7 tagged FakeOk.
  void PutTagged(StoneList& list, const std::string& codes) {
    std::size_t from = 0;
    while (from < codes.size()) {
      const std::size_t end = std::min(codes.find(' ', from), codes.size());
      const std::string code = codes.substr(from, end - from);
      const std::size_t mark = code.find('@');
      Put(list, code.substr(0, mark));
      if (mark != std::string::npos) list[list.Count() - 1]->tag = code.substr(mark + 1);
      from = end + 1;
    }
  }
};

TEST_P(RunColourTest, ARunTakesItsHighestStonesColourAtBothEnds) {
  const RunColour& c = GetParam();
  BeginMatch();
  ClearTable();
  StoneList& list = table().p3rp[1];
  PutTagged(list, c.list);
  PutTagged(table().player3istaka, c.loose);
  NextDraw(c.draw);
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(list), c.after);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunColourTest,
    ::testing::Values(RunColour{"OneColour", "B5 B6 B7", "R8 K4", "B8", "B5 B6 B7 B8"},
                      RunColour{"TheHighestStonesColourAtTheLowEnd", "Y4 R5 R6", "Y3 Y7 R7", "R3", "R3 Y4 R5 R6 R7"},
                      RunColour{"AHighestStoneOfNoColour", "B5 B6 B7@FakeOk", "B8 Y2 B8@FakeOk", "K9",
                                "B5 B6 F7 F8"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reading kept from an earlier turn does not stand in for the judge: with
// the judge gone, the first try of the list fails and is reported, as it
// would have been had nothing been kept. (Both other seats have opened, so
// the opening test, which asks for the judge too, is not made.)
TEST_F(SeatTest, AMissingJudgeIsReportedThoughTheListWasReadBefore) {
  BeginMatch();
  ClearTable();
  Put(table().p3rp[1], "B5 B6 B7");
  Put(table().player3istaka, "K2");
  NextDraw("Y12");
  ASSERT_TRUE(PlayTurn(3));
  ASSERT_TRUE(NothingFailed()) << errors.reports.front();
  seats().openHandP[2] = true;
  seats().openHandP[4] = true;
  PerControl* judge = PerControl::perControl;
  PerControl::perControl = nullptr;
  NextDraw("K3");
  const bool played = PlayTurn(3);
  PerControl::perControl = judge;
  ASSERT_TRUE(played);
  EXPECT_FALSE(errors.reports.empty());
  EXPECT_EQ(Codes(table().p3rp[1]), "B5 B6 B7");
}

// An okey that joins a list is renamed for the place it fills, so every
// list's reading is made again after it: here the okey is listed in a
// second list too, whose run then ends in the okey's new number and no
// longer takes B8, though the reading made for Y11 before would have.
TEST_F(SeatTest, AnOkeyJoiningAListMakesEveryListReadAgain) {
  BeginMatch();
  ClearTable();
  Stone& okey = OkeyFor("R1");
  Put(table().p3rp[1], "R5 R6 R7");
  Put(table().p3rp[2], "B6 B7");
  table().p3rp[2].Add(&okey);
  Put(table().player3istaka, "Y11");
  table().player3istaka.Add(&okey);
  Put(table().player3istaka, "B8");
  NextDraw("K13");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(Codes(table().p3rp[1]), "R5 R6 R7 *");
  EXPECT_EQ(okey.name, "8");
  EXPECT_EQ(Codes(table().p3rp[2]), "B6 B7 *");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// The other way round: once renamed 6, the okey opens the second list to
// B5, which that list's reading made for Y11 refused.
TEST_F(SeatTest, AnOkeyJoiningAListOpensAnotherListListingItToNewStones) {
  BeginMatch();
  ClearTable();
  Stone& okey = OkeyFor("R1");
  Put(table().p3rp[1], "R3 R4 R5");
  table().p3rp[2].Add(&okey);
  Put(table().p3rp[2], "B7 B8");
  Put(table().player3istaka, "Y11");
  table().player3istaka.Add(&okey);
  Put(table().player3istaka, "B5");
  NextDraw("K13");
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_EQ(okey.name, "6");
  EXPECT_EQ(Codes(table().p3rp[2]), "B5 * B7 B8");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// The raise rule leaves the shared scratch list holding the counts, highest
// first.
TEST_F(SeatTest, TheRaiseRuleLeavesTheCountsHighestFirst) {
  BeginMatch();
  ClearTable();
  SetInt("NoRaiseBet", 0);
  seats().openHandCntP[1] = 104;
  seats().openHandCntP[3] = 110;
  for (std::size_t k = 0; k < k106.size(); ++k) Put(table().p4rp[static_cast<int>(k) + 1], k106[k]);
  Put(table().player4istaka, "K1");
  NextDraw("K6");
  ASSERT_TRUE(PlayTurn(4));
  EXPECT_EQ(ButtonClick3D::buttonClick3D->openHandCntList, (platform::List<int>{110, 104, 0}));
  EXPECT_FALSE(seats().openHandP[4]);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

}  // namespace
}  // namespace okey::testing
