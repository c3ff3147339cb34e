#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "hand/number_text.h"

namespace okey::testing {
namespace {

struct NumberTextCase {
  const char* before;
  long long number;
};

// The field always ends up spelling the number as std::to_string would,
// whatever it said before: the same digits in another order, one digit
// more or less, a sign, other characters of the same count, or exactly the
// number already.
TEST(NumberTextTest, TheFieldSpellsTheNumberWhateverItSaidBefore) {
  const std::vector<NumberTextCase> cases = {
      {"", 0},          {"0", 0},        {"12", 21},         {"12", 13},          {"99", 100},
      {"100", 99},      {"5", -5},       {"-5", 5},          {"-5", -5},          {"1000", 1000},
      {"Oyuncu", 7},    {"16777216", 16777217}, {"0", LLONG_MAX}, {"0", LLONG_MIN},
      // As many characters as the number has, but other ones.
      {"-5", 15},       {"ab", -1},      {"9. GAME", 1234567}, {"abcdefghijklmnopqrst", LLONG_MIN},
      // Single digits over single characters, and in and out of them.
      {"0", 9},         {"9", 9},        {"x", 3},           {"10", 9},           {"9", 10},
      {"", 9},          {"-", 0},        {"7", -1},
  };
  for (const NumberTextCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + std::to_string(c.number));
    platform::Text field;
    field.text = c.before;
    ShowWholeNumber(field, c.number);
    EXPECT_EQ(field.text, std::to_string(c.number));
    // Appended, the number follows what was there, spelled the same way.
    std::string appended = c.before;
    AppendWholeNumber(appended, c.number);
    EXPECT_EQ(appended, std::string(c.before) + std::to_string(c.number));
  }
}

// A title or count shown again reads as given, whether the field held it
// already, another text of the same length, a longer or a shorter one.
TEST(NumberTextTest, AShownTextReadsAsGivenWhateverTheFieldSaid) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "1. GAME"},       {"1. GAME", "1. GAME"}, {"1. GAME", "2. GAME"}, {"1. OYUN", "1. GAME"},
      {"2/5", "3/5"},        {"10/6", "1/6"},        {"1/6", "10/6"},        {"0", ""},
  };
  for (const auto& [before, shown] : cases) {
    platform::Text field;
    field.text = before;
    ShowText(field, shown);
    EXPECT_EQ(field.text, shown) << "over \"" << before << '"';
  }
}

// A counter shows the same number frame after frame; a field rewritten by
// someone else in between (a hand start shows the pot as "0") gets the
// number again.
TEST(NumberTextTest, AFieldChangedElsewhereIsWrittenAgain) {
  platform::Text field;
  ShowWholeNumber(field, 750);
  field.text = "0";
  ShowWholeNumber(field, 750);
  EXPECT_EQ(field.text, "750");
  field.text = "751";
  ShowWholeNumber(field, 750);
  EXPECT_EQ(field.text, "750");
}

}  // namespace
}  // namespace okey::testing
