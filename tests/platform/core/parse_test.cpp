/*
 * Pins which texts the integer parsers take, what becomes of the others, and how RoundHalfEven
 * settles ties. ParseInt and TryParseInt run over the same tables, so the throwing and the
 * optional form must agree on each text. The exception type tells malformed text from a number
 * that does not fit, while the optional is empty for both.
 */
#include "platform/core/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

struct Accepted {
  const char* text;
  int value;
};

TEST(ParseIntTest, AcceptsSurroundingSpaceAndOneSign) {
  // The lowest int is spelled -2147483647 - 1 because 2147483648 alone does not fit an int
  // literal.
  const Accepted cases[] = {{"12", 12},         {" 12 ", 12},         {"\t7\n", 7},
                            {"+7", 7},          {"-0", 0},            {"007", 7},
                            {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
  for (const Accepted& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TryParseInt(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseIntTest, RejectsAnythingElse) {
  const char* badFormat[] = {"", " ", "1 2", "12a", "a12", "+", "-", "+-1", "--1", "1.0", "0x10", "1e3", " - 1"};
  for (const char* text : badFormat) {
    EXPECT_THROW(ParseInt(text), std::invalid_argument) << '"' << text << '"';
    EXPECT_FALSE(TryParseInt(text).has_value()) << '"' << text << '"';
  }
  const char* overflow[] = {"2147483648", "-2147483649", "99999999999999999999999"};
  for (const char* text : overflow) {
    EXPECT_THROW(ParseInt(text), std::out_of_range) << '"' << text << '"';
    EXPECT_FALSE(TryParseInt(text).has_value()) << '"' << text << '"';
  }
}

TEST(ParseIntTest, SixtyFourBitRange) {
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648LL);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_THROW(ParseInt64("9223372036854775808"), std::out_of_range);
  EXPECT_FALSE(TryParseInt64("12x").has_value());
}

TEST(RoundHalfEvenTest, TiesGoToTheEvenNeighbour) {
  struct Case {
    float in;
    float out;
  };
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f}, {-2.5f, -2.0f},
                        {-1.5f, -2.0f}, {2.4f, 2.0f},  {2.6f, 3.0f},   {-0.4f, -0.0f}, {7.0f, 7.0f}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  // EXPECT_EQ takes -0.0f and 0.0f as equal, so the table cannot show the sign of a zero. The
  // signbit check does: -0.5 goes to its even neighbour 0 and keeps the minus.
  const float negativeHalf = RoundHalfEven(-0.5f);
  EXPECT_EQ(negativeHalf, 0.0f);
  EXPECT_TRUE(std::signbit(negativeHalf));
}

}  // namespace
}  // namespace platform
