/*
 * Checks the local adverts from loading to closing. Loading answers with an advert, showing it
 * puts an overlay on a shared stack, ticks of the overlay earn the reward, and its Close button
 * ends it. Callbacks pass through the main-thread queue, so tests run that queue before they read
 * their counters. The stack and the queue outlive a test, so the fixture empties both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/main_thread.h"
#include "platform/core/scene.h"
#include "platform/services/adverts.h"
#include "platform/services/overlay.h"
#include "platform/ui/button.h"

namespace platform {
namespace {

class LocalAdvertsTest : public ::testing::Test {
 protected:
  LocalAdvertsTest() { MainThread::DiscardPending(); }
  ~LocalAdvertsTest() override {
    while (Overlay* overlay = Overlays::Top()) Overlays::Hide(*overlay);
    MainThread::DiscardPending();
  }

  std::unique_ptr<RewardedAd> LoadOne() {
    std::unique_ptr<RewardedAd> loaded;
    adverts.Load("unit", "keyword", [&](std::unique_ptr<RewardedAd> ad, const Adverts::Error&) {
      loaded = std::move(ad);
    });
    // The answer is still waiting in the queue here. RunPending must run before this method
    // returns, because the callback writes to a local.
    EXPECT_EQ(loaded, nullptr);
    MainThread::RunPending();
    return loaded;
  }
  static void PressClose() {
    Overlays::Top()->scene().Find("Close")->GetComponent<Button>()->Click();
    MainThread::RunPending();
  }

  LocalAdverts adverts;
  int rewards = 0;
  int closes = 0;
};

TEST_F(LocalAdvertsTest, WatchingFiveSecondsEarnsTheRewardAndClosingLoadsNothingByItself) {
  std::unique_ptr<RewardedAd> ad = LoadOne();
  ASSERT_NE(ad, nullptr);
  ad->OnAdFullScreenContentClosed = [&] { ++closes; };
  ASSERT_TRUE(ad->CanShowAd());
  ad->Show([&] { ++rewards; });
  EXPECT_FALSE(ad->CanShowAd());
  ASSERT_NE(Overlays::Top(), nullptr);
  // 49 ticks of 0.1 make 4.9 seconds, just short of five. The first tick of 0.2 below passes the
  // mark, and the second shows that the reward comes only once.
  for (int frame = 0; frame < 49; ++frame) Overlays::Tick(0.1);
  MainThread::RunPending();
  EXPECT_EQ(rewards, 0);
  Overlays::Tick(0.2);
  Overlays::Tick(0.2);
  MainThread::RunPending();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 0);
  PressClose();
  EXPECT_EQ(Overlays::Top(), nullptr);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(LocalAdvertsTest, ClosingEarlyEarnsNothingAndADroppedAdvertHearsNoClose) {
  std::unique_ptr<RewardedAd> ad = LoadOne();
  ad->OnAdFullScreenContentClosed = [&] { ++closes; };
  ad->Show([&] { ++rewards; });
  // Four seconds are too few, and the two that follow the close do not count towards the reward.
  Overlays::Tick(4.0);
  PressClose();
  Overlays::Tick(2.0);
  MainThread::RunPending();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);

  std::unique_ptr<RewardedAd> dropped = LoadOne();
  dropped->OnAdFullScreenContentClosed = [&] { ++closes; };
  dropped->Show([&] { ++rewards; });
  // The overlay stays up without its advert. Six seconds still earn the reward, but the close is
  // no longer reported, so closes keeps the 1 from the first advert.
  dropped.reset();
  Overlays::Tick(6.0);
  PressClose();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace platform
