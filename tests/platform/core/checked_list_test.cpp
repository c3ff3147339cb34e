/*
 * Pins down how List treats bad positions, edits and sorting: an index or range outside the list
 * throws std::out_of_range, and edits and StableSort keep a predictable element order.
 */
#include "platform/core/checked_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

TEST(ListTest, EveryIndexedAccessIsChecked) {
  List<int> list{4, 5, 6};
  EXPECT_EQ(list[2], 6);
  EXPECT_THROW(list[3], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
  // Inserting at 3, the count, would append; 4 is the first position that leaves a gap.
  EXPECT_THROW(list.Insert(4, 0), std::out_of_range);
  const List<int> empty;
  EXPECT_THROW(empty[0], std::out_of_range);
  EXPECT_EQ(list.Count(), 3);
}

TEST(ListTest, EditsKeepTheOrder) {
  List<std::string> list;
  list.Add("b");
  list.Insert(0, "a");
  list.Insert(2, "c");
  list.Add("b");
  EXPECT_EQ(list, (List<std::string>{"a", "b", "c", "b"}));
  // Only the first match goes, so the "b" at the end stays.
  EXPECT_TRUE(list.Remove("b"));
  EXPECT_EQ(list, (List<std::string>{"a", "c", "b"}));
  EXPECT_FALSE(list.Remove("z"));
  EXPECT_EQ(list.IndexOf("b"), 2);
  EXPECT_EQ(list.IndexOf("z"), -1);
  EXPECT_TRUE(list.Contains("c"));
  list.RemoveAt(0);
  EXPECT_EQ(list[0], "c");
  list.Add("d");
  list.RemoveRange(1, 2);
  EXPECT_EQ(list, (List<std::string>{"c"}));
  // An empty range may start at the count.
  list.RemoveRange(1, 0);
  EXPECT_THROW(list.RemoveRange(0, 2), std::out_of_range);
  EXPECT_THROW(list.RemoveRange(-1, 1), std::out_of_range);
  EXPECT_THROW(list.RemoveRange(0, -1), std::out_of_range);
  // The rejected ranges removed nothing, though (0, 2) covers an existing element.
  EXPECT_EQ(list, (List<std::string>{"c"}));
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(ListTest, StableSortKeepsEqualElementsInTheirOrder) {
  List<std::pair<int, char>> list{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
  // Comparing only the numbers makes the letters show whether ties kept their order.
  list.StableSort([](const auto& l, const auto& r) { return l.first < r.first; });
  EXPECT_EQ(list, (List<std::pair<int, char>>{{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

}  // namespace
}  // namespace platform
