#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "table/arrange_fixture.h"
#include "table/divid_into_colors.h"
#include "table/put_in_order_grid.h"

namespace okey::testing {
namespace {

class ArrangeSeatsTest : public ArrangeTest {
 protected:
  PutInOrder& order() { return *PutInOrder::putInOrder; }

  // Deals `codes` to the seat as the deal does: split by colour, then filed.
  void Arrange(int seat, const std::vector<std::string>& codes) {
    StoneList& loose = table().playerIstaka(seat);
    loose = Stones(codes);
    DividIntoColors().DividIntoColorsIt(loose);
    order().SetPutInOrder1(seat);
  }

  std::string Meld(int seat, int k) { return Codes(table().playerRp(seat)[k]); }
  std::string Loose(int seat) { return Codes(table().playerIstaka(seat)); }

  bool LeftoversEmpty(int seat) {
    StoneManager& sm = table();
    return sm.playerMixed(seat).Empty() && sm.playerMixed1(seat).Empty() && sm.redStones.Empty() &&
           sm.yellowStones.Empty() && sm.blueStones.Empty() && sm.blackStones.Empty();
  }
};

TEST_F(ArrangeSeatsTest, RunsFirstThenSetsThenLooseStones) {
  Arrange(2, {"R3", "R4", "R5", "R5", "R6", "R9"});
  EXPECT_EQ(Meld(2, 1), "R3 R4 R5 R6");
  EXPECT_EQ(Meld(2, 2), "");
  EXPECT_EQ(Loose(2), "R5 R9");
  EXPECT_TRUE(LeftoversEmpty(2));
}

TEST_F(ArrangeSeatsTest, NoRunWrapsFromThirteenToOne) {
  Arrange(2, {"R12", "R13", "R1"});
  EXPECT_EQ(Meld(2, 1), "");
  EXPECT_EQ(Loose(2), "R1 R12 R13");
}

TEST_F(ArrangeSeatsTest, SetTakesOneStoneOfEachColourAndTheSecondCopyStaysLoose) {
  Arrange(3, {"R7", "Y7", "Y7", "B7"});
  EXPECT_EQ(Meld(3, 1), "R7 Y7 B7");
  EXPECT_EQ(Loose(3), "Y7");
  EXPECT_TRUE(LeftoversEmpty(3));
}

TEST_F(ArrangeSeatsTest, TwoColoursOfOneNumberStayLoose) {
  Arrange(4, {"K4", "R4"});
  EXPECT_EQ(Meld(4, 1), "");
  EXPECT_EQ(Loose(4), "R4 K4");
}

// Of two copies of a stone, each pass takes the one earlier in the hand: the
// first red 5 starts the run and the second the set, whose yellow 5 is the
// first one; the second yellow 5 stays loose.
TEST_F(ArrangeSeatsTest, EachPassTakesTheFirstCopyLeftInListOrder) {
  const StoneList hand = Stones({"R5", "R6", "R5", "R7", "Y5", "B5", "Y5"});
  StoneList& loose = table().playerIstaka(3);
  loose = hand;
  DividIntoColors().DividIntoColorsIt(loose);
  order().SetPutInOrder1(3);
  EXPECT_EQ(table().playerRp(3)[1], (StoneList{hand[0], hand[1], hand[3]}));
  EXPECT_EQ(table().playerRp(3)[2], (StoneList{hand[2], hand[4], hand[5]}));
  EXPECT_EQ(loose, StoneList{hand[6]});
  EXPECT_TRUE(LeftoversEmpty(3));
  EXPECT_TRUE(NothingFailed());
}

// Both copies of a number in three colours make two sets: the first pass
// takes the first copy of each colour, and every colour's second copy is
// left first for the next pass.
TEST_F(ArrangeSeatsTest, SecondCopiesOfEachColourMakeTheNextSet) {
  const StoneList hand = Stones({"B7", "R7", "Y7", "R7", "B7", "Y7", "K2"});
  StoneList& loose = table().playerIstaka(2);
  loose = hand;
  DividIntoColors().DividIntoColorsIt(loose);
  order().SetPutInOrder1(2);
  EXPECT_EQ(table().playerRp(2)[1], (StoneList{hand[1], hand[2], hand[0]}));
  EXPECT_EQ(table().playerRp(2)[2], (StoneList{hand[3], hand[5], hand[4]}));
  EXPECT_EQ(loose, StoneList{hand[6]});
  EXPECT_TRUE(LeftoversEmpty(2));
  EXPECT_TRUE(NothingFailed());
}

// A leftover is refused by a run that the same arranging just made: a
// second copy within its numbers joins neither end.
TEST_F(ArrangeSeatsTest, ASecondCopyWithinANewRunStaysLoose) {
  Arrange(2, {"R5", "R6", "R7", "R6"});
  EXPECT_EQ(Meld(2, 1), "R5 R6 R7");
  EXPECT_EQ(Loose(2), "R6");
  EXPECT_TRUE(LeftoversEmpty(2));
  EXPECT_TRUE(NothingFailed());
}

// Without the meld judge every try of a list that holds stones fails and is
// reported, the lists made just now included; an empty list needs no judge.
TEST_F(ArrangeSeatsTest, AMissingJudgeIsReportedAtEveryTryOfAList) {
  PerControl* judge = PerControl::perControl;
  PerControl::perControl = nullptr;
  Arrange(2, {"R5", "R6", "R7", "K1", "Y9"});
  PerControl::perControl = judge;
  EXPECT_EQ(Meld(2, 1), "R5 R6 R7");
  EXPECT_EQ(Loose(2), "K1 Y9");
  EXPECT_EQ(errors.reports.size(), 2u);
}

// Each seat's leftovers reach its own meld lists through its own list
// numbers (8 (s - 2) + k): here meld list 2, after the seat's new run in 1.
TEST_F(ArrangeSeatsTest, LeftoversExtendTheSeatsOwnMeldList) {
  for (int seat = 2; seat <= 4; ++seat) {
    ResetTable();
    table().playerRp(seat)[1] = Stones({"B5", "B6", "B7"});
    Arrange(seat, {"B8", "R1", "Y10", "Y11", "Y12"});
    EXPECT_EQ(Meld(seat, 1), "B5 B6 B7 B8") << seat;
    EXPECT_EQ(Meld(seat, 2), "Y10 Y11 Y12") << seat;
    EXPECT_EQ(Loose(seat), "R1") << seat;
    for (int other = 2; other <= 4; ++other) {
      if (other != seat) {
        EXPECT_TRUE(table().playerRp(other)[1].Empty()) << seat << " " << other;
      }
    }
  }
}

// Each leftover is tried against the lists as the leftovers before it left
// them: B9 reaches the run only through the B8 that joined it just before.
TEST_F(ArrangeSeatsTest, LeftoversExtendARunTheyGrewJustBefore) {
  table().p3rp[1] = Stones({"B5", "B6", "B7"});
  table().p3rp[2] = Stones({"R9", "B9", "K9"});
  Arrange(3, {"B9", "B4", "B8", "Y9", "Y9"});
  EXPECT_EQ(Meld(3, 1), "B4 B5 B6 B7 B8 B9");
  EXPECT_EQ(Meld(3, 2), "Y9 R9 B9 K9");
  EXPECT_EQ(Loose(3), "Y9");
  EXPECT_TRUE(LeftoversEmpty(3));
  EXPECT_TRUE(NothingFailed());
}

// K2 has the dealt run read, and refused, before B8 joins it; B9 then
// finds the run as B8 left it.
TEST_F(ArrangeSeatsTest, ARunReadBeforeALeftoverJoinedItIsReadAgain) {
  table().p3rp[1] = Stones({"B5", "B6", "B7"});
  Arrange(3, {"B9", "K2", "B8"});
  EXPECT_EQ(Meld(3, 1), "B5 B6 B7 B8 B9");
  EXPECT_EQ(Loose(3), "K2");
  EXPECT_TRUE(LeftoversEmpty(3));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ArrangeSeatsTest, NewRunsGoToTheFirstEmptyMeldList) {
  table().p2rp[1] = Stones({"K1", "K2", "K3"});
  table().p2rp[2] = Stones({"Y9", "B9", "K9"});
  Arrange(2, {"R5", "R6", "R7"});
  EXPECT_EQ(Meld(2, 3), "R5 R6 R7");
}

TEST_F(ArrangeSeatsTest, ListNumbersNameEachSeatsListsAndNothingElse) {
  struct Target {
    int number;
    StoneList* list;
  };
  StoneManager& sm = table();
  const std::vector<Target> targets = {{1, &sm.p2rp[1]}, {7, &sm.p2rp[7]}, {8, &sm.player2istaka},
                                       {9, &sm.p3rp[1]}, {15, &sm.p3rp[7]}, {16, &sm.player3istaka},
                                       {17, &sm.p4rp[1]}, {23, &sm.p4rp[7]}, {24, &sm.player4istaka}};
  for (const Target& target : targets) {
    Stone* stone = Take(kRed, 1 + target.number % 13);
    order().Add1(target.number, stone, 0);
    order().Add1(target.number, stone, 0);
    EXPECT_EQ(target.list->Count(), 1) << target.number;
    EXPECT_EQ((*target.list)[0], stone) << target.number;
  }
  Stone* stray = Take(kBlue, 1);
  order().Add1(0, stray, 0);
  order().Add1(25, stray, 0);
  for (const Target& target : targets) EXPECT_FALSE(target.list->Contains(stray));
  EXPECT_TRUE(NothingFailed());
}

// The lists arranging starts from, as codes; "=R5" lists again the very
// stone that the last "R5" took (the lists are made loose, run leftovers,
// set leftovers, red, yellow, in this order).
struct ListingCase {
  const char* name;
  std::vector<std::string> red;
  std::vector<std::string> yellow;
  std::vector<std::string> loose;
  std::vector<std::string> runLeftovers;
  std::vector<std::string> setLeftovers;
  std::vector<const char*> melds;  // lists 1, 2, 3 afterwards
  const char* looseAfter;
  const char* redAfter;
};

class ListingCases : public ArrangeSeatsTest, public ::testing::WithParamInterface<ListingCase> {
 protected:
  StoneList Listed(const std::vector<std::string>& codes) {
    StoneList list;
    for (const std::string& code : codes) {
      if (code.starts_with("=")) {
        list.Add(taken_.at(code.substr(1)));
      } else {
        list.Add(taken_[code] = Stones({code})[0]);
      }
    }
    return list;
  }

