#include "table/arrange_fixture.h"

namespace okey::testing {
namespace {

class ArrangeHumanTest : public ArrangeTest {
 protected:
  std::string Arrange(const StoneList& hand) {
    table().player1istaka = hand;
    Player1::player1->dividIntoColors.DividIntoColorsIt(table().player1istaka);
    PutInOrder::putInOrder->SetPutInOrder();
    return Codes(table().player1istaka);
  }

  bool ScratchEmpty() {
    StoneManager& sm = table();
    return sm.redStones.Empty() && sm.yellowStones.Empty() && sm.blueStones.Empty() && sm.blackStones.Empty() &&
           sm.okStones.Empty() && sm.istaka.Empty() && sm.player1Mixed.Empty() && sm.mixed1.Empty();
  }
};

TEST_F(ArrangeHumanTest, WorkedHandBecomesSevenSpacerClosedGroups) {
  const StoneList hand = Stones({"R1", "R2", "R3", "R5", "R9", "R9", "Y4", "Y7", "Y8", "Y11", "B4",
                                 "B10", "B11", "B12", "B13", "K1", "K4", "K6", "K6", "K13", "Ok"});
  EXPECT_EQ(Arrange(hand),
            "Ok | R1 R2 R3 R5 | Y7 Y8 | B10 B11 B12 B13 | K4 K6 | Y4 B4 | K1 K6 R9 R9 Y11 K13 |");
  EXPECT_EQ(table().goEmptyCnt, 7);
  // The spacers are the pool's first seven, taken in index order.
  StoneList spacers;
  for (Stone* stone : table().player1istaka) {
    if (stone->tag == kEmpty) spacers.Add(stone);
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(spacers[i], table().goEmpty[i]) << i;
  EXPECT_TRUE(ScratchEmpty());
  EXPECT_TRUE(NothingFailed());
}

struct Case {
  const char* name;
  std::vector<std::string> hand;
  const char* arranged;
};

class ArrangeHumanCases : public ArrangeHumanTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ArrangeHumanCases, GroupsAsTheRulesSay) {
  EXPECT_EQ(Arrange(Stones(GetParam().hand)), GetParam().arranged);
  EXPECT_TRUE(ScratchEmpty());
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ArrangeHumanCases,
    ::testing::Values(Case{"NoOkeyNoOkeySpacer", {"R5", "R6", "B2"}, "R5 R6 | B2 |"},
                      Case{"TwoOkeysOneSpacer", {"Ok", "R5", "Ok"}, "Ok Ok | R5 |"},
                      Case{"GapsOfOneMakeOneChain", {"R7", "R3", "R5"}, "R3 R5 R7 |"},
                      Case{"GapOfTwoBreaks", {"R3", "R6"}, "R3 R6 |"},
                      Case{"NoWrapAfterThirteen", {"R12", "R13", "R1"}, "R12 R13 | R1 |"},
                      Case{"SecondCopyIsSingle", {"R4", "R4", "R5"}, "R4 R5 | R4 |"},
                      Case{"NextNumberBeforeGap", {"R4", "R5", "R5", "R6"}, "R4 R5 R6 | R5 |"},
                      Case{"FourColoursInColourOrder", {"K4", "B4", "Y4", "R4"}, "R4 Y4 B4 K4 |"},
                      Case{"OneColourIsNoSet", {"R9", "R9"}, "R9 R9 |"},
                      Case{"TwoSetsOfTwo", {"R5", "R5", "Y5", "Y5"}, "R5 Y5 | R5 Y5 |"},
                      Case{"EmptyHand", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrangeHumanTest, EqualNumbersKeepTheirOrder) {
  StoneList hand = Stones({"R9", "R9", "Y1"});
  Stone* first = hand[0];
  Stone* second = hand[1];
  Arrange(hand);
  StoneList& arranged = table().player1istaka;
  EXPECT_LT(arranged.IndexOf(first), arranged.IndexOf(second));
}

TEST_F(ArrangeHumanTest, ASpacerLeftInTheHandIsDropped) {
  StoneList hand = Stones({"R5", "R6"});
  hand.Add(table().goEmpty[30]);
  EXPECT_EQ(Arrange(hand), "R5 R6 |");
  EXPECT_EQ(table().goEmptyCnt, 1);
}

TEST_F(ArrangeHumanTest, RunningOutOfSpacersIsReported) {
  table().goEmptyCnt = table().goEmpty.Count();
  Arrange(Stones({"R5", "R6"}));
  EXPECT_FALSE(NothingFailed());
}

// With two spacers left for three groups, the third group's spacer fails:
// the groups before it are in the hand, and the single that group holds is
// where it was put before its spacer was asked for.
TEST_F(ArrangeHumanTest, RunningShortOfSpacersStopsAtTheFirstGroupLeftOpen) {
  table().goEmptyCnt = table().goEmpty.Count() - 2;
  EXPECT_EQ(Arrange(Stones({"R5", "R6", "Y2", "Y3", "B7"})), "R5 R6 | Y2 Y3 | B7");
  EXPECT_FALSE(NothingFailed());
  EXPECT_EQ(Codes(table().mixed1), "B7");
  EXPECT_EQ(table().goEmptyCnt, table().goEmpty.Count());
}

// Of two copies, the one earlier in the hand starts the chain and the other
// is left single.
TEST_F(ArrangeHumanTest, TheFirstCopyJoinsTheChain) {
  StoneList hand = Stones({"R4", "R5", "R4"});
  Stone* first = hand[0];
  Stone* second = hand[2];
  Arrange(hand);
  StoneList& arranged = table().player1istaka;
  EXPECT_EQ(arranged.IndexOf(first), 0);
  EXPECT_EQ(arranged.IndexOf(second), 3);
  EXPECT_TRUE(NothingFailed());
}

// Hands as only a hand list put together by hand holds: a stone listed
// twice joins the hand once, and its second listing still closes a group;
// a stone filed under another colour than its tag is grouped by its tag.
TEST_F(ArrangeHumanTest, OddListsGroupAsTheListsSay) {
  StoneList twice = Stones({"R5", "R6"});
  twice.Add(twice[0]);
  EXPECT_EQ(Arrange(twice), "R5 R6 | |");
  EXPECT_TRUE(ScratchEmpty());

  ResetTable();
  StoneManager& sm = table();
  sm.redStones = Stones({"R5", "B5"});
  sm.yellowStones = Stones({"Y5"});
  PutInOrder::putInOrder->SetPutInOrder();
  EXPECT_EQ(Codes(sm.player1istaka), "R5 Y5 B5 |");
  EXPECT_TRUE(ScratchEmpty());
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ArrangeHumanTest, SplitByColourFilesEveryTagAndEmptiesTheHand) {
  StoneList hand = Stones({"K2", "Ok", "R5", "B7", "Y1", "R3"});
  hand.Add(table().goEmpty[0]);
  DividIntoColors().DividIntoColorsIt(hand);
  EXPECT_TRUE(hand.Empty());
  EXPECT_EQ(Codes(table().redStones), "R5 R3");
  EXPECT_EQ(Codes(table().yellowStones), "Y1");
  EXPECT_EQ(Codes(table().blueStones), "B7");
  EXPECT_EQ(Codes(table().blackStones), "K2");
  EXPECT_EQ(Codes(table().okStones), "Ok");
}

// Tags as long as a colour's, or "Ok"'s, yet not it, join no list.
TEST_F(ArrangeHumanTest, SplitByColourFilesNoLookAlikeTag) {
  int number = 0;
  for (const char* tag : {"Empty", "FakeOk", "Bleu", "Rod", "OK", "Untagged", "", "Yellow "}) {
    Stone* stone = Take(kRed, ++number);
    stone->tag = tag;
    StoneList hand;
    hand.Add(stone);
    DividIntoColors().DividIntoColorsIt(hand);
    EXPECT_TRUE(hand.Empty()) << tag;
    for (const StoneList* list : {&table().redStones, &table().yellowStones, &table().blueStones,
                                  &table().blackStones, &table().okStones}) {
      EXPECT_TRUE(list->Empty()) << tag;
    }
  }
}

}  // namespace
}  // namespace okey::testing
