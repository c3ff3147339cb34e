// The headless human seat before a panel that holds the hand until the
// player answers it.
#include <gtest/gtest.h>

#include "hand/touch_human.h"
#include "human/human_turn_fixture.h"
#include "ui/panel_control.h"

namespace okey::testing {
namespace {

class TouchHumanPanelsTest : public HumanTurnTest {
 protected:
  PanelControl& panels() { return *PanelControl::panelControl; }

  TouchHuman human{script, [this](int frames) { runner.Step(frames); }};
};

// Every stone the starter holds could be laid off, so its discard brings up
// the warning; once the warning has come up it is answered with its
// continue button, which lets the stone go at 101 points.
TEST_F(TouchHumanPanelsTest, TheDiscardWarningIsAnsweredWithItsContinueButton) {
  SetInt("player1RemainingNumber", 40);
  for (const StoneList* row : {&table().player1istakaTop, &table().player1istakaBottom}) {
    for (Stone* stone : *row) buttons().usefulLst.Add(stone);
  }
  ASSERT_EQ(RackCount(), 22);
  ASSERT_TRUE(human.PlayIfDue());
  ASSERT_TRUE(panels().AwaitsDiscardAnswer());
  EXPECT_EQ(match().order, 1);
  runner.RunUntil([this] { return human.AwaitsAnswer(); }, 5.0);
  ASSERT_TRUE(human.PlayIfDue());
  Settle();
  EXPECT_FALSE(panels().openPnl);
  EXPECT_FALSE(human.AwaitsAnswer());
  EXPECT_EQ(Int("player1RemainingNumber"), 141);
  EXPECT_EQ(table().player1Discarded.Count(), 1);
  EXPECT_EQ(RackCount(), 21);
  EXPECT_EQ(match().order, 2);
  ExpectConsistent("after the warned discard");
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
