#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "human/buttons_fixture.h"
#include "table/ok_stone.h"
#include "ui/panel_control.h"

namespace okey::testing {
namespace {

using platform::Hook;

// The human's per-frame hooks once the hand's first evaluation has begun and
// the buttons' lock-out has run out: frames without a touch pass them by.
class IdleHooksTest : public ButtonsTest {
 protected:
  IdleHooksTest() {
    Unlock();
    runner.FastForward(2.0);
  }

  OkStone& flip() { return *engine.activeScene()->Find("Arranging")->GetComponent<OkStone>(); }

  static std::vector<platform::Vector3> Places(const StoneList& stones) {
    std::vector<platform::Vector3> places;
    for (const Stone* stone : stones) places.push_back(stone->transform().position());
    return places;
  }

  bool AllResting() {
    return hand().resting(Hook::Update) && buttons().resting(Hook::Update) && flip().resting(Hook::LateUpdate);
  }

  // Reports from the `from`th on that name `missing`.
  int ReportsNaming(const std::string& missing, std::size_t from) {
    int found = 0;
    for (std::size_t i = from; i < errors.reports.size(); ++i) {
      if (errors.reports[i].find(missing) != std::string::npos) ++found;
    }
    return found;
  }
};

// A press wakes them and the button takes it; a finger held or moved on the
// button then gives them nothing to do, and they rest until it is lifted,
// which wakes them to let the button go.
TEST_F(IdleHooksTest, TheHooksRestBetweenATouchsBeginningAndItsEnd) {
  ASSERT_TRUE(hand().perCountEmumStart);
  EXPECT_TRUE(AllResting());
  const StoneList rack = LayTop("R5 . K2 . R5 . K2 . Y9");
  const std::vector<platform::Vector3> before = Places(rack);
  platform::GameObject& sort = Button("reOrderTwin");
  const platform::Vector3 at = sort.transform().position();
  script.Press(at);
  EXPECT_EQ(sort.transform().localScale(), (platform::Vector3{1.3f, 1.3f, 1.0f}));
  EXPECT_TRUE(AllResting());
  script.MoveTo({at.x + 0.1f, at.y, at.z});
  runner.Step(3);
  EXPECT_TRUE(AllResting());
  EXPECT_EQ(sort.transform().localScale(), (platform::Vector3{1.3f, 1.3f, 1.0f}));
  script.Release();
  runner.FastForward(1.5);
  EXPECT_EQ(sort.transform().localScale(), (platform::Vector3{0.8f, 0.82f, 1.0f}));
  EXPECT_NE(Places(rack), before);
  EXPECT_TRUE(AllResting());
  EXPECT_TRUE(NothingFailed());
}

// Before the hand's first evaluation the drag watches for the dealt stones
// only while play proceeds: while play stands it rests, a write of the
// turn state brings it back to look again, and once play starts it begins
// the evaluation on its next frame as it did awake.
TEST_F(IdleHooksTest, BeforeTheFirstEvaluationTheDragRestsWhilePlayStands) {
  match().gameState = false;
  hand().StartDragAndDrop();
  runner.Step(1);
  EXPECT_TRUE(hand().resting(Hook::Update));
  match().order = 2;
  EXPECT_FALSE(hand().resting(Hook::Update));
  runner.Step(1);
  EXPECT_TRUE(hand().resting(Hook::Update));
  EXPECT_FALSE(hand().perCountEmumStart);
  match().gameState = true;
  EXPECT_FALSE(hand().resting(Hook::Update));
  runner.Step(1);
  EXPECT_TRUE(hand().perCountEmumStart);
  EXPECT_TRUE(hand().resting(Hook::Update));
  EXPECT_TRUE(NothingFailed());
}

// A resting hook that is called while an instance it reads is missing
// reports it, and goes on reporting it every frame as it did awake.
TEST_F(IdleHooksTest, AHookCalledWithoutAnInstanceItReadsReportsItEveryFrame) {
  struct Case {
    const char* what;
    std::function<void(bool)> take;
    const char* missing;
    int perFrame;
  };
  StartTheGame* const match = StartTheGame::startTheGame;
  StartPlayer* const players = StartPlayer::startPlayer;
  PanelControl* const panels = PanelControl::panelControl;
  const std::vector<Case> cases = {
      {"the match", [&](bool away) { StartTheGame::startTheGame = away ? nullptr : match; }, "StartTheGame", 3},
      {"the seats' record", [&](bool away) { StartPlayer::startPlayer = away ? nullptr : players; }, "StartPlayer",
       1},
      {"the panels", [&](bool away) { PanelControl::panelControl = away ? nullptr : panels; }, "PanelControl", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(AllResting());
    c.take(true);
    hand().Wake(Hook::Update);
    buttons().Wake(Hook::Update);
    flip().Wake(Hook::LateUpdate);
    for (int frame = 0; frame < 4; ++frame) {
      const std::size_t before = errors.reports.size();
      runner.Step(1);
      EXPECT_EQ(ReportsNaming(c.missing, before), c.perFrame) << "frame " << frame;
    }
    c.take(false);
    errors.reports.clear();
    runner.Step(2);
    EXPECT_TRUE(NothingFailed());
  }
}

}  // namespace
}  // namespace okey::testing
