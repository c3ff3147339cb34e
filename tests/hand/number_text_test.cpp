#include <gtest/gtest.h>

#include <climits>
#include <string>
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
  };
  for (const NumberTextCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + std::to_string(c.number));
    platform::Text field;
    field.text = c.before;
    ShowWholeNumber(field, c.number);
    EXPECT_EQ(field.text, std::to_string(c.number));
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
