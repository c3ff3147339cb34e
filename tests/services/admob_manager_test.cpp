/*
 * Drives AdmobManager through requesting, showing and rewarding an advert, with adverts scripted
 * by the test and time moved by the runner. With autoFinish off a load waits until Fill names its
 * index, and with fill off no advert arrives. A press with an advert ready shows it at once;
 * otherwise the loading panel opens for about three seconds. Rewards are read back as gold after a
 * Step has let the callbacks take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand/gold_manager.h"
#include "hand/match_fixture.h"
#include "platform/ui/button.h"
#include "services/admob_manager.h"
#include "services/build_settings.h"

namespace okey::testing {
namespace {

// The table with a won match award of 100 waiting to be doubled: each
// grant adds 100 gold.
class AdvertTest : public MatchTest {
 protected:
  AdvertTest() {
    Begin();
    manager().btn = 5;
    finish().awardWon = 100;
    // Read after Begin, so that gold present at the start does not count as a grant.
    goldBefore = Int("goldCount");
  }

  static AdmobManager& manager() { return *AdmobManager::admobManager; }
  int Grants() const { return (Int("goldCount") - goldBefore) / 100; }
  // Goes by the panel's scale, so a panel still growing or shrinking counts as shown.
  bool LoadingPanelShown() { return panels().loadingPnl->transform().localScale().x > 0.0f; }

  platform::ScriptedAdverts& adverts = services.adverts;
  int goldBefore = 0;
};

TEST_F(AdvertTest, AReadyAdvertShowsAtOnceGrantsOnceAndItsCloseLoadsTheNext) {
  EXPECT_EQ(adverts.initializations, 1);
  EXPECT_EQ(adverts.lastAdUnit, "");
  manager().ReqestRewardedAd();
  runner.Step(1);
  ASSERT_NE(manager().rewardedAd, nullptr);
  EXPECT_EQ(adverts.lastAdUnit, build_settings::RewardedAdId());
  EXPECT_EQ(adverts.lastKeyword, build_settings::AdKeyword());
  for (int showing = 1; showing <= 2; ++showing) {
    // Taken before the showing, to see that the close starts one more load; that load supplies the
    // second round's advert.
    const int loads = adverts.loads;
    // Either watch button of the offer panel.
    platform::Text* watch = showing == 1 ? panels().rewardedBtn1Txt : panels().rewardedBtn2Txt;
    watch->gameObject().GetComponent<platform::Button>()->Click();
    EXPECT_EQ(adverts.shows, showing);
    EXPECT_FALSE(LoadingPanelShown());
    adverts.EarnReward();
    runner.Step(1);
    // The purpose is kept: the second showing doubles the same award.
    EXPECT_EQ(Grants(), showing);
    adverts.CloseAd();
    runner.Step(2);
    EXPECT_EQ(adverts.loads, loads + 1);
    ASSERT_NE(manager().rewardedAd, nullptr);
  }
  EXPECT_EQ(manager().btn, 5);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(AdvertTest, RewardAndCloseGrantOnceInEitherOrderAndANewDealDropsAReadyAdvert) {
  for (const bool rewardFirst : {true, false}) {
    manager().ReqestRewardedAd();
    runner.Step(1);
    const int grants = Grants();
    manager().UserChoseToWatchAd();
    if (rewardFirst) adverts.EarnReward();
    adverts.CloseAd();
    runner.Step(1);
    // In the second round the reward arrives a frame after the close, so the close must not
    // discard the grant.
    if (!rewardFirst) adverts.EarnReward();
    runner.Step(2);
    EXPECT_EQ(Grants(), grants + 1) << rewardFirst;
  }
  const platform::RewardedAd* ready = manager().rewardedAd.get();
  ASSERT_NE(ready, nullptr);
  // Keeps the replacement load pending. If it finished by itself, rewardedAd could be filled again
  // and the check for the dropped advert would fail.
  adverts.autoFinish = false;
  match().ReDistributionAgain();
  EXPECT_EQ(manager().rewardedAd, nullptr);
  EXPECT_EQ(adverts.waiting(), 1u);
}

TEST_F(AdvertTest, AnAdvertThatLoadsWithinTheWaitShowsWhenTheLoadingPanelCloses) {
  adverts.autoFinish = false;
  manager().UserChoseToWatchAd();
  EXPECT_EQ(adverts.waiting(), 1u);
  runner.Advance(2.0);
  EXPECT_TRUE(LoadingPanelShown());
  // The advert arrives at 2.0 seconds but is still unshown at 2.9; it shows by 3.3, and the panel
  // is gone by 3.6.
  adverts.Fill(0);
  runner.Advance(0.9);
  EXPECT_EQ(adverts.shows, 0);
  runner.Advance(0.4);
  EXPECT_EQ(adverts.shows, 1);
  runner.Advance(0.3);
  EXPECT_FALSE(LoadingPanelShown());
}

TEST_F(AdvertTest, PressesDuringTheWaitAndLateOlderLoadsMakeOneShowingAndOneGrant) {
  adverts.autoFinish = false;
  manager().UserChoseToWatchAd();
  runner.Advance(1.0);
  manager().UserChoseToWatchAd();
  manager().UserChoseToWatchAd();
  EXPECT_EQ(adverts.waiting(), 1u);
  // A deal asks again meanwhile; the first load finishes last.
  manager().ReqestRewardedAd();
  // Index 1 is the later request. Once its advert is held, the older load finishing must not
  // replace it.
  adverts.Fill(1);
  runner.Step(1);
  const platform::RewardedAd* newest = manager().rewardedAd.get();
  ASSERT_NE(newest, nullptr);
  adverts.Fill(0);
  runner.Step(1);
  EXPECT_EQ(manager().rewardedAd.get(), newest);
  // About 3.5 seconds after the first press. A wait restarted by the presses at 1.0 would run to
  // 4.0, so a showing by now means they left it alone.
  runner.Advance(2.5);
  EXPECT_EQ(adverts.shows, 1);
  adverts.EarnReward();
  adverts.EarnReward();
  runner.Step(2);
  EXPECT_EQ(Grants(), 1);
}

// With Turkish, 30 gold is raised to 50 while 50 and 70 stay; with English, 30 stays 30.
struct NoAdvertCase {
  const char* language;
  int goldBefore;
  int goldAfter;
  const char* message;
};

class NoAdvertTest : public AdvertTest, public ::testing::WithParamInterface<NoAdvertCase> {};

TEST_P(NoAdvertTest, AfterThreeSecondsWithoutAnAdvertTheOfferSaysSo) {
  const NoAdvertCase& c = GetParam();
  SetInt("goldCount", c.goldBefore);
  platform::PlayerPrefs::SetString("Language", c.language);
  GoldManager& gold = *GoldManager::goldManager;
  adverts.fill = false;
  manager().UserChoseToWatchAd();
  runner.Advance(2.9);
  EXPECT_TRUE(LoadingPanelShown());
  EXPECT_NE(panels().adsPnlTxt1->text, c.message);
  runner.Advance(0.5);
  EXPECT_EQ(adverts.shows, 0);
  EXPECT_EQ(Int("goldCount"), c.goldAfter);
  // Of the cases below, only the one going from 30 to 50 gets here, so the labels can be compared
  // with a fixed 50.
  if (c.goldAfter != c.goldBefore) {
    EXPECT_EQ(gold.goldTxt->text, "50");
    EXPECT_EQ(gold.goldCountTxt->text, "50");
  }
  EXPECT_EQ(panels().adsPnlTxt1->text, c.message);
  EXPECT_EQ(panels().adsPnlTxt2->text, c.message);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(Languages, NoAdvertTest,
                         ::testing::Values(NoAdvertCase{"Turkish", 30, 50, "Şuanda Reklam bulunamadı!"},
                                           NoAdvertCase{"Turkish", 50, 50, "Şuanda Reklam bulunamadı!"},
                                           NoAdvertCase{"Turkish", 70, 70, "Şuanda Reklam bulunamadı!"},
                                           NoAdvertCase{"English", 30, 30, "No Ads found at this time!"}));

}  // namespace
}  // namespace okey::testing
