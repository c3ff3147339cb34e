/*
 * Checks that starting a hand after the static ButtonClick3D pointer was nulled gives exactly one
 * error report, and that its text names the class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "table/arrange_fixture.h"

namespace okey::testing {
namespace {

class HumanMissingReferenceTest : public ArrangeTest {};

TEST_F(HumanMissingReferenceTest, AHandResetWithoutTheTakeBackControlsIsReported) {
  ASSERT_TRUE(NothingFailed());
  ButtonClick3D::buttonClick3D = nullptr;
  DragAndDrop::dragAndDrop->StartDragAndDrop();
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_THAT(errors.reports.front(), ::testing::HasSubstr("ButtonClick3D"));
}

}  // namespace
}  // namespace okey::testing
