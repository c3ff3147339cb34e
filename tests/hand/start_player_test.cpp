/*
 * Checks what starting a hand resets and how the stored game speed becomes the computer seats'
 * delay. Both tests work on the scene's shared seat and button objects, so the first dirties that
 * state, calls StartIt and reads it back.
 */
#include <gtest/gtest.h>

#include "hand_fixture.h"
#include "human/button_click_3d.h"

namespace okey::testing {
namespace {

using StartPlayerTest = HandTest;

TEST_F(StartPlayerTest, StartItClearsWhateverTheHandBeforeLeft) {
  StartPlayer& seats = *StartPlayer::startPlayer;
  for (int seat = 1; seat <= 4; ++seat) {
    seats.openHandP[seat] = true;
    // Nonzero values, so that a skipped reset shows.
    seats.openHandCntP[seat] = 100 + seat;
  }
  for (int seat = 2; seat <= 4; ++seat) {
    seats.firstPlayP[seat] = true;
    seats.orderCntP[seat] = seat * 3;
  }
  seats.t = 10.3f;
  ButtonClick3D& buttons = *ButtonClick3D::buttonClick3D;
  buttons.seriOrTwin = 2;
  buttons.firstOpen = true;
  // The first, a middle and the last claim; melds count from 1 to 48.
  buttons.l[1] = true;
  buttons.l[25] = true;
  buttons.l[48] = true;
  seats.StartIt();
  for (int meld = 1; meld <= 48; ++meld) EXPECT_FALSE(buttons.l[meld]) << "okey claim " << meld;
  EXPECT_EQ(buttons.seriOrTwin, 0);
  EXPECT_FALSE(buttons.firstOpen);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_FALSE(seats.openHandP[seat]);
    EXPECT_EQ(seats.openHandCntP[seat], 0);
  }
  for (int seat = 2; seat <= 4; ++seat) {
    EXPECT_FALSE(seats.firstPlayP[seat]);
    EXPECT_EQ(seats.orderCntP[seat], 0);
  }
  EXPECT_EQ(seats.t, 0.0f);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(StartPlayerTest, OnlyFastGivesTheShortComputerDelay) {
  StartPlayer& seats = *StartPlayer::startPlayer;
  // The match is exact and case-sensitive, so "fast" gets the long delay like "Slow".
  const std::pair<const char*, float> cases[] = {{"Fast", 0.5f}, {"Slow", 1.0f}, {"fast", 1.0f}};
  for (const auto& [speed, delay] : cases) {
    platform::PlayerPrefs::SetString("gameSpeed", speed);
    seats.SetGameSpeed();
    EXPECT_EQ(seats.coroutineTime, delay) << speed;
  }
  // With no speed stored, the delay after StartIt is the long one.
  platform::PlayerPrefs::DeleteKey("gameSpeed");
  seats.StartIt();
  EXPECT_EQ(seats.coroutineTime, 1.0f);
}

}  // namespace
}  // namespace okey::testing
