/*
 * Checks a numbered family of lists that keeps a count of changes: which accesses raise the count,
 * and which numbers reach an item. The first test runs a table of accesses, each on a fresh
 * family, and compares the count before and after. The second writes through the changeable family
 * and reads the same items back through a const reference.
 */
#include "table/counted_numbered.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/core/checked_list.h"

namespace okey::testing {
namespace {

using Family = CountedNumbered<platform::List<int>, 1, 3>;

// Every way of reaching an item that could change it counts, whether or
// not it then changes anything; reading through the const family never
// does.
TEST(CountedNumberedTest, EveryAccessThatCouldChangeAnItemCountsAndReadsDoNot) {
  struct Case {
    const char* what;
    std::function<void(Family&)> access;
    bool counts;
  };
  const Case cases[] = {
      {"an item added to", [](Family& f) { f[2].Add(7); }, true},
      {"an item only looked at through a changeable reference", [](Family& f) { (void)f[3].Count(); }, true},
      {"a walk over changeable items", [](Family& f) {
         for (platform::List<int>& item : f) item.Clear();
       }, true},
      {"the end of a changeable walk alone", [](Family& f) { (void)f.end(); }, true},
      {"an item read through the const family", [](Family& f) { (void)std::as_const(f)[2].Count(); }, false},
      {"a const walk", [](Family& f) {
         int stones = 0;
         for (const platform::List<int>& item : std::as_const(f)) stones += item.Count();
         (void)stones;
       }, false},
  };
  for (const Case& c : cases) {
    Family family;
    family[1].Add(1);
    // Read after the setup's own access, as family[1] on a changeable family counts too; the
    // comparison then measures the case's access alone.
    const std::uint64_t before = family.changeCount();
    c.access(family);
    EXPECT_EQ(family.changeCount() != before, c.counts) << c.what;
  }
}

TEST(CountedNumberedTest, ItemsKeepTheirNumbersAndOtherNumbersFail) {
  Family family;
  family[1].Add(10);
  family[3].Add(30);
  const Family& read = family;
  EXPECT_EQ(read[1][0], 10);
  EXPECT_TRUE(read[2].Empty());
  EXPECT_EQ(read[3][0], 30);
  // The numbers run from 1 to 3, so 0 and 4 lie just outside either end.
  EXPECT_THROW((void)read[0], std::out_of_range);
  EXPECT_THROW((void)family[4], std::out_of_range);
}

}  // namespace
}  // namespace okey::testing
