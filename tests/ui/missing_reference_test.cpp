/*
 * Removes one scene reference per test after the start and checks that the panel operation using
 * it reports the gap instead of passing over it silently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hand/match_fixture.h"

namespace okey::testing {
namespace {

class PanelMissingReferenceTest : public MatchTest {
 protected:
  PanelMissingReferenceTest() { Begin(); }

  // The assertion leaves this helper on an empty list, so front() is read only when a report
  // exists. The tests check NothingFailed beforehand, which ties that first report to the
  // reference they removed.
  void ExpectReportedMissing() {
    ASSERT_FALSE(errors.reports.empty());
    EXPECT_THAT(errors.reports.front(), ::testing::HasSubstr("the scene has no"));
  }
};

TEST_F(PanelMissingReferenceTest, AMissingOfferTextIsReported) {
  ASSERT_TRUE(NothingFailed());
  panels().rewardedBtn2Txt = nullptr;
  panels().OpenAdsPnl2(2);
  runner.Advance(0.5);
  ExpectReportedMissing();
  // The operation stopped there: the offer panel did not open.
  EXPECT_EQ(panels().adsPnl1->transform().localScale(), platform::Vector3{});
}

TEST_F(PanelMissingReferenceTest, AMissingPanelIsReported) {
  ASSERT_TRUE(NothingFailed());
  panels().loadingPnl = nullptr;
  panels().OpenLoadingPnl();
  ExpectReportedMissing();
}

TEST_F(PanelMissingReferenceTest, AMissingBetToggleIsReportedAndChoosesNothing) {
  ASSERT_TRUE(NothingFailed());
  panels().gameModeTG[1][1] = nullptr;
  EXPECT_FALSE(panels().GetBetChoose());
  ExpectReportedMissing();
}

}  // namespace
}  // namespace okey::testing
