/*
 * Opens a red run of 3 to 6, registers the 6 for take-back and clicks the button on screen, so the
 * press goes through the UI raycast and not straight to the handler. Game time is run between the
 * steps, as each check reads what the previous step has set moving.
 */
#include <gtest/gtest.h>

#include "hand/match_fixture.h"
#include "human/button_click_3d.h"
#include "platform/ui/ui_raycast.h"
#include "platform/ui/rect_transform.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"
#include "tablemelds/add_open_per_list.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

// The game's own scene: the button a lay-off shows is the one the player
// sees and presses, and hiding it stops its bob.
class TakeBackSceneTest : public MatchTest {
 protected:
  // Takes the stone out of red1, so a number asked for again yields another copy or a failure.
  // Returning at once keeps the loop from going on over the changed list.
  Stone& Red(int number) {
    for (Stone* stone : table().red1) {
      if (stone->name == std::to_string(number)) {
        table().red1.Remove(stone);
        return *stone;
      }
    }
    // ADD_FAILURE does not end the test, so a stone must still be returned.
    ADD_FAILURE() << "no red " << number;
    return *table().red1[0];
  }
};

TEST_F(TakeBackSceneTest, ALayOffShowsTheScenesButtonWhichTakesTheStoneBack) {
  Begin();
  WayPoints::wayPoints->ResetWayPoints();
  WayPoints::wayPoints->ResetWayRowPoints();
  StoneManagerReset::stoneManagerReset->ResetIt();
  ButtonControl& control = *ButtonControl::buttonControl;
  ButtonClick3D& buttons = *ButtonClick3D::buttonClick3D;
  Stone& six = Red(6);
  ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(StoneList{&Red(3), &Red(4), &Red(5), &six}, true));
  runner.FastForward(2.0);
  buttons.AddBackLst(&six);
  ASSERT_TRUE(control.takeBackBtn->activeSelf());
  runner.FastForward(0.25);
  EXPECT_NE(control.rectTransform->anchoredPosition.y, -100.0f);

  // A touch on the bobbing face presses the button.
  const platform::UiRect face = platform::ScreenRectOf(*control.rectTransform);
  // Presses the centre: a face 80 by 40 is hit 40 and 20 in from its min corner.
  ASSERT_TRUE(platform::ClickAt(face.min + platform::Vector2{face.size.x / 2, face.size.y / 2}));
  runner.FastForward(1.0);
  // Four stones less the 6.
  EXPECT_EQ(table().openPerLst[1].Count(), 3);
  EXPECT_TRUE(table().player1istakaTop.Contains(&six));
  EXPECT_FALSE(control.takeBackBtn->activeSelf());
  EXPECT_EQ(control.rectTransform->anchoredPosition, (platform::Vector2{0.0f, -100.0f}));
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
