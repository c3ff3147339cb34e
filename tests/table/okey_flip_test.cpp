#include "platform/core/camera.h"
#include "table/arrange_fixture.h"

namespace okey::testing {
namespace {

class OkeyFlipTest : public ArrangeTest {
 protected:
  OkeyFlipTest() {
    if (!scene().Find("OkStone")) flip_ = &scene().CreateObject("OkStone").AddComponent<OkStone>();
    scene().StartPending();
    StartTheGame::startTheGame->gameState = true;
  }

  // An okey lying face up on the upper rack row at slot `slot`.
  Stone* OkeyOnRack(int slot, int number) {
    Stone* okey = TakeOkey(kYellow, number);
    okey->transform().SetPosition(slots().wpTopList[slot]->transform().position());
    okey->transform().SetEulerAngles({0, 0, 0});
    table().player1istakaTop.Add(okey);
    return okey;
  }

  void Tap(const Stone& stone) {
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(stone.transform().position());
    engine.input().driver().Press({screen.x, screen.y});
    Step();
    engine.input().driver().Release();
    Step();
  }

  float Turn(const Stone& stone) {
    runner.FastForward(0.3);
    return stone.transform().eulerAngles().y;
  }

  OkStone* flip_ = nullptr;
};

TEST_F(OkeyFlipTest, TwoTapsWithinHalfASecondTurnTheOkeyAndTheNextTurnBack) {
  Stone* okey = OkeyOnRack(3, 5);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 180.0f);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

TEST_F(OkeyFlipTest, ASecondTapOnTheOtherOkeyTurnsThatOne) {
  Stone* first = OkeyOnRack(3, 5);
  Stone* second = OkeyOnRack(6, 5);
  Tap(*first);
  Tap(*second);
  EXPECT_EQ(Turn(*first), 0.0f);
  EXPECT_EQ(Turn(*second), 180.0f);
}

TEST_F(OkeyFlipTest, TapsTooFarApartAreTwoFirstTaps) {
  Stone* okey = OkeyOnRack(3, 5);
  Tap(*okey);
  runner.Advance(0.6);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
  EXPECT_EQ(flip_->y, 0.0f);
}

TEST_F(OkeyFlipTest, TapsWhileNoHandIsPlayedAreNotCounted) {
  Stone* okey = OkeyOnRack(3, 5);
  StartTheGame::startTheGame->gameState = false;
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(flip_->tapCount, 0);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

TEST_F(OkeyFlipTest, AnOkeyOffTheRackStaysButTheNextAngleSwitches) {
  Stone* okey = OkeyOnRack(3, 5);
  table().player1istakaTop.Remove(okey);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
  EXPECT_EQ(flip_->y, 180.0f);
}

TEST_F(OkeyFlipTest, TheFirstDoubleTapOnADealtOkeyShowsNoChange) {
  Stone* okey = OkeyOnRack(3, 5);
  okey->transform().SetEulerAngles({0, 180, 0});
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 180.0f);
  Tap(*okey);
  Tap(*okey);
  EXPECT_EQ(Turn(*okey), 0.0f);
}

}  // namespace
}  // namespace okey::testing
