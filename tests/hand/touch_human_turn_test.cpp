// The headless human seat ends its turn only once its rack is at rest, also
// after the touches it played earlier in the turn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hand/start_player.h"
#include "hand/touch_human.h"
#include "human/human_turn_fixture.h"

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
