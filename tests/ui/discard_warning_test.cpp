// The discard warning as the human meets it: a stone that could still be
// laid off is dropped on the own discard spot, and the warning's answer is
// pressed, twice, as an impatient player would.
#include <gtest/gtest.h>

#include <string>

#include "human/human_turn_fixture.h"
#include "platform/core/audio.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

class DiscardWarningTest : public HumanTurnTest {
 protected:
  // The starter drops a stone the lay-off list holds on its discard spot.
  Stone& DropALayableStone() {
    Stone& stone = *table().player1istakaTop[1];
    buttons().usefulLst.Add(&stone);
    touches.ToOwnDiscard(stone);
    Settle();
    return stone;
  }
  void Press(const std::string& button) {
    engine.activeScene()->Find(button)->GetComponent<platform::Button>()->Click();
  }
  int Clicks() {
    int count = 0;
    for (const auto& call : ButtonControl::buttonControl->buttonAS->calls) {
      count += call.call == platform::AudioSource::Call::PlayOneShot ? 1 : 0;
    }
    return count;
  }
};

TEST_F(DiscardWarningTest, ContinueCostsOneHundredAndOnePointsOnceAndDiscardsOnce) {
  SetInt("sound", 1);
  SetInt("player1RemainingNumber", 40);
  Stone& stone = DropALayableStone();
  ASSERT_TRUE(panels().openPnl);
  ASSERT_TRUE(panels().AwaitsDiscardAnswer());
  EXPECT_EQ(match().order, 1);
  const int clicks = Clicks();
  Press("discardedContinueBtn");
  Press("discardedContinueBtn");
  Settle();
  EXPECT_EQ(Int("player1RemainingNumber"), 141);
  EXPECT_EQ(match().pPuanTxt[1]->text, "141");
  EXPECT_EQ(table().player1Discarded.Count(), 1);
  EXPECT_TRUE(table().player1Discarded.Contains(&stone));
  EXPECT_EQ(RackCount(), 21);
  EXPECT_EQ(match().order, 2);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(panels().openPnl);
  ExpectConsistent("after the warned discard");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DiscardWarningTest, CancelSendsTheStoneBackAndCostsNothing) {
  Stone& stone = *table().player1istakaTop[1];
  const platform::Vector3 from = stone.transform().position();
  DropALayableStone();
  Press("discardedCancelBtn");
  Press("discardedCancelBtn");
  Settle();
  EXPECT_EQ(Int("player1RemainingNumber"), 0);
  EXPECT_EQ(stone.transform().position(), from);
  EXPECT_TRUE(table().player1Discarded.Empty());
  EXPECT_EQ(match().order, 1);
  EXPECT_FALSE(panels().openPnl);
  // Still the human's turn: the same stone can be discarded after all.
  Press("discardedContinueBtn");
  EXPECT_TRUE(table().player1Discarded.Empty());
  ExpectConsistent("after the cancel");
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
