#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/table_fixture.h"

namespace okey {
namespace {

// A meld written as text: "R5" red 5, "Y", "B" and "K" yellow, blue and
// black; "ok6" an okey named 6 whose value child says 6; "ok9=6" an okey
// named 9 standing for 6 (its value child names blue, which a run ignores).
struct MeldCase {
  const char* meld;
  bool meldOk;
  bool isSet;
  int points;
};

class PerControlTest : public testing::TableTest {
 protected:
  StoneList Meld(const std::string& text) {
    StoneList list;
    std::istringstream words(text);
    for (std::string word; words >> word;) list.Add(&MakeStone(word));
    return list;
  }

 private:
  Stone& MakeStone(const std::string& word) {
    Stone& stone = scene().CreateObject("");
    platform::GameObject& value = scene().CreateObject("101", &stone);
    scene().CreateObject("highlight", &stone);
    if (word.rfind("ok", 0) == 0) {
      const std::string rest = word.substr(2);
      const auto eq = rest.find('=');
      stone.name = rest.substr(0, eq);
      stone.tag = kOk;
      value.name = eq == std::string::npos ? rest : rest.substr(eq + 1);
      value.tag = kBlue;
      return stone;
    }
    static const std::string letters = "RYBK";
    stone.tag = kColours[letters.find(word[0])];
    stone.name = word.substr(1);
    return stone;
  }
};

class MeldJudgeTable : public PerControlTest, public ::testing::WithParamInterface<MeldCase> {};

TEST_P(MeldJudgeTable, JudgesAndCountsTheMeld) {
  const MeldCase& c = GetParam();
  const StoneList meld = Meld(c.meld);
  EXPECT_EQ(judge().ControlIt(meld), c.meldOk) << c.meld;
  EXPECT_EQ(judge().CheckBarrenPer(meld), c.isSet) << c.meld;
  EXPECT_EQ(judge().PerCount(meld), c.points) << c.meld;
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(Melds, MeldJudgeTable,
                         ::testing::Values(
                             // Sizes below three are never melds.
                             MeldCase{"", false, false, 0}, MeldCase{"R5", false, false, 0},
                             MeldCase{"R5 R6", false, false, 0},
                             // Runs, in any order; no wrap from 13 to 1.
                             MeldCase{"R5 R6 R7", true, false, 18}, MeldCase{"R7 R5 R6", true, false, 18},
                             MeldCase{"R11 R12 R13", true, false, 36}, MeldCase{"R12 R13 R1", false, false, 0},
                             MeldCase{"R3 R4 R5 R6 R7", true, false, 25},
                             MeldCase{"R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13", true, false, 91},
                             // A duplicate number in one colour is no run and is not tried as a set.
                             MeldCase{"R5 R5 R6", false, false, 0}, MeldCase{"R5 Y6 R7", false, false, 0},
                             // An okey in a run counts as its value child's number, whatever colour it names...
                             MeldCase{"R5 ok6 R7", true, false, 18}, MeldCase{"R5 ok8 R7", false, false, 0},
                             MeldCase{"R5 R7 ok6 ok8", true, false, 26}, MeldCase{"ok4 R5 R6", true, false, 15},
                             // ...but points are read from its own name.
                             MeldCase{"R5 ok3=6 R7", true, false, 15},
                             // Two okeys and any third stone: a meld, and a set.
                             MeldCase{"R5 ok3 ok3", true, true, 11}, MeldCase{"ok2 K13 ok2", true, true, 17},
                             // Sets: three or four stones of one number in different colours.
                             MeldCase{"R5 Y5 B5", true, true, 15}, MeldCase{"R5 Y5 B5 K5", true, true, 20},
                             MeldCase{"R9 Y9 K9", true, true, 27}, MeldCase{"R5 Y5 B5 K5 R5", false, false, 0},
                             MeldCase{"R5 R5 Y5", false, false, 0}, MeldCase{"R5 Y5 B5 Y5", false, false, 0},
                             // An okey fills any colour in a set and its number is not compared.
                             MeldCase{"R5 Y5 ok9", true, true, 19}, MeldCase{"R5 Y5 ok9 ok9", true, true, 28},
                             MeldCase{"R5 ok5 Y6", false, false, 0}, MeldCase{"R5 Y6 B7", false, false, 0}));

TEST_F(PerControlTest, IsConsecutiveNeedsEveryStepOfOne) {
  struct Case {
    std::vector<int> numbers;
    bool consecutive;
  };
  const Case cases[] = {{{4}, true},          {{4, 5, 6}, true}, {{4, 6}, false}, {{4, 4, 5}, false},
                        {{12, 13, 1}, false}, {{13, 14}, true},  {{6, 5}, false}};
  for (const Case& c : cases) {
    platform::List<int> numbers;
    for (int n : c.numbers) numbers.Add(n);
    EXPECT_EQ(judge().IsConsecutive(numbers), c.consecutive) << ::testing::PrintToString(c.numbers);
  }
}

TEST_F(PerControlTest, AStoneWithoutANumberIsReportedAndJudgedNoMeld) {
  StoneList meld = Meld("R5 Y5 B5");
  meld[1]->name = "FakeOk";
  EXPECT_FALSE(judge().ControlIt(meld));
  EXPECT_EQ(judge().PerCount(meld), 0);
  EXPECT_EQ(errors.reports.size(), 2u);
}

TEST_F(PerControlTest, LeavesTheJudgedListUnchanged) {
  const StoneList meld = Meld("R7 ok6 R5");
  const StoneList before = meld;
  ASSERT_TRUE(judge().ControlIt(meld));
  EXPECT_EQ(meld, before);
}

}  // namespace
}  // namespace okey
