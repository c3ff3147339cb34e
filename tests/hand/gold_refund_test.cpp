#include "hand/notification_manager.h"
#include "hand/return_the_gold.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

class RefundTest : public MatchTest {};

TEST_F(RefundTest, AnUnfinishedMatchsStakeComesBackOnceAtStart) {
  SetInt("goldCount", 500);
  SetInt("returnTheGold", 150);
  store.SetString("Language", "English");
  Begin();
  runner.Advance(2.5);
  EXPECT_EQ(Int("goldCount"), 650);
  EXPECT_EQ(Int("returnTheGold"), 0);
  EXPECT_EQ(NotificationManager::notificationManager->tx,
            "150 Gold has been returned to you from the game you left before it was completed.");
  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, "650");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(RefundTest, NothingDueNothingShown) {
  SetInt("goldCount", 500);
  Begin();
  runner.Advance(2.5);
  EXPECT_EQ(Int("goldCount"), 500);
  EXPECT_TRUE(NotificationManager::notificationManager->tx.empty());
}

// A match started before the message shows takes its bet from a purse that
// already holds the refund; the old stake is neither lost nor paid twice.
TEST_F(RefundTest, AMatchStartedBeforeTheMessageKeepsTheRefund) {
  SetInt("goldCount", 500);
  SetInt("returnTheGold", 150);
  Begin();
  runner.Advance(0.5);
  StartMatch(100);
  runner.Advance(3.0);
  EXPECT_EQ(Int("goldCount"), 550);
  EXPECT_EQ(Int("returnTheGold"), 100);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
