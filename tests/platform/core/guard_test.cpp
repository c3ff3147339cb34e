/*
 * Exercises the guards that stop an exception from leaving an operation: the body runs, a throw
 * becomes one line of text in the current error sink, and the caller carries on. The tests read
 * those lines back from a recording sink that the fixture installs before the test body starts.
 */
#include "platform/core/guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

class GuardTest : public ::testing::Test {
 protected:
  // Declared before `installed`, which is given it: members are destroyed in reverse order, so the
  // recorder outlives its own installation.
  RecordingErrorSink errors;
  ScopedErrorSink installed{errors};
};

TEST_F(GuardTest, AFailureIsReportedAndStopsTheOperationKeepingTheStepsDone) {
  std::vector<std::string> steps;
  Guard([&] {
    steps.push_back("first");
    throw std::out_of_range("Index was out of range: 3 of 2");
    // Not reached: the throw above leaves the lambda.
    steps.push_back("second");
  });
  EXPECT_EQ(steps, std::vector<std::string>{"first"});
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(errors.reports[0], "ArgumentOutOfRangeException: Index was out of range: 3 of 2");
}

TEST_F(GuardTest, ReportsNameTheKindOfFailure) {
  Guard([] { throw std::invalid_argument("bad"); });
  Guard([] { throw std::runtime_error("boom"); });
  // An int carries no message, so the report has a fixed text.
  Guard([] { throw 5; });
  // A body that does not throw adds nothing: four calls, three reports.
  Guard([] {});
  EXPECT_EQ(errors.reports, (std::vector<std::string>{"FormatException: bad", "Exception: boom",
                                                      "Exception: unknown failure"}));
}

TEST_F(GuardTest, GuardedGivesTheFallbackOnlyWhenTheBodyFailed) {
  EXPECT_EQ(Guarded(-1, [] { return 4; }), 4);
  EXPECT_TRUE(errors.reports.empty());
  EXPECT_EQ(Guarded(-1, []() -> int { throw std::out_of_range("x"); }), -1);
  EXPECT_EQ(Guarded(false, []() -> bool { throw std::logic_error("y"); }), false);
  EXPECT_EQ(errors.reports.size(), 2u);
}

TEST_F(GuardTest, TheSinkCanBeSwappedAndRestored) {
  RecordingErrorSink inner;
  {
    ScopedErrorSink scoped{inner};
    EXPECT_EQ(CurrentErrorSink(), &inner);
    ReportFailure("inner");
  }
  EXPECT_EQ(CurrentErrorSink(), &errors);
  EXPECT_EQ(inner.reports, std::vector<std::string>{"inner"});
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace platform::testing
