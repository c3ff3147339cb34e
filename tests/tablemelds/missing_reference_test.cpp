/*
 * Checks that a preview run while the marker object is null produces exactly one error report,
 * which says what the scene lacks, and leaves the hand's bmark flag unset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tablemelds/melds_fixture.h"

namespace okey::testing {
namespace {

class MeldsMissingReferenceTest : public MeldsTest {};

TEST_F(MeldsMissingReferenceTest, APreviewWithoutItsMarkerIsReported) {
  Open(Meld({&Take(kRed, 4), &Take(kRed, 5), &Take(kRed, 6)}));
  ASSERT_TRUE(NothingFailed());
  layOff().bookmark = nullptr;
  layOff().ShoweHideBookMark(Take(kRed, 7), 1);
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_THAT(errors.reports.front(), ::testing::HasSubstr("the scene has no"));
  EXPECT_FALSE(hand().bmark);
}

}  // namespace
}  // namespace okey::testing
