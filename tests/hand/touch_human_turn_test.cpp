// The headless human seat ends its turn only once its rack is at rest, also
// after the touches it played earlier in the turn.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "hand/start_player.h"
#include "hand/touch_human.h"
#include "human/human_turn_fixture.h"
#include "ui/panel_control.h"

namespace okey::testing {
namespace {

// A touch the starter's first turn may play before its discard, and the
// frames the seat waits after it.
struct EarlierTouch {
  const char* name;
  int waitFrames;
  void (*arrange)(StoneManager& table, DragAndDrop& hand, StartPlayer& seats, ButtonClick3D& buttons);
};

void PrintTo(const EarlierTouch& touch, std::ostream* out) { *out << touch.name; }

class TouchHumanTurnTest : public HumanTurnTest, public ::testing::WithParamInterface<EarlierTouch> {
 protected:
  // Plays its frames; after the wait of the touch under test the first rack
  // stone is left half a step off its slot, as if its flight had not ended.
  TouchHuman human{script, [this](int frames) {
                     runner.Step(frames);
                     if (!nudge || frames != GetParam().waitFrames) return;
                     nudge = false;
                     Stone& stone = *table().player1istakaTop[0];
                     nudgedFrom = stone.transform().position();
                     stone.transform().SetPosition(nudgedFrom + platform::Vector3{0.5f, 0, 0});
                   }};
  bool nudge = false;
  platform::Vector3 nudgedFrom{};
};

// The rack is asked again after the touch: while a stone is off its slot
// the turn waits for a later call, which ends it once the rack is at rest.
TEST_P(TouchHumanTurnTest, TheDiscardWaitsForTheRackAfterAnEarlierTouch) {
  ASSERT_EQ(match().order, 1);
  ASSERT_EQ(RackCount(), 22);
  GetParam().arrange(table(), hand(), seats(), buttons());
  nudge = true;
  ASSERT_TRUE(human.PlayIfDue());
  ASSERT_FALSE(nudge) << "the touch was not played";
  EXPECT_FALSE(human.Due());
  EXPECT_EQ(table().player1Discarded.Count(), 0) << "discarded with a stone off its slot";
  EXPECT_EQ(match().order, 1);

  table().player1istakaTop[0]->transform().SetPosition(nudgedFrom);
  Settle();
  ASSERT_TRUE(human.Due());
  ASSERT_TRUE(human.PlayIfDue());
  Settle();
  EXPECT_EQ(table().player1Discarded.Count(), 1);
  EXPECT_EQ(match().order, 2);
  ExpectConsistent(std::string("after ") + GetParam().name);
  EXPECT_TRUE(NothingFailed());
}

class TouchHumanAskedTest : public HumanTurnTest {
 protected:
  TouchHuman human{script, [this](int frames) { runner.Step(frames); }};
};

// Whether the turn is due and whether a panel waits for an answer, as the
// driver asks after every frame: the human's turn only while play goes on,
// and a table without its match, its stones or its panels fails the asking
// on any seat's turn.
TEST_F(TouchHumanAskedTest, TheTurnIsDueOnlyInPlayOnTheHumansTurnAndAMissingPartFails) {
  Settle();
  const struct {
    const char* table;
    bool inPlay;
    int order;
    bool dropMatch;
    bool dropStones;
    bool due;
    bool fails;
  } cases[] = {
      {"the human's turn, the rack at rest", true, 1, false, false, true, false},
      {"seat 2's turn", true, 2, false, false, false, false},
      {"seat 4's turn", true, 4, false, false, false, false},
      {"play stopped on the human's turn", false, 1, false, false, false, false},
      {"no match, seat 3's turn", true, 3, true, false, false, true},
      {"no stones, seat 3's turn", true, 3, false, true, false, true},
      {"no stones, play stopped", false, 1, false, true, false, true},
      {"no stones, the human's turn", true, 1, false, true, false, true},
  };
  StartTheGame* const theMatch = StartTheGame::startTheGame;
  StoneManager* const theStones = StoneManager::stoneManager;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    match().gameState = c.inPlay;
    match().order = c.order;
    if (c.dropMatch) StartTheGame::startTheGame = nullptr;
    if (c.dropStones) StoneManager::stoneManager = nullptr;
    if (c.fails) {
      EXPECT_THROW(static_cast<void>(human.Due()), std::logic_error);
    } else {
      EXPECT_EQ(human.Due(), c.due);
    }
    StartTheGame::startTheGame = theMatch;
    StoneManager::stoneManager = theStones;
  }
  match().order = 1;
  match().gameState = true;
  EXPECT_FALSE(human.AwaitsAnswer());
  PanelControl* const thePanels = PanelControl::panelControl;
  PanelControl::panelControl = nullptr;
  EXPECT_THROW(static_cast<void>(human.AwaitsAnswer()), std::logic_error);
  PanelControl::panelControl = thePanels;
}

INSTANTIATE_TEST_SUITE_P(
    EveryTouchBeforeTheDiscard, TouchHumanTurnTest,
    ::testing::Values(
        // The rack's counter shows enough points and the buttons are unlocked.
        EarlierTouch{"TheOpeningTap", 80,
                     [](StoneManager&, DragAndDrop& hand, StartPlayer& seats, ButtonClick3D&) {
                       hand.perCount = 150;
                       seats.t = 20.0f;
                     }},
        // The seat has opened and the evaluation lists a stone for meld 1.
        EarlierTouch{"ALayOff", 40,
                     [](StoneManager& table, DragAndDrop&, StartPlayer& seats, ButtonClick3D& buttons) {
                       seats.openHandP[1] = true;
                       buttons.usefulLst.Clear();
                       buttons.listName.Clear();
                       buttons.usefulLst.Add(table.player1istakaBottom[0]);
                       buttons.listName.Add(1);
                     }}),
    [](const ::testing::TestParamInfo<EarlierTouch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace okey::testing
