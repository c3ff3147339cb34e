#include <gtest/gtest.h>

#include "human/buttons_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"
#include "table/per_control.h"
#include "tablemelds/row_slots.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

// The game's scene played by taps: the lay-off button beside the rack,
// then the take-back button on the screen.
class LayOffByTapsTest : public ButtonsTest {
 protected:
  ButtonControl& control() { return *ButtonControl::buttonControl; }

  // A click on the button's face, as the window hands a mouse click to
  // the screen's controls.
  void TapTakeBack() {
    const platform::UiRect face = platform::ScreenRectOf(*control().rectTransform);
    ASSERT_TRUE(platform::ClickAt(face.min + platform::Vector2{face.size.x / 2, face.size.y / 2}));
    runner.FastForward(3.0);
  }

  // Every open meld a meld on as many "Full" slots as it has stones, and
  // every rack stone on a "Full" slot of its row.
  void ExpectAtRest() {
    for (int n = 1; n <= 24; ++n) {
      const StoneList& meld = table().openPerLst[n];
      if (meld.Empty()) continue;
      EXPECT_TRUE(PerControl::perControl->ControlIt(meld)) << "meld " << n;
      EXPECT_EQ(CountFull(WayPoints::wayPoints->wpRow[n]), meld.Count()) << "meld " << n;
    }
    EXPECT_EQ(CountFull(WayPoints::wayPoints->wpTopList), table().player1istakaTop.Count());
    EXPECT_EQ(CountFull(WayPoints::wayPoints->wpBottomList), table().player1istakaBottom.Count());
    EXPECT_TRUE(NothingFailed());
  }
};

TEST_F(LayOffByTapsTest, TheLayOffButtonLaysTheListedStonesAndTheTakeBackButtonReturnsThem) {
  StoneList run{Take(kBlue, 3), Take(kBlue, 4), Take(kBlue, 5)};
  ASSERT_TRUE(grid().AddIt(run, true));
  const StoneList rack = LayTop("B6 . Y2 K9");
  Stone* six = rack[0];
  seats().openHandP[1] = true;
  buttons().seriOrTwin = 2;
  Unlock();
  buttons().AddStoneToUseful();
  runner.FastForward(3.0);
  ASSERT_EQ(buttons().usefulLst, StoneList{six});

  TapAndSettle("addStoneToPerBtn");
  EXPECT_EQ(table().openPerLst[1].Count(), 4);
  EXPECT_FALSE(table().player1istakaTop.Contains(six));
  EXPECT_TRUE(control().takeBackBtn->activeSelf());
  ExpectAtRest();

  TapTakeBack();
  EXPECT_EQ(table().openPerLst[1].Count(), 3);
  EXPECT_TRUE(table().player1istakaTop.Contains(six));
  EXPECT_EQ(six->transform().position(), WayPoints::wayPoints->wpTopList[0]->transform().position());
  EXPECT_FALSE(control().takeBackBtn->activeSelf());
  EXPECT_EQ(buttons().usefulLst, StoneList{six});
  ExpectAtRest();
}

}  // namespace
}  // namespace okey::testing
