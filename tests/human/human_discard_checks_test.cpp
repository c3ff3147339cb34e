/*
 * Drops rack stones on the human's own discard spot and on the left neighbour's pile, and checks
 * which drops go through, which message a refusal raises and where the stone ends up. Prepare
 * brings the match to a chosen point of the human's turn, with a blue 7 offered by seat 4; the
 * test then drops a stone, lets the table settle and reads the message, the piles and the turn.
 * Two case tables cover the checks of each spot. Single tests cover the naming of the taken stone,
 * the question asked before giving away a stone that could be laid off, and the prompts moved on
 * by a match's first discard.
 */
#include <string>

#include "human/human_turn_fixture.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

// What the human did this turn before dropping a rack stone on a spot.
enum class Before { Nothing, Drew, TookOffered, TookOfferedOpened, OneLeftDrew, HoldsTwentyTwo, OutOfTurn, HoldsFifteen };

// One drop and its outcome. A message of 0 with accepted false is a silent refusal: the stone goes
// back and no text is expected.
struct SpotCase {
  const char* name;
  Before before;
  int message;  // 0: none
  bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const SpotCase& c, std::ostream* out) { *out << c.name; }

// Shared by the parameterised suites below and by plain TEST_F tests, which work as long as they
// never call GetParam.
class SpotCheckTest : public HumanTurnTest, public ::testing::WithParamInterface<SpotCase> {
 protected:
  // Past the starter's first discard; seat 4 offers blue 7.
  void Prepare(Before before) {
    touches.ToOwnDiscard(*table().player1istakaTop[0]);
    Settle();
    offered = SeatFourHandsOver(TakeFromOthers(kBlue, 7));
    switch (before) {
      case Before::Nothing:
        break;
      case Before::Drew:
        touches.ToRack(*PileTop(), RackRow::Bottom, FreeSlot(RackRow::Bottom));
        break;
      case Before::TookOfferedOpened:
        // The opening comes before the taking, so the offered stone is picked up by a player who
        // has already opened; the fall-through then does the same move as for TookOffered.
        HumanHasOpened();
        [[fallthrough]];
      case Before::TookOffered:
        touches.ToRack(*offered, RackRow::Bottom, FreeSlot(RackRow::Bottom));
        break;
      case Before::OneLeftDrew:
        // Drawn, then everything but one stone laid off.
        touches.ToRack(*PileTop(), RackRow::Bottom, FreeSlot(RackRow::Bottom));
        // The drawn stone has to be on the rack before the rest is cleared away, or it could land
        // there afterwards and leave two.
        Settle();
        KeepOnRack({table().player1istakaTop[0]});
        break;
      case Before::HoldsTwentyTwo:
        // Adds a stone without any draw, so the count looks like that after a draw although
        // nothing was drawn.
        PutOnRack(TakeFromOthers(kYellow, 13), FreeSlot(RackRow::Top));
        break;
      case Before::HoldsFifteen:
        KeepOnRack(FirstOnRack(15));
        break;
      case Before::OutOfTurn:
        match().order = 3;
        break;
    }
    Settle();
    // The result is dropped on purpose: messages raised during the set-up must not be taken for
    // the answer to the drop under test.
    Raised();
  }

  // Fills from the upper row first, then the lower, in list order; with fewer than count stones on
  // the rack it returns them all.
  StoneList FirstOnRack(int count) {
    StoneList first;
    for (const StoneList* row : {&table().player1istakaTop, &table().player1istakaBottom}) {
      for (Stone* stone : *row) {
        if (first.Count() < count) first.Add(stone);
      }
    }
    return first;
  }

  // A rack stone other than the taken one.
  Stone* RackStone() {
    for (Stone* stone : table().player1istakaTop) {
      if (stone != offered) return stone;
    }
    // Reached when the upper row is empty or holds nothing but the taken stone. The lower row then
    // needs a stone, and a second one if the taken stone comes first.
    return table().player1istakaBottom[0] == offered ? table().player1istakaBottom[1] : table().player1istakaBottom[0];
  }

  // Null until Prepare sets it. It is on the rack only in the cases that take it; in the others it
  // stays out of the rack and RackStone simply returns the first stone.
  Stone* offered = nullptr;
};

// A suite of its own, since cases are instantiated per suite: the own-spot and left-spot tables
// would otherwise run through each other's test.
class OwnSpotTest : public SpotCheckTest {};

