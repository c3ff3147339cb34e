#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "computer/open_meld_fits.h"
#include "platform/core/scene.h"
#include "seat_fixture.h"

namespace okey::testing {
namespace {

struct DiscardCase {
  const char* name;
  bool seatOpened;
  // Whether the human has opened (an opened other seat of the hand).
  bool humanOpened;
  const char* rack;
  // Seat 2's meld lists 1 and 2.
  const char* list1;
  const char* list2;
  // The discard, and the rack it leaves.
  const char* discard;
  const char* rackAfter;
};

void PrintTo(const DiscardCase& c, std::ostream* out) { *out << c.name; }

class DiscardChoiceTest : public SeatTest, public ::testing::WithParamInterface<DiscardCase> {};

// Seat 2 chooses its discard with the run B3 B4 B5 open on the table (B2
// and B6 would fit it).
TEST_P(DiscardChoiceTest, TheFirstSuitableStoneInRackOrder) {
  const DiscardCase& c = GetParam();
  BeginMatch();
  ClearTable();
  OpenOnTable("B3 B4 B5");
  seats().openHandP[1] = c.humanOpened;
  seats().openHandP[2] = c.seatOpened;
  Put(table().player2istaka, c.rack);
  Put(table().p2rp[1], c.list1);
  Put(table().p2rp[2], c.list2);
  match().order = 0;
  seat(2).FindStone();
  EXPECT_EQ(Codes(table().player2Discarded), c.discard);
  EXPECT_EQ(Codes(table().player2istaka), c.rackAfter);
  EXPECT_EQ(match().order, 3) << "the turn passes";
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscardChoiceTest,
    ::testing::Values(
        DiscardCase{"OpenedDiscardsTheFirstPlainStoneEvenIfItFits", true, false, "* B6 R9", "", "", "B6", "* R9"},
        DiscardCase{"NobodyOpenedLooksNotAtTheTable", false, false, "* B6 R9", "", "", "B6", "* R9"},
        DiscardCase{"AnotherOpenedKeepsFittingStones", false, true, "B6 * B2 R9 K4", "", "", "R9", "B6 * B2 K4"},
        DiscardCase{"AllFittingDissolvesTheFirstList", false, true, "B6 B2", "K10 K11 K12", "R1 R2 R3", "K10",
                    "B6 B2 K11 K12"},
        DiscardCase{"AnEmptyRackTakesTheFirstListFirst", false, true, "", "B2 B6 *", "R5 R6 R7", "R5",
                    "B2 B6 * R6 R7"},
        DiscardCase{"NobodyOpenedAndOnlyOkeysTakesAList", false, false, "* *", "R5 R6 R7", "", "R5", "* * R6 R7"},
        // Every stone an okey or fitting and no list left: the turn still
        // passes, with the first plain stone.
        DiscardCase{"EverythingFitsAndNoListIsLeft", false, true, "* B6 B2", "", "", "B6", "* B2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeptForTheTableCase {
  const char* name;
  // Open melds, split by "|"; "*B4" is an okey standing for B4.
  const char* table;
  const char* rack;
  const char* discard;
};

void PrintTo(const KeptForTheTableCase& c, std::ostream* out) { *out << c.name; }

class KeptForTheTableTest : public SeatTest, public ::testing::WithParamInterface<KeptForTheTableCase> {};

// Before its own opening, with another seat opened, seat 2 keeps every
// stone some open meld would take: at either end of a run, the colours a
// set lacks, and the stone an okey stands for; it discards the first stone
// none of them takes.
TEST_P(KeptForTheTableTest, TheFirstStoneNoOpenMeldTakesGoes) {
  const KeptForTheTableCase& c = GetParam();
  BeginMatch();
  ClearTable();
  const std::string melds = c.table;
  for (std::size_t from = 0; from <= melds.size();) {
    const std::size_t bar = std::min(melds.find('|', from), melds.size());
    const std::string codes = melds.substr(from, bar - from);
    StoneList meld;
    for (std::size_t at = 0; at < codes.size();) {
      const std::size_t space = std::min(codes.find(' ', at), codes.size());
      const std::string code = codes.substr(at, space - at);
      if (code.size() > 1 && code[0] == '*') {
        meld.Add(&OkeyFor(code.substr(1)));
      } else if (!code.empty()) {
        Put(meld, code);
      }
      at = space + 1;
    }
    ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true)) << codes;
    from = bar + 1;
  }
  seats().openHandP[3] = true;
  Put(table().player2istaka, c.rack);
  match().order = 0;
  seat(2).FindStone();
  EXPECT_EQ(Codes(table().player2Discarded), c.discard);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptForTheTableTest,
    ::testing::Values(KeptForTheTableCase{"BothEndsOfARun", "B3 B4 B5", "B2 B6 B7", "B7"},
                      KeptForTheTableCase{"TheStoneAnOkeyOfARunStandsFor", "B3 *B4 B5", "B4 B6 B2 R4", "R4"},
                      KeptForTheTableCase{"NoStoneAlreadyInTheRun", "B3 B4 B5", "B4 B6", "B4"},
                      KeptForTheTableCase{"TheColoursASetLacks", "R7 K7 Y7", "B7 R7", "R7"},
                      KeptForTheTableCase{"TheStoneAnOkeyOfASetStandsFor", "R7 *Y7 K7", "Y7 B7 R7", "R7"},
                      KeptForTheTableCase{"NothingOnAFullSet", "R5 Y5 B5 K5", "K5 B6", "K5"},
                      KeptForTheTableCase{"NoRunWrapsPastThirteen", "K11 K12 K13", "K10 K1", "K1"},
                      KeptForTheTableCase{"NoRunReachesBelowOne", "R1 R2 R3", "R4 R13", "R13"},
                      KeptForTheTableCase{"AnyOfSeveralMelds", "R1 R2 R3|Y9 B9 K9|B3 *B4 B5", "R4 R9 B4 B6 K4", "K4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The readings of the open melds go with their scene: the next one may put
// its lists and stones where these are, with their change counts begun
// again, so a kept reading would stand for stones showing other faces.
TEST_F(SeatTest, TheKeptReadingsOfTheOpenMeldsGoWithTheirScene) {
  BeginMatch();
  ClearTable();
  OpenOnTable("B3 B4 B5");
  seat(2).ReadOpenMelds();
  int slot = 1;
  while (table().openPerLst[slot].Empty()) ++slot;
  const StoneList& meld = table().openPerLst[slot];
  ASSERT_NE(keptOpenMeldFits[slot].Kept(meld), nullptr) << "read once, kept while it reads the same";
  { platform::Scene gone(-1); }
  EXPECT_EQ(keptOpenMeldFits[slot].Kept(meld), nullptr);
  EXPECT_EQ(seat(2).ReadOpenMelds().count, 1) << "read again";
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Every list is looked at before a fitting stone goes: the seven passes
// reach list 6, the rest join the rack only when all of them fit too.
TEST_F(SeatTest, TheDiscardSearchReachesEveryList) {
  BeginMatch();
  ClearTable();
  OpenOnTable("B3 B4 B5");
  OpenOnTable("R3 R4 R5");
  seats().openHandP[3] = true;
  Put(table().player2istaka, "B6");
  Put(table().p2rp[1], "B2");
  Put(table().p2rp[2], "R2");
  Put(table().p2rp[3], "R6");
  Put(table().p2rp[4], "*");
  Put(table().p2rp[5], "B2");
  Put(table().p2rp[6], "R2");
  Put(table().p2rp[7], "K9 K10 K11");
  match().order = 0;
  seat(2).FindStone();
  EXPECT_EQ(Codes(table().player2Discarded), "K9");
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(table().p2rp[k].Empty()) << "list " << k;
  EXPECT_EQ(match().order, 3);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// The open melds are read slot by slot, empty slots and all: a meld taken
// back off the table keeps nothing, a meld in a later slot still does.
TEST_F(SeatTest, OnlyTheMeldsStillOpenKeepAStone) {
  BeginMatch();
  ClearTable();
  OpenOnTable("R3 R4 R5");
  OpenOnTable("Y7 B7 K7");
  OpenOnTable("B3 B4 B5");
  int emptied = 0;
  for (StoneList& meld : table().openPerLst) {
    if (meld.Empty() || Codes(meld) == "B3 B4 B5") continue;
    for (Stone* stone : meld) table().stones.Add(stone);
    meld.Clear();
    ++emptied;
  }
  ASSERT_EQ(emptied, 2);
  seats().openHandP[1] = true;
  Put(table().player2istaka, "B6 R6 B2 K9");
  match().order = 0;
  seat(2).FindStone();
  EXPECT_EQ(Codes(table().player2Discarded), "R6");
  EXPECT_EQ(Codes(table().player2istaka), "B6 B2 K9");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A seat reads the open melds afresh at each discard, whichever seat read
// them last: a meld grown since keeps the stone that now fits it.
TEST_F(SeatTest, ADiscardSeesTheMeldsAsTheyAreNow) {
  BeginMatch();
  for (const int second : {2, 3}) {
    SCOPED_TRACE("the second discard by seat " + std::to_string(second));
    ClearTable();
    OpenOnTable("B3 B4 B5");
    seats().openHandP[1] = true;
    Put(table().player2istaka, "B6 R9");
    match().order = 0;
    seat(2).FindStone();
    ASSERT_EQ(Codes(table().player2Discarded), "R9");
    for (StoneList& meld : table().openPerLst) {
      if (Codes(meld) != "B3 B4 B5") continue;
      Stone* six = table().player2istaka[0];
      table().player2istaka.Remove(six);
      meld.Add(six);
    }
    Put(table().playerIstaka(second), "B7 R2");
    match().order = 0;
    seat(second).FindStone();
    EXPECT_EQ(Codes(table().playerDiscarded(second)), second == 2 ? "R9 R2" : "R2");
    EXPECT_EQ(Codes(table().playerIstaka(second)), "B7");
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A seat's reading of the open melds is made afresh for each discard: a meld
// read at its last discard and taken back since keeps nothing.
TEST_F(SeatTest, ADiscardForgetsAMeldTakenBackSinceTheLastOne) {
  BeginMatch();
  ClearTable();
  OpenOnTable("B3 B4 B5");
  OpenOnTable("R3 R4 R5");
  seats().openHandP[1] = true;
  Put(table().player2istaka, "B6 R6 K9");
  match().order = 0;
  seat(2).FindStone();
  ASSERT_EQ(Codes(table().player2Discarded), "K9");
  for (StoneList& meld : table().openPerLst) {
    if (Codes(meld) != "R3 R4 R5") continue;
    for (Stone* stone : meld) table().stones.Add(stone);
    meld.Clear();
  }
  match().order = 0;
  seat(2).FindStone();
  EXPECT_EQ(Codes(table().player2Discarded), "K9 R6");
  EXPECT_EQ(Codes(table().player2istaka), "B6");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

struct FinishCase {
  const char* name;
  const char* rackBeforeDraw;
  const char* draw;
  bool ok;
};

void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }

class SeatFinishTest : public SeatTest, public ::testing::WithParamInterface<FinishCase> {};

// An opened seat left with fewer than two stones after laying off ends the
// hand without discarding; the stone it keeps decides the okey finish.
TEST_P(SeatFinishTest, AnOpenedSeatFinishesWhenOneStoneIsLeft) {
  const FinishCase& c = GetParam();
  BeginMatch();
  ClearTable();
  OpenOnTable("B3 B4 B5");
  OpenOnTable("R7 Y7 B7");
  OpenOnTable("R8 Y8 B8");
  seats().openHandP[2] = true;
  Put(table().player2istaka, c.rackBeforeDraw);
  NextDraw(c.draw);
  const int discards = table().player2Discarded.Count();
  match().order = 2;
  ASSERT_GE(FramesUntil([&] { return !match().gameState; }), 0);
  EXPECT_EQ(table().player2Discarded.Count(), discards);
  EXPECT_EQ(Int("whichPartGame"), 1);
  EXPECT_EQ(scores().pScore[2], c.ok ? -202 : -101);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, SeatFinishTest,
                         ::testing::Values(FinishCase{"WithAPlainStone", "B6 K1", "B2", false},
                                           FinishCase{"WithAnOkey", "K7 K8", "*", true},
                                           FinishCase{"OneOfTwoOkeysLaidOff", "*", "*", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opened seat whose rack holds nothing but okeys at its discard has
// finished: it discards nothing.
TEST_F(SeatTest, AnOpenedSeatWithOnlyOkeysFinishesAtTheDiscard) {
  BeginMatch();
  ClearTable();
  seats().openHandP[2] = true;
  Put(table().player2istaka, "* *");
  match().order = 0;
  seat(2).FindStone();
  EXPECT_FALSE(match().gameState);
  EXPECT_TRUE(table().player2Discarded.Empty());
  EXPECT_EQ(scores().pScore[2], -202);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A seat's finish of the match's last hand ends the match as every hand end
// does: the human's extra stakes come back once, and only once.
TEST_F(SeatTest, ASeatsFinishOfTheLastHandGivesTheStakesBackOnce) {
  BeginMatch(1);
  ClearTable();
  OpenOnTable("B3 B4 B5");
  seats().openHandP[2] = true;
  Put(table().player2istaka, "B6 K1");
  NextDraw("B2");
  match().transferred = 100;
  const int gold = Int("goldCount");
  match().order = 2;
  ASSERT_GE(FramesUntil([&] { return !match().gameState; }), 0);
  runner.FastForward(2.0);
  EXPECT_EQ(scores().pScore[2], -101);
  EXPECT_EQ(Int("goldCount"), gold + 100);
  EXPECT_EQ(Int("gameCount"), 1);
  EXPECT_EQ(match().transferred, 0);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A plain stone that wins back the okey standing for it brings the okey
// into the rack, and the same walk lays the okey off again.
TEST_F(SeatTest, AnOkeyWonBackIsLaidOffInTheSameTurn) {
  BeginMatch();
  ClearTable();
  StoneList meld;
  Put(meld, "B3");
  meld.Add(&OkeyFor("B4"));
  Put(meld, "B5");
  ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true));
  seats().openHandP[3] = true;
  Put(table().player3istaka, "K1 K8 B4");
  NextDraw("R1");
  ASSERT_TRUE(PlayTurn(3));
  runner.FastForward(1.0);
  EXPECT_EQ(table().openPerLst[1].Count(), 4);
  EXPECT_TRUE(table().openPerLst[1].Contains(meld[1])) << "the okey went back onto the meld";
  EXPECT_EQ(Codes(table().player3Discarded), "K1");
  EXPECT_EQ(Codes(table().player3istaka), "K8 R1");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

struct LayOffCase {
  const char* name;
  // The open melds in slot order; "*B4" an okey standing for B4, "*?" one
  // whose value names no number.
  std::vector<const char*> melds;
  // The slot the drawn R7 is laid on, 0 for none; the failures reported
  // (every stone of the rack is first told against the melds).
  int slot;
  std::size_t failures;
};

void PrintTo(const LayOffCase& c, std::ostream* out) { *out << c.name; }

class LayOffSlotTest : public SeatTest, public ::testing::WithParamInterface<LayOffCase> {};

// An opened seat lays a stone onto the first open meld in slot order that
// takes it; a meld before it that the rule fails on stops the lay-off there,
// reported, and the stone stays in the rack.
TEST_P(LayOffSlotTest, AStoneGoesOntoTheFirstMeldThatTakesIt) {
  const LayOffCase& c = GetParam();
  BeginMatch();
  ClearTable();
  for (const char* codes : c.melds) {
    StoneList meld;
    std::istringstream words(codes);
    for (std::string code; words >> code;) {
      if (code[0] != '*') {
        meld.Add(&Take(code));
        continue;
      }
      Stone& okey = OkeyFor(code == "*?" ? "B4" : code.substr(1));
      if (code == "*?") ValueChild(okey).name = "four";
      meld.Add(&okey);
    }
    ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true)) << codes;
  }
  seats().openHandP[3] = true;
  Put(table().player3istaka, "K1 K8");
  NextDraw("R7");
  Stone* drawn = table().stones[0];
  ASSERT_TRUE(PlayTurn(3));
  runner.FastForward(1.0);
  for (int slot = 1; slot <= static_cast<int>(c.melds.size()); ++slot) {
    EXPECT_EQ(table().openPerLst[slot].Contains(drawn), slot == c.slot) << "slot " << slot;
  }
  EXPECT_EQ(table().player3istaka.Contains(drawn), c.slot == 0);
  EXPECT_EQ(errors.reports.size(), c.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayOffSlotTest,
    ::testing::Values(LayOffCase{"TheRunBeforeTheSet", {"B3 B4 B5", "R4 R5 R6", "Y7 B7 K7"}, 2, 0},
                      LayOffCase{"TheSetBeforeTheRun", {"Y7 B7 K7", "B3 B4 B5", "R4 R5 R6"}, 1, 0},
                      LayOffCase{"PastAMeldWithAnOkey", {"B3 *B4 B5", "R4 R5 R6"}, 2, 0},
                      LayOffCase{"StoppedByAMeldTheRuleFailsOn", {"B3 *? B5", "R4 R5 R6"}, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace okey::testing
