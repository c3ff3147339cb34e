/*
 * Checks that a reset which lacks a table object or the slot registry ends in exactly one error
 * report that names the trouble.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace okey::testing {
namespace {

using ::testing::HasSubstr;

class TableMissingReferenceTest : public TableTest {};

TEST_F(TableMissingReferenceTest, AMissingTableObjectStopsTheResetWithAReport) {
  StoneManager& t = table();
  for (platform::GameObject** reference : {&t.stonesOn, &t.discardedP4On, &t.wpStones}) {
    // Kept to be put back at the end of the round, so that each reset lacks one object only and
    // the reset after the loop finds the table whole.
    platform::GameObject* kept = *reference;
    *reference = nullptr;
    errors.reports.clear();
    StoneManagerReset::stoneManagerReset->ResetIt();
    ASSERT_EQ(errors.reports.size(), 1u) << kept->name;
    EXPECT_THAT(errors.reports.front(), HasSubstr("the scene has no")) << kept->name;
    *reference = kept;
  }
  errors.reports.clear();
  ResetTable();
  EXPECT_TRUE(NothingFailed());
}

TEST_F(TableMissingReferenceTest, AMissingSlotRegistryIsReported) {
  WayPoints::wayPoints = nullptr;
  StoneManagerReset::stoneManagerReset->ResetIt();
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_THAT(errors.reports.front(), HasSubstr("WayPoints"));
}

}  // namespace
}  // namespace okey::testing
