/*
 * Checks that a kept reading of a stone list is seen as out of date after a change to what it was
 * read from. SetUp takes the three stones and requires that to succeed; each parameterised case
 * then makes one change and expects Same to go from true to false. The last test takes the okey's
 * children away and expects both Same and Take to refuse.
 */
#include "table/counted_stones.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "table/arrange_fixture.h"

namespace okey::testing {
namespace {

// R5, an okey standing for red 1 and R6, counted by their texts alone, as
// a meld's reading depends on nothing else.
class CountedStonesTest : public ArrangeTest {
 public:
  Stone& okey() { return *stones[1]; }
  bool Take() {
    // The predicate says yes to every stone, so a refused take cannot come from it.
    return counted.Take(stones, [](const Stone&) { return true; });
  }

  StoneList stones;
  CountedStones<platform::TextChanges> counted;

 protected:
  void SetUp() override {
    stones = Stones({"R5", "Ok", "R6"});
    ASSERT_TRUE(Take());
  }
};

struct StonesChange {
  const char* name;
  std::function<void(CountedStonesTest&)> apply;
};

void PrintTo(const StonesChange& c, std::ostream* out) { *out << c.name; }

class StonesChangeTest : public CountedStonesTest, public ::testing::WithParamInterface<StonesChange> {};

TEST_P(StonesChangeTest, IsSeen) {
  // Without this check a reading that never matched would pass the one after the change.
  ASSERT_TRUE(counted.Same(stones));
  GetParam().apply(*this);
  EXPECT_FALSE(counted.Same(stones));
  EXPECT_TRUE(NothingFailed());
}

// What an okey stands for is its value child's, which the stones' own
// counts do not see.
using T = CountedStonesTest;
INSTANTIATE_TEST_SUITE_P(
    Changes, StonesChangeTest,
    ::testing::Values(
        StonesChange{"TheOkeyForAnotherNumber", [](T& t) { ValueChild(t.okey()).name = "2"; }},
        StonesChange{"TheOkeyForAnotherColour", [](T& t) { ValueChild(t.okey()).tag = kBlue; }},
        StonesChange{"TheOkeysValueChildUnderAnotherStone",
                     [](T& t) { ValueChild(t.okey()).transform().SetParent(&t.stones[0]->transform()); }},
        StonesChange{"AnotherChildFirstUnderTheOkey",
                     [](T& t) {
                       // The value child comes back to the same parent with its name and tag as
                       // before, so only its place among the children can differ.
                       platform::Transform& value = ValueChild(t.okey()).transform();
                       value.SetParent(nullptr);
                       value.SetParent(&t.okey().transform());
                     }},
        StonesChange{"APlainStoneMadeAnOkey", [](T& t) { t.stones[0]->tag = kOk; }},
        StonesChange{"TheOkeyMadePlain", [](T& t) { t.okey().tag = kRed; }},
        StonesChange{"AStoneRenamed", [](T& t) { t.stones[2]->name = "7"; }},
        StonesChange{"TheOkeyAndAPlainStoneSwapped", [](T& t) { std::swap(t.stones[0], t.stones[1]); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountedStonesTest, AnOkeyWithoutAValueChildIsNotTaken) {
  ASSERT_TRUE(counted.Same(stones));
  // Counts down because a detached child leaves the list: going up from 0, the child at 1 would
  // move to 0 and be passed over.
  for (int i = okey().transform().childCount() - 1; i >= 0; --i) {
    okey().transform().GetChild(i).SetParent(nullptr);
  }
  EXPECT_FALSE(counted.Same(stones));
  EXPECT_FALSE(Take());
  EXPECT_FALSE(counted.Same(stones)) << "nothing kept from the failed take";
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
