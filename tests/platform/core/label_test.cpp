#include "platform/core/label.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// The number is read once and kept: every way of changing the text must
// drop the kept reading.
TEST(LabelTest, TheNumberFollowsEveryChangeOfTheText) {
  Label label = "12";
  EXPECT_EQ(label.number(), 12);
  label = std::string("Ok");
  EXPECT_EQ(label.number(), std::nullopt);
  label = "7";
  EXPECT_EQ(label.number(), 7);
  label = std::string_view(" -3 ");
  EXPECT_EQ(label.number(), -3);
  label.clear();
  EXPECT_EQ(label.number(), std::nullopt);
  Label copy = "5";
  EXPECT_EQ(copy.number(), 5);
  copy = label;
  EXPECT_EQ(copy.number(), std::nullopt);
  label = "99999999999";
  EXPECT_EQ(label.number(), std::nullopt);
}

TEST(LabelTest, ReadsAndComparesAsItsText) {
  const Label label = "Red";
  const std::string red = "Red";
  EXPECT_TRUE(label == "Red");
  EXPECT_TRUE("Red" == label);
  EXPECT_TRUE(label == red);
  EXPECT_TRUE(label != "Re");
  EXPECT_TRUE(label < "Yellow");
  EXPECT_TRUE(label == Label(red));
  EXPECT_EQ(label + "1", "Red1");
  EXPECT_EQ("x" + label, "xRed");
  EXPECT_EQ('R' + Label("5"), "R5");
  const std::string& text = label;
  EXPECT_EQ(text, red);
  EXPECT_EQ(label.size(), 3u);
}

}  // namespace
}  // namespace platform
