#include "platform/core/label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

// What is worked out from a label may be kept while its change count
// stays: every way of changing the text must move it, and only a change.
TEST(LabelTest, EveryChangeOfTheTextAndOnlyAChangeIsCounted) {
  struct Case {
    const char* how;
    std::function<void(Label&)> assign;
    bool changes;
  };
  const Label full = "Full";
  const Label empty = "Empty";
  const Case cases[] = {
      {"the same text as a view", [](Label& l) { l = std::string_view("Empty"); }, false},
      {"the same text as a C string", [](Label& l) { l = "Empty"; }, false},
      {"the same text as a string", [](Label& l) { l = std::string("Empty"); }, false},
      {"the same text as a kept string", [](Label& l) { const std::string text = "Empty"; l = text; }, false},
      {"the same text from a label", [&](Label& l) { l = empty; }, false},
      {"itself", [](Label& l) { l = l; }, false},
      {"another text as a view", [](Label& l) { l = std::string_view("Full"); }, true},
      {"another text as a C string", [](Label& l) { l = "Full"; }, true},
      {"another text as a string", [](Label& l) { l = std::string("Full"); }, true},
      {"another text as a kept string", [](Label& l) { const std::string text = "Full"; l = text; }, true},
      // The other label's own count is no part of this one's.
      {"another label's text", [&](Label& l) { l = full; }, true},
      {"another text of the same length", [](Label& l) { l = "Emptz"; }, true},
      {"nothing", [](Label& l) { l.clear(); }, true},
  };
  for (const Case& c : cases) {
    Label label = "Empty";
    const std::uint64_t before = label.changeCount();
    c.assign(label);
    EXPECT_EQ(label.changeCount(), c.changes ? before + 1 : before) << c.how;
  }
  Label copy = "Ok";
  copy = full;
  EXPECT_EQ(copy.str(), "Full");
  EXPECT_EQ(copy.number(), std::nullopt);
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

// Short texts are compared a few bytes at a time from both ends: every
// length up to past the longest handled that way, and a difference at every
// place, must compare as the texts do.
TEST(LabelTest, TextsOfEveryShortLengthCompareByEveryByte) {
  for (std::size_t size = 0; size <= 20; ++size) {
    std::string text;
    for (std::size_t at = 0; at < size; ++at) text += static_cast<char>('a' + at);
    const Label label = text;
    EXPECT_TRUE(label == text) << text;
    EXPECT_TRUE(label == Label(text)) << text;
    EXPECT_FALSE(label == text + "x") << text;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = text;
      other[at] = 'Z';
      EXPECT_FALSE(label == other) << other;
      EXPECT_FALSE(label == Label(other)) << other;
      // Setting the other text must take it, reading and all.
      Label changed = text;
      changed = std::string_view(other);
      EXPECT_EQ(changed.str(), other);
      changed = std::string(text);
      EXPECT_EQ(changed.str(), text);
    }
  }
  Label number = "12";
  EXPECT_EQ(number.number(), 12);
  number = "13";
  EXPECT_EQ(number.number(), 13);
  number = std::string("21");
  EXPECT_EQ(number.number(), 21);
}

}  // namespace
}  // namespace platform
