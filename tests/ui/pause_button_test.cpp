// The low-memory pause's button, pressed on a phone whose memory monitor is
// scripted: it looks at memory again, and only recovered memory lets the
// game run.
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "ui/panels_fixture.h"

namespace okey::testing {
namespace {

class PauseButtonTest : public PanelsTest {
 protected:
  PauseButtonTest() {
    platform::Application::SetPlatform("Android");
    Begin();
  }
  ~PauseButtonTest() override { platform::Application::ResetForTests(); }

  void PressPlay() { engine.activeScene()->Find("playBtn")->GetComponent<platform::Button>()->Click(); }
};

TEST_F(PauseButtonTest, PlayChecksTheMemoryAgainAndResumesOnlyOnceItRecovered) {
  SetInt("sound", 1);
  services.android.memoryLow = true;
  runner.Advance(1.0);
  ASSERT_EQ(TimeScale(), 0.0f);
  const int clicks = OneShots(buttons().buttonAS);
  PressPlay();
  EXPECT_EQ(OneShots(buttons().buttonAS), clicks + 1);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(panels().openPnl);

  services.android.memoryLow = false;
  PressPlay();
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(panels().openPnl);
  runner.Advance(0.3);
  EXPECT_TRUE(Hidden(panels().pausePnl));
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
