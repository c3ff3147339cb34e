#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand/stone_manager_start.h"
#include "support/table_fixture.h"

namespace okey {
namespace {

class PlainMeldTest : public testing::TableTest {
 protected:
  PlainMeldTest() { ResetTable(); }

  // A stone of red1, yellow1, blue1 or black1 ('R', 'Y', 'B', 'K') by its
  // number; the second copies by lower case.
  Stone* S(char pool, int number) {
    StoneManager& t = table();
    StoneList* pools[] = {&t.defaultRed1, &t.defaultYellow1, &t.defaultBlue1, &t.defaultBlack1,
                          &t.defaultRed2, &t.defaultYellow2, &t.defaultBlue2, &t.defaultBlack2};
    const std::string colours = "RYBKrybk";
    return (*pools[colours.find(pool)])[number - 1];
  }
};

// A list taken as plainly a meld is one the judge takes; the judge is left
// every list that is not plain, whatever it says of it.
TEST_F(PlainMeldTest, APlainMeldIsOneTheJudgeTakesAndAnyOtherIsLeftToIt) {
  Stone* okey = S('b', 9);
  okey->tag = kOk;
  ValueChild(*okey).name = "6";
  ValueChild(*okey).tag = kRed;
  Stone* unread = S('k', 5);
  unread->name = "five";
  // Stones of no colour of the four are told apart by their tags alone.
  Stone* fake = table().defaultFakeok[0];
  fake->name = "7";
  std::vector<Stone*> okTagged = {S('y', 3), S('y', 4), S('y', 5)};
  for (int i = 0; i < 3; ++i) {
    okTagged[static_cast<std::size_t>(i)]->tag = kOk;
    okTagged[static_cast<std::size_t>(i)]->name = std::to_string(3 + i);
  }
  const struct {
    const char* what;
    StoneList meld;
    bool plain;
  } cases[] = {
      {"run of three", {S('R', 3), S('R', 4), S('R', 5)}, true},
      {"run of six to thirteen", {S('B', 8), S('B', 9), S('B', 10), S('B', 11), S('B', 12), S('B', 13)}, true},
      {"run across both copies", {S('K', 1), S('k', 2), S('K', 3)}, true},
      {"set of three", {S('Y', 7), S('B', 7), S('K', 7)}, true},
      {"set of four", {S('R', 7), S('y', 7), S('B', 7), S('k', 7)}, true},
      {"two stones", {S('R', 4), S('R', 5)}, false},
      {"run backwards", {S('R', 5), S('R', 4), S('R', 3)}, false},
      {"run out of order", {S('R', 4), S('R', 3), S('R', 5)}, false},
      {"run over thirteen", {S('R', 12), S('R', 13), S('R', 1)}, false},
      {"run with a gap", {S('R', 3), S('R', 5), S('R', 6)}, false},
      {"run of a stone twice", {S('R', 3), S('R', 3), S('R', 4)}, false},
      {"run in two colours", {S('R', 3), S('R', 4), S('B', 5)}, false},
      {"set with a colour twice", {S('R', 9), S('r', 9), S('B', 9)}, false},
      {"set of a stone twice", {S('R', 9), S('B', 9), S('R', 9)}, false},
      {"set of five", {S('R', 7), S('Y', 7), S('B', 7), S('K', 7), S('r', 7)}, false},
      {"set of two numbers", {S('R', 7), S('Y', 7), S('B', 8)}, false},
      {"set of five in five tags", {S('R', 7), S('Y', 7), S('B', 7), S('K', 7), fake}, false},
      {"okeys only", {okTagged[0], okTagged[1], okTagged[2]}, false},
      {"okey in a run", {S('R', 5), okey, S('R', 7)}, false},
      {"okey first", {okey, S('R', 7), S('R', 8)}, false},
      {"stone named as no number", {S('R', 5), unread, S('B', 5)}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlainlyAMeld(c.meld), c.plain);
    if (c.plain) {
      EXPECT_TRUE(judge().ControlIt(c.meld));
    }
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey
