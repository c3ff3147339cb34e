/*
 * Pins the local clock to one moment and checks when the stored SetOpenTime makes a re-check due,
 * then what a due one does to a bet. The fixture fixes the time before it builds the scene, and
 * stored moments are written as whole seconds relative to that time. The second test follows a
 * start press out through the scenes and back to a table where the same press works.
 */
#include <string>
#include <vector>

#include "match_fixture.h"
#include "platform/services/datetime.h"
#include "services/check_open_time.h"

namespace okey::testing {
namespace {

class DailyRecheckTest : public MatchTest {
 protected:
  DailyRecheckTest() {
    platform::LocalClock::SetNowForTests(kNow);
    Begin();
  }
  // Runs before the MatchTest destructor and clears the fixed time, which is static and would
  // otherwise carry over into later tests.
  ~DailyRecheckTest() override { platform::LocalClock::SetNowForTests(std::nullopt); }

  static inline const platform::DateTime kNow{2024, 5, 6, 12, 0, 0, 0};
  static std::string SecondsFromNow(long long seconds) {
    return std::to_string(platform::SecondsSinceLocalEpoch(kNow) + seconds);
  }
};

TEST_F(DailyRecheckTest, IsDueOnlyOnceTheStoredMomentHasPassed) {
  struct Case {
    std::string stored;
    bool due;
  };
  // Due means strictly past: one second ago is due, the present second is not. Surrounding blanks
  // and a plus sign are accepted, and -1 counts as a very early moment. Text that is not one whole
  // number, or has too many digits for 64 bits, is not due.
  const std::vector<Case> cases = {{SecondsFromNow(-1), true},
                                   {" " + SecondsFromNow(-60) + " ", true},
                                   {"\t+" + SecondsFromNow(-60) + "\n", true},
                                   {"-1", true},
                                   {"1 2", false},
                                   {SecondsFromNow(0), false},
                                   {SecondsFromNow(86400), false},
                                   {"tomorrow", false},
                                   {"", false},
                                   {"99999999999999999999", false}};
  for (const Case& c : cases) {
    store.SetString("SetOpenTime", c.stored);
    EXPECT_EQ(CheckOpenTime().CheckIt(), c.due) << "\"" << c.stored << "\"";
  }
  // A missing key is a case apart from the empty text above, with the same answer.
  store.DeleteKey("SetOpenTime");
  EXPECT_FALSE(CheckOpenTime().CheckIt());
}

TEST_F(DailyRecheckTest, ADueRecheckPassesTheGateAgainAndComesBackToAPlayableTable) {
  store.SetString("SetOpenTime", SecondsFromNow(-5));
  StartMatch(50);
  // The press took no stake: the purse is whole, no refund is recorded and the panel is still
  // open.
  EXPECT_EQ(Int("goldCount"), 1000);
  EXPECT_EQ(Int("returnTheGold"), 0);
  EXPECT_TRUE(panels().openPnl);

  // The gate, the splash and a fresh table, whose gate run has put the
  // next re-check a day ahead: now the same press starts the match.
  std::vector<int> visited = {kTableSceneIndex};
  // The list starts with the table, so the size check keeps the run from ending before the scene
  // has changed at all.
  ASSERT_TRUE(runner.RunUntil(
      [&] {
        const int active = platform::SceneManager::activeSceneIndex();
        if (active != visited.back()) visited.push_back(active);
        return visited.size() > 1 && active == kTableSceneIndex;
      },
      6.0));
  EXPECT_EQ(visited, (std::vector<int>{kTableSceneIndex, 0, 1, kTableSceneIndex}));
  runner.Step(1);
  EXPECT_EQ(Int("goldCount"), 1000);
  EXPECT_FALSE(CheckOpenTime().CheckIt());
  // StartMatch looks its components up through their static pointers on each call, so this press
  // reaches the new scene: 1000 - 50 = 950.
  StartMatch(50);
  EXPECT_EQ(Int("goldCount"), 950);
  EXPECT_EQ(Int("returnTheGold"), 50);
  EXPECT_TRUE(WaitForPlay());
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