TEST_P(OwnSpotTest, TheDiscardGoesAheadOnlyWhenEveryCheckPasses) {
  const SpotCase c = GetParam();
  Prepare(c.before);
  Stone* stone = RackStone();
  // Slot and pile size are noted after Prepare, whose own first discard is already on the pile.
  const int slot = SlotOf(*stone);
  const int discards = table().player1Discarded.Count();
  touches.ToOwnDiscard(*stone);
  Settle();
  EXPECT_EQ(Raised(), c.message ? MessageText(c.message) : "");
  EXPECT_EQ(table().player1Discarded.Count(), discards + (c.accepted ? 1 : 0));
  // An accepted discard passes the turn to seat 2. A refused one leaves it where it was: 3 where
  // Prepare moved it there, otherwise 1.
  EXPECT_EQ(match().order, c.accepted ? 2 : c.before == Before::OutOfTurn ? 3 : 1);
  if (!c.accepted) {
    EXPECT_EQ(SlotOf(*stone), slot);
  }
  EXPECT_FALSE(panels().openPnl);
  ExpectConsistent(c.name);
  EXPECT_TRUE(NothingFailed());
}

// Nothing drawn gives message 2 with the normal rack but no message with 22 stones, and is refused
// both times. A taken stone blocks the discard with message 6 until the human has opened.
INSTANTIATE_TEST_SUITE_P(Checks, OwnSpotTest,
                         ::testing::Values(SpotCase{"out of turn", Before::OutOfTurn, 1, false},
                                           SpotCase{"the last stone", Before::OneLeftDrew, 5, false},
                                           SpotCase{"taken before opening", Before::TookOffered, 6, false},
                                           SpotCase{"taken after opening", Before::TookOfferedOpened, 0, true},
                                           SpotCase{"nothing drawn", Before::Nothing, 2, false},
                                           SpotCase{"nothing drawn, 22 held", Before::HoldsTwentyTwo, 0, false},
                                           SpotCase{"drawn", Before::Drew, 0, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

class LeftSpotTest : public SpotCheckTest {};

TEST_P(LeftSpotTest, OnlyTheTakenStoneGoesBackOnTheLeftPile) {
  const SpotCase c = GetParam();
  Prepare(c.before);
  // The two TookOffered cases differ only here: the accepted one drops the taken stone itself, the
  // refused one some other stone.
  Stone* stone = c.accepted ? offered : RackStone();
  const int pile = table().player4Discarded.Count();
  touches.ToLeftDiscard(*stone);
  Settle();
  // Message 4 is the one that carries a stone's name, here the blue 7 that Prepare had offered.
  EXPECT_EQ(Raised(), c.message ? MessageText(c.message, c.message == 4 ? "Blue 7" : "") : "");
  EXPECT_EQ(table().player4Discarded.Count(), pile + (c.accepted ? 1 : 0));
  ExpectConsistent(c.name);
  EXPECT_TRUE(NothingFailed());
}

// A stone drawn from the pile counts as nothing taken, so it gives message 2 as well. With 15
// stones held the same drop is refused without a message.
INSTANTIATE_TEST_SUITE_P(Checks, LeftSpotTest,
                         ::testing::Values(SpotCase{"nothing taken, out of turn", Before::OutOfTurn, 1, false},
                                           SpotCase{"nothing taken", Before::Nothing, 2, false},
                                           SpotCase{"nothing taken, 15 held", Before::HoldsFifteen, 0, false},
                                           SpotCase{"drawn from the pile", Before::Drew, 2, false},
                                           SpotCase{"another stone than the taken one", Before::TookOffered, 4, false},
                                           SpotCase{"the taken stone", Before::TookOffered, 0, true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

class NamingTest : public SpotCheckTest {};

TEST_F(NamingTest, TheRefusalNamesTheTakenStoneInTheCurrentLanguage) {
  Prepare(Before::TookOffered);
  Stone* stone = RackStone();
  const Stone& indicator = *table().indicatorStone;
  // The okey is one above the indicator and wraps after 13: an indicator of 7 gives 8, one of 13
  // gives 1.
  const int okeyNumber = StoneNumber(indicator) % 13 + 1;
  struct Naming {
    std::string language;
    std::string tag;
    std::string name;
    std::string text;
  };
  const std::string fakeName = std::to_string(okeyNumber);
  // Any colour but the indicator's will do; with it the same number is an ordinary stone and is
  // named by colour and number.
  const std::string otherColour = indicator.tag == kRed ? kBlack : kRed;
  const Naming namings[] = {
      {"English", kBlue, "7", "Blue 7"},
      {"Turkish", kBlue, "7", "Mavi 7"},
      {"Turkish", kRed, "12", "Kırmızı 12"},
      {"Turkish", kYellow, "3", "Sarı 3"},
      {"Turkish", kBlack, "1", "Siyah 1"},
      {"English", kOk, "5", "Okey"},
      {"Turkish", kOk, "5", "Okey"},
      // The okey's number in the indicator's colour is a fake okey.
      {"English", indicator.tag, fakeName, "Fake Okey"},
      {"Turkish", indicator.tag, fakeName, "Sahte Okey"},
      {"English", otherColour, fakeName, otherColour + " " + fakeName},
  };
  for (const Naming& n : namings) {
    SCOPED_TRACE(n.language + " " + n.tag + " " + n.name);
    platform::PlayerPrefs::SetString("Language", n.language);
    // The taken stone is relabelled in place while another stone is dropped, so each refusal has
    // to name it afresh. The refused stone returns to the rack and can be dropped again in the
    // next round.
    offered->tag = n.tag;
    offered->name = n.name;
    touches.ToLeftDiscard(*stone);
    Settle();
    EXPECT_EQ(Raised(), MessageText(4, n.text));
    EXPECT_EQ(hand().txt, "");
  }
}

TEST_F(SpotCheckTest, AStoneThatCouldStillBeLaidOffAsksFirstAndCancelBringsItBack) {
  Prepare(Before::Drew);
  Stone* stone = RackStone();
  const int slot = SlotOf(*stone);
  // Entered by hand instead of by the lay-off search, which makes this stone count as one that
  // could still be laid off.
  buttons().usefulLst.Add(stone);
  touches.ToOwnDiscard(*stone);
  Settle();
  EXPECT_TRUE(panels().openPnl);
  EXPECT_TRUE(panels().AwaitsDiscardAnswer());
  // While the question is open nothing has happened yet: the turn is still the human's and the
  // stone is not on the pile.
  EXPECT_EQ(match().order, 1);
  EXPECT_FALSE(table().player1Discarded.Contains(stone));
  ButtonControl::buttonControl->DiscardedCancelBtnClick();
  Settle();
  EXPECT_EQ(SlotOf(*stone), slot);
  EXPECT_FALSE(panels().openPnl);
  ExpectConsistent("cancelled");

  // A refused discard never asks.
  match().order = 2;
  touches.ToOwnDiscard(*stone);
  Settle();
  EXPECT_FALSE(panels().openPnl);
  EXPECT_EQ(Raised(), MessageText(1));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(SpotCheckTest, ContinuingTheWarnedDiscardCosts101AndDiscards) {
  Prepare(Before::Drew);
  Stone* stone = RackStone();
  buttons().usefulLst.Add(stone);
  const int total = Int("player1RemainingNumber");
  touches.ToOwnDiscard(*stone);
  Settle();
  ASSERT_TRUE(panels().AwaitsDiscardAnswer());
  ButtonControl::buttonControl->DiscardedContinueBtnClick();
  // The second click must change nothing: the total rises by 101 once, not by 202, and the turn
  // moves on by one seat only.
  ButtonControl::buttonControl->DiscardedContinueBtnClick();
  Settle();
  EXPECT_EQ(Int("player1RemainingNumber"), total + 101);
  EXPECT_EQ(table().player1Discarded[table().player1Discarded.Count() - 1], stone);
  EXPECT_EQ(match().order, 2);
  EXPECT_FALSE(panels().openPnl);
  ExpectConsistent("discarded after the warning");
  EXPECT_TRUE(NothingFailed());
}

// Does without Prepare, which would make the first discard itself. With the game count at 4, the
// rate prompt moves from 4 to 6 and the share prompt from 4 to 8, while the third, set to 5, is
// not due and stays.
TEST_F(SpotCheckTest, TheFirstDiscardOfAMatchMovesDuePromptsOn) {
  SetInt("gameCount", 4);
  SetInt("showRatePanel", 4);
  SetInt("showSharePanel", 4);
  SetInt("showOtherPanel", 5);
  touches.ToOwnDiscard(*table().player1istakaTop[0]);
  Settle();
  EXPECT_EQ(Int("showRatePanel"), 6);
  EXPECT_EQ(Int("showSharePanel"), 8);
  EXPECT_EQ(Int("showOtherPanel"), 5);
}

}  // namespace
}  // namespace okey::testing