 private:
  std::map<std::string, Stone*> taken_;
};

// A stone listed twice, or already in a list that arranging fills, still
// ends up at most once in each list; lists too long to arrange on the side
// and passes that run out leave what they always left.
TEST_P(ListingCases, EachListHoldsAStoneOnce) {
  const ListingCase& c = GetParam();
  constexpr int kSeat = 3;
  StoneManager& sm = table();
  sm.playerIstaka(kSeat) = Listed(c.loose);
  sm.playerMixed(kSeat) = Listed(c.runLeftovers);
  sm.playerMixed1(kSeat) = Listed(c.setLeftovers);
  sm.redStones = Listed(c.red);
  sm.yellowStones = Listed(c.yellow);
  order().SetPutInOrder1(kSeat);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Meld(kSeat, k), c.melds[static_cast<std::size_t>(k - 1)]) << k;
  EXPECT_EQ(Loose(kSeat), c.looseAfter);
  EXPECT_EQ(Codes(sm.redStones), c.redAfter);
  EXPECT_EQ(Codes(sm.playerMixed(kSeat)), "");
  EXPECT_EQ(Codes(sm.playerMixed1(kSeat)), "");
  EXPECT_TRUE(NothingFailed());
}

std::vector<std::string> TwentyThreeTimesRedFive() {
  std::vector<std::string> codes(23, "=R5");
  codes[0] = "R5";
  return codes;
}

// Both copies of every red number, then the second copies of 1 to 7 again:
// 33 stones.
std::vector<std::string> ThirtyThreeRed() {
  std::vector<std::string> codes;
  for (int copy = 0; copy < 2; ++copy) {
    for (int n = 1; n <= 13; ++n) codes.push_back("R" + std::to_string(n));
  }
  for (int n = 1; n <= 7; ++n) codes.push_back("=R" + std::to_string(n));
  return codes;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListingCases,
    ::testing::Values(
        ListingCase{"OneStoneTwiceInItsColour", {"R5", "=R5"}, {}, {}, {}, {}, {"", "", ""}, "R5", ""},
        ListingCase{"OneStoneInTwoColours", {"R5"}, {"=R5"}, {}, {}, {}, {"", "", ""}, "R5", ""},
        ListingCase{"AStoneAlreadyLoose", {"=R9"}, {}, {"R9"}, {}, {}, {"", "", ""}, "R9", ""},
        ListingCase{"AStoneAlreadyInTheRunLeftovers", {"=R3"}, {}, {}, {"R3"}, {}, {"", "", ""}, "R3", ""},
        ListingCase{"AStoneAlreadyInTheSetLeftovers", {"=R3"}, {}, {}, {}, {"R3"}, {"", "", ""}, "R3", ""},
        ListingCase{"ARunStoneListedTwice", {"R5", "R6", "=R6", "R7"}, {}, {}, {}, {},
                    {"R5 R6 R7", "", ""}, "R6", ""},
        ListingCase{"MorePassesThanAColourTakes", TwentyThreeTimesRedFive(), {}, {}, {}, {}, {"", "", ""}, "R5", "R5"},
        ListingCase{"AColourTooLongToArrangeOnTheSide",
                    ThirtyThreeRed(),
                    {},
                    {},
                    {},
                    {},
                    {"R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13", "R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13",
                     "R1 R2 R3 R4 R5 R6 R7"},
                    "",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Red and yellow lists as codes, with one stone changed afterwards: "R5:x"
// renames it x, "R5@FakeOk" tags it FakeOk. Each stone is listed once and
// the other lists start empty, so arranging sets its leftovers aside
// between its steps; what it leaves in the table's lists is as it always
// was.
struct AsideCase {
  const char* name;
  std::vector<std::string> red;
  std::vector<std::string> yellow;
  const char* melds;  // lists 1 and 2, "/" between them
  const char* loose;
  const char* runLeftovers;
  const char* setLeftovers;
  std::size_t failures;
};

class AsideCases : public ArrangeSeatsTest, public ::testing::WithParamInterface<AsideCase> {
 protected:
  StoneList Changed(const std::vector<std::string>& codes) {
    StoneList list;
    for (const std::string& code : codes) {
      const std::size_t mark = code.find_first_of(":@");
      Stone* stone = Stones({code.substr(0, mark)})[0];
      if (mark != std::string::npos && code[mark] == ':') stone->name = code.substr(mark + 1);
      if (mark != std::string::npos && code[mark] == '@') stone->tag = code.substr(mark + 1);
      list.Add(stone);
    }
    return list;
  }
};

TEST_P(AsideCases, LeaveTheListsAsFilingEachStepInTheListsWould) {
  const AsideCase& c = GetParam();
  constexpr int kSeat = 4;
  StoneManager& sm = table();
  sm.redStones = Changed(c.red);
  sm.yellowStones = Changed(c.yellow);
  order().SetPutInOrder1(kSeat);
  EXPECT_EQ(Meld(kSeat, 1) + "/" + Meld(kSeat, 2), c.melds);
  EXPECT_EQ(Loose(kSeat), c.loose);
  EXPECT_EQ(Codes(sm.playerMixed(kSeat)), c.runLeftovers);
  EXPECT_EQ(Codes(sm.playerMixed1(kSeat)), c.setLeftovers);
  EXPECT_EQ(errors.reports.size(), c.failures);
}

// Both copies of red and yellow 1, 3, 5, ... 13: 28 stones, no run, no set.
std::vector<std::string> OddNumbersTwice(char colour) {
  std::vector<std::string> codes;
  for (int n = 1; n <= 13; n += 2) {
    for (int copy = 0; copy < 2; ++copy) codes.push_back(colour + std::to_string(n));
  }
  return codes;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AsideCases,
    ::testing::Values(
        // The yellow list's sort fails: the red leftovers set aside before
        // are in the run leftovers, where that failure left them.
        AsideCase{"ALaterColourFailsToSort", {"R1", "R2", "R7", "R8", "R9"}, {"Y4", "Y5:x"}, "R7 R8 R9/", "", "R1 R2",
                  "", 1},
        // Leftovers whose tags are no colour: the sets are made from the
        // list, which tells such tags apart and takes neither stone.
        AsideCase{"LeftoversWithoutAColour", {"R4", "R6@FakeOk", "R1"}, {"Y6@Ok", "Y2"}, "/", "R1 Y2 R4", "K6 Ok", "",
                  0},
        // 24 leftovers of one colour a number: each makes a pass of its own,
        // and the two that no pass is left for wait in the run leftovers.
        AsideCase{"MoreSetPassesThanThePassesTake",
                  {"R1", "R1", "R2", "R2", "R5", "R5", "R6", "R6", "R9", "R9", "R10", "R10"},
                  {"Y3", "Y3", "Y4", "Y4", "Y7", "Y7", "Y8", "Y8", "Y11", "Y11", "Y12", "Y12"}, "/",
                  "R1 R1 R2 R2 Y3 Y3 Y4 Y4 R5 R5 R6 R6 Y7 Y7 Y8 Y8 R9 R9 R10 R10 Y11 Y11", "Y12 Y12", "", 0},
        // 28 leftovers: the first 22 are tried, the rest wait in the list.
        AsideCase{"MoreLeftoversThanPasses", OddNumbersTwice('R'), OddNumbersTwice('Y'), "/",
                  "R1 Y1 R1 Y1 R3 Y3 R3 Y3 R5 Y5 R5 Y5 R7 Y7 R7 Y7 R9 Y9 R9 Y9 R11 Y11", "", "R11 Y11 R13 Y13 R13 Y13",
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoneCase {
  const char* name;
  std::vector<std::string> meld;
  std::string stone;
  bool placed;
  const char* after;
};

class AddStoneCases : public ArrangeSeatsTest, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(AddStoneCases, ExtendsOnlyWhereTheMeldAllows) {
  StoneList& meld = table().p3rp[2];
  for (const std::string& code : GetParam().meld) {
    meld.Add(code.starts_with("Ok") ? TakeOkey(kBlue, std::stoi(code.substr(2))) : Stones({code})[0]);
  }
  Stone* stone = Stones({GetParam().stone})[0];
  EXPECT_EQ(order().AddStone(meld, stone, 10), GetParam().placed);
  EXPECT_EQ(Codes(meld), GetParam().after);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Melds, AddStoneCases,
    ::testing::Values(
        StoneCase{"RunEnd", {"R5", "R6", "R7"}, "R8", true, "R5 R6 R7 R8"},
        StoneCase{"RunFront", {"R5", "R6", "R7"}, "R4", true, "R4 R5 R6 R7"},
        StoneCase{"OtherColourRefused", {"R5", "R6", "R7"}, "B8", false, "R5 R6 R7"},
        StoneCase{"UnsortedRunEnd", {"R7", "R5", "R6"}, "R8", true, "R7 R5 R6 R8"},
        StoneCase{"OkeyHighestTakesNothing", {"B5", "B6", "Ok7"}, "B8", false, "B5 B6 Ok"},
        StoneCase{"OkeyHighestTakesNothingBelow", {"B5", "B6", "Ok7"}, "B4", false, "B5 B6 Ok"},
        StoneCase{"OkeyLowestExtendsEnd", {"Ok4", "B5", "B6"}, "B7", true, "Ok B5 B6 B7"},
        StoneCase{"OkeyLowestExtendsFront", {"Ok4", "B5", "B6"}, "B3", true, "B3 Ok B5 B6"},
        StoneCase{"SetTakesMissingColourAtFront", {"R9", "B9", "K9"}, "Y9", true, "Y9 R9 B9 K9"},
        StoneCase{"SetRefusesPresentColour", {"R9", "B9", "K9"}, "B9", false, "R9 B9 K9"},
        StoneCase{"SetRefusesOtherNumber", {"R9", "B9", "K9"}, "Y8", false, "R9 B9 K9"},
        StoneCase{"SetOfFourTakesNothing", {"R9", "Y9", "B9", "K9"}, "R9", false, "R9 Y9 B9 K9"},
        StoneCase{"SetWithOkeyTakesNothing", {"R9", "B9", "Ok9"}, "Y9", false, "R9 B9 Ok"},
        // One number alone makes no set: a colour held twice, or two stones.
        // Such a list is read as a run, whose highest end is the last of its
        // highest stones.
        StoneCase{"OneNumberWithAColourTwiceIsNoSet", {"R9", "R9", "B9"}, "Y9", false, "R9 R9 B9"},
        StoneCase{"TwoOfOneNumberAreNoSet", {"R9", "B9"}, "Y9", false, "R9 B9"},
        StoneCase{"TwoOfOneNumberGrowAtTheLastOfThem", {"R9", "B9"}, "B10", true, "R9 B9 B10"},
        StoneCase{"TwelveStonesStillExtend",
                  {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"},
                  "R13",
                  true,
                  "R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13"},
        StoneCase{"EmptyListRefuses", {}, "R1", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A list stone whose name is no number fails the try, at every try: the
// judge's set test and the reading of the run's ends each report it.
TEST_F(ArrangeSeatsTest, AListStoneThatReadsNoNumberFailsEveryTry) {
  StoneList& meld = table().p2rp[3];
  meld = Stones({"R5", "R6", "R7"});
  meld[1]->name = "x";
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(order().AddStone(meld, Take(kRed, 8), 3));
    EXPECT_EQ(errors.reports.size(), 2u * static_cast<std::size_t>(attempt));
  }
  EXPECT_EQ(meld.Count(), 3);
}

TEST_F(ArrangeSeatsTest, ThirteenStonesTakeNothing) {
  StoneList& meld = table().p2rp[1];
  meld = Stones({"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13"});
  EXPECT_FALSE(order().AddStone(meld, Take(kRed, 1), 1));
  EXPECT_FALSE(order().AddOkey(meld, TakeOkey(kBlue, 3), 1));
  EXPECT_EQ(meld.Count(), 13);
}

TEST_F(ArrangeSeatsTest, AStoneAlreadyInTheNamedListIsNotInsertedTwiceYetCountsAsPlaced) {
  Stone* eight = Take(kRed, 8);
  table().p2rp[1].Add(eight);
  StoneList& tested = table().p2rp[2];
  tested = Stones({"R5", "R6", "R7"});
  EXPECT_TRUE(order().AddStone(tested, eight, 1));
  EXPECT_EQ(Codes(table().p2rp[1]), "R8");
  EXPECT_EQ(Codes(tested), "R5 R6 R7");
}

struct OkeyCase {
  const char* name;
  std::vector<std::string> meld;
  bool placed;
  const char* after;
  const char* standsFor;  // number and colour, e.g. "10 Red"
};

class AddOkeyCases : public ArrangeSeatsTest, public ::testing::WithParamInterface<OkeyCase> {};

TEST_P(AddOkeyCases, StandsForTheNextPlaceOfTheMeld) {
  StoneList& meld = table().p4rp[3];
  meld = Stones(GetParam().meld);
  Stone* okey = TakeOkey(kBlack, 2);
  EXPECT_EQ(order().AddOkey(meld, okey, 19), GetParam().placed);
  EXPECT_EQ(Codes(meld), GetParam().after);
  if (GetParam().placed) {
    EXPECT_EQ(okey->name + " " + ValueChild(*okey).tag, GetParam().standsFor);
    EXPECT_EQ(ValueChild(*okey).name, okey->name);
    EXPECT_EQ(okey->tag, kOk);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Melds, AddOkeyCases,
    ::testing::Values(OkeyCase{"RunEndingInThirteenFront", {"R11", "R12", "R13"}, true, "Ok R11 R12 R13", "10 Red"},
                      OkeyCase{"RunEnd", {"B5", "B6", "B7"}, true, "B5 B6 B7 Ok", "8 Blue"},
                      OkeyCase{"UnsortedRunEnd", {"B7", "B5", "B6"}, true, "B7 B5 B6 Ok", "8 Blue"},
                      OkeyCase{"SetOfThreeFirstMissingColour", {"R9", "B9", "K9"}, true, "Ok R9 B9 K9", "9 Yellow"},
                      OkeyCase{"SetMissingRed", {"K9", "Y9", "B9"}, true, "Ok K9 Y9 B9", "9 Red"},
                      OkeyCase{"SetOfFourRefuses", {"R9", "Y9", "B9", "K9"}, false, "R9 Y9 B9 K9", ""},
                      // One number with a colour held twice is no set: the
                      // okey goes after the highest, in the lowest's colour.
                      OkeyCase{"OneNumberWithAColourTwice", {"R9", "R9", "B9"}, true, "R9 R9 B9 Ok", "10 Red"},
                      OkeyCase{"EmptyRefuses", {}, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An okey offered while the meld judge is missing fails, at every list of
// stones it is offered to; an empty list needs no judge.
TEST_F(ArrangeSeatsTest, AMissingJudgeFailsEveryOkeyOffer) {
  PerControl* judge = PerControl::perControl;
  PerControl::perControl = nullptr;
  table().p2rp[1] = Stones({"R5", "R6", "R7"});
  table().p2rp[2] = Stones({"Y9", "B9", "K9"});
  Stone* okey = TakeOkey(kBlack, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(order().AddOkey(table().p2rp[k], okey, k)) << "list " << k;
  PerControl::perControl = judge;
  EXPECT_EQ(errors.reports.size(), 2u);
  EXPECT_EQ(Meld(2, 1) + "/" + Meld(2, 2), "R5 R6 R7/Y9 B9 K9");
}

TEST_F(ArrangeSeatsTest, AMeldHoldsAtMostOneOkey) {
  StoneList& meld = table().p2rp[1];
  meld = Stones({"R5", "R6"});
  meld.Add(TakeOkey(kRed, 7));
  EXPECT_FALSE(order().AddOkey(meld, TakeOkey(kBlue, 3), 1));
  EXPECT_EQ(meld.Count(), 3);
}

TEST_F(ArrangeSeatsTest, DealtOkeysFindTheirMeldsAfterTheArrangement) {
  // As the deal does: arrange, then offer each okey to lists 1..7.
  Arrange(2, {"R5", "R6", "R7", "Y9", "B9", "K9"});
  Stone* okey = TakeOkey(kBlack, 2);
  bool taken = false;
  for (int k = 1; k <= 7 && !taken; ++k) taken = order().AddOkey(table().p2rp[k], okey, k);
  EXPECT_TRUE(taken);
  EXPECT_EQ(Meld(2, 1), "R5 R6 R7 Ok");
  EXPECT_EQ(okey->name, "8");
}

// A seat's hand split onto the colour grid as it is filed is arranged as
// the split and the arranging's own reading of the colour lists arrange it,
// whether the grid can hold the hand or not: every list the two fill ends
// holding the same stones in the same order, with the same failures.
class SplitOntoTheGridTest : public ArrangeSeatsTest {
 protected:
  static constexpr int kSeat = 3;

  std::vector<StoneList*> FilledLists() {
    StoneManager& sm = table();
    std::vector<StoneList*> lists{&sm.playerIstaka(kSeat), &sm.playerMixed(kSeat), &sm.playerMixed1(kSeat),
                                  &sm.redStones,           &sm.yellowStones,       &sm.blueStones,
                                  &sm.blackStones,         &sm.okStones,           &sm.istaka};
    for (StoneList& meld : sm.playerRp(kSeat)) lists.push_back(&meld);
    return lists;
  }
  std::vector<std::vector<const Stone*>> Contents() {
    std::vector<std::vector<const Stone*>> contents;
    for (const StoneList* list : FilledLists()) contents.emplace_back(list->begin(), list->end());
    return contents;
  }
  void StartFrom(const StoneList& hand) {
    for (StoneList* list : FilledLists()) list->Clear();
    table().playerIstaka(kSeat) = hand;
  }

  void ArrangeBothWays(const StoneList& hand) {
    StartFrom(hand);
    DividIntoColors().DividIntoColorsIt(table().playerIstaka(kSeat));
    order().SetPutInOrder1(kSeat);
    const std::vector<std::vector<const Stone*>> fromTheLists = Contents();
    const std::size_t failures = errors.reports.size();
    StartFrom(hand);
    ColourGrid grid;
    const bool onTheGrid = DividIntoColors().DividIntoColorsIt(table().playerIstaka(kSeat), grid);
    order().SetPutInOrder1(kSeat, grid, onTheGrid);
    EXPECT_EQ(Contents(), fromTheLists) << Codes(hand);
    EXPECT_EQ(errors.reports.size(), 2 * failures) << Codes(hand);
  }
};

TEST_F(SplitOntoTheGridTest, RandomRacksArrangeAsFromTheLists) {
  std::mt19937 random(2029);
  for (int round = 0; round < 200; ++round) {
    ResetTable();
    ArrangeBothWays(RandomRack(random, 21 + round % 2));
  }
  EXPECT_TRUE(NothingFailed());
}

// Both copies of red and yellow 1, 3, 5, ... 13 and blue 2, 4, ... 12: 34
// stones, each left over by the runs and the sets.
std::vector<std::string> ThirtyFourLeftovers() {
  std::vector<std::string> codes = OddNumbersTwice('R');
  for (const std::string& yellow : OddNumbersTwice('Y')) codes.push_back(yellow);
  for (int n = 2; n <= 12; n += 2) codes.push_back("B" + std::to_string(n));
  return codes;
}

// Hands the grid cannot hold: the stones it would refuse, or more stones
// than a seat's lists arrange on the side; and okeys and a tag of no colour,
// which join no colour list.
TEST_F(SplitOntoTheGridTest, HandsTheGridRefusesArrangeAsFromTheLists) {
  struct Hand {
    const char* name;
    std::vector<std::string> codes;
    std::function<void(StoneList&)> change;
  };
  const std::vector<Hand> hands = {
      {"AStoneTwice", {"R3", "R4", "R5", "Y5", "B5"}, [](StoneList& hand) { hand.Add(hand[1]); }},
      {"AThirdCopy", {"K7", "K8", "K9", "K8"}, [](StoneList& hand) { hand.Add(hand[3]); }},
      {"ANameThatIsNoNumber", {"B1", "B2", "B3", "R9"}, [](StoneList& hand) { hand[3]->name = "x"; }},
      {"ANumberBeyondThirteen", {"Y11", "Y12", "Y13", "K4"}, [](StoneList& hand) { hand[3]->name = "14"; }},
      {"ThirtyFourLeftovers", ThirtyFourLeftovers(), [](StoneList&) {}},
      {"OkeysAndATagOfNoColour", {"Ok", "K1", "K2", "K3", "Y6"}, [](StoneList& hand) { hand[4]->tag = kFakeOk; }},
  };
  for (const Hand& h : hands) {
    SCOPED_TRACE(h.name);
    ResetTable();
    errors.reports.clear();
    StoneList hand = Stones(h.codes);
    h.change(hand);
    ArrangeBothWays(hand);
  }
}

}  // namespace
}  // namespace okey::testing
