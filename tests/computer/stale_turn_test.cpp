#include "human/drag_and_drop.h"
#include "seat_fixture.h"

namespace okey::testing {
namespace {

class WholeHandTest : public SeatTest, public ::testing::WithParamInterface<const char*> {};

// Whole hands with every seat playing: they end, and nothing the table
// watch looks for happens on the way.
TEST_P(WholeHandTest, HandsEndWithTheTableIntact) {
  BeginMatch(2, GetParam());
  ASSERT_TRUE(PlayWatched([&] { return !match().gameState; }, 3600.0))
      << "order " << match().order << " pile " << table().stones.Count() << " rack " << table().player1istakaTop.Count()
      << "+" << table().player1istakaBottom.Count() << " toast " << NotificationManager::notificationManager->tx
      << " open " << seats().openHandP[1] << " panel " << panels().openPnl << " firstPlay " << DragAndDrop::dragAndDrop->firstPlay << " cntStone " << DragAndDrop::dragAndDrop->cntStone << Violations();
  EXPECT_EQ(Int("whichPartGame"), 1);
  watch.CheckTable();
  match().StartContinueGame();
  ASSERT_TRUE(PlayWatched([&] { return match().gameState; }, 30.0));
  ASSERT_TRUE(PlayWatched([&] { return !match().gameState; }, 3600.0));
  EXPECT_EQ(Int("whichPartGame"), 2);
  EXPECT_EQ(Violations(), "");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(Speeds, WholeHandTest, ::testing::Values("Fast", "Slow"));

struct PressCase {
  const char* name;
  // The press comes during the `claim`-th computer turn of the hand, this
  // long after its claim.
  int claim;
  double after;
  bool redeal;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PressDuringTurnTest : public SeatTest, public ::testing::WithParamInterface<PressCase> {};

// The redeal and new-game controls stop play and act after their wait; a
// computer turn under way must not outlive them: nobody scores the
// abandoned hand, and in the next hand one seat acts at a time.
TEST_P(PressDuringTurnTest, NoTurnOutlivesTheStop) {
  const PressCase& c = GetParam();
  BeginMatch(3, "Slow");
  int claims = 0;
  int order = match().order;
  ASSERT_TRUE(PlayWatched(
      [&] {
        if (match().order == 0 && order != 0) ++claims;
        order = match().order;
        return claims == c.claim;
      },
      600.0));
  PlayWatched([] { return false; }, c.after);
  ASSERT_TRUE(match().gameState) << "the hand ended before the press";
  if (c.redeal) {
    ButtonControl::buttonControl->ReDistributionAgainBtnClick1();
  } else {
    ButtonControl::buttonControl->startNewGameBtnClick1();
  }
  PlayWatched([] { return false; }, 8.0);
  EXPECT_EQ(Int("whichPartGame"), 0) << "the abandoned hand was scored";
  if (c.redeal) {
    ASSERT_TRUE(WaitForPlay());
    ASSERT_TRUE(PlayWatched([&] { return !match().gameState; }, 3600.0));
    EXPECT_EQ(Int("whichPartGame"), 1);
  } else {
    EXPECT_FALSE(match().gameState);
    EXPECT_EQ(panels().betPnl->transform().localScale(), platform::Vector3::One()) << "back at the bet panel";
  }
  EXPECT_EQ(Violations(), "");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(Moments, PressDuringTurnTest,
                         ::testing::Values(PressCase{"RedealAtTheClaim", 1, 0.0, true},
                                           PressCase{"RedealBeforeTheDraw", 2, 0.5, true},
                                           PressCase{"RedealAfterTheDraw", 3, 1.1, true},
                                           PressCase{"RedealBeforeTheDiscard", 4, 2.1, true},
                                           PressCase{"RedealWhileTheDiscardFlies", 5, 2.25, true},
                                           PressCase{"NewGameBeforeTheDraw", 2, 0.5, false},
                                           PressCase{"NewGameBeforeTheDiscard", 6, 2.1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpeningPressCase {
  const char* name;
  double after;
  bool redeal;
};

void PrintTo(const OpeningPressCase& c, std::ostream* out) { *out << c.name; }

class PressDuringOpeningTest : public SeatTest, public ::testing::WithParamInterface<OpeningPressCase> {};

// The longest chain: seat 2 opens, so its melds go down 4.2 s after its
// claim and its discard comes at 6.2 s, later than the next hand's start
// (the 3 s wait of the controls and the 1 s count-up of the pile).
TEST_P(PressDuringOpeningTest, TheOpeningTurnOfTheOldHandStaysThere) {
  const OpeningPressCase& c = GetParam();
  BeginMatch(3, "Slow");
  ClearTable(true);
  Put(table().p2rp[1], "R10 R11 R12 R13");
  Put(table().p2rp[2], "Y10 Y11 Y12 Y13");
  Put(table().p2rp[3], "K2 K3 K4");
  // Loose stones, whatever the pile holds that fits none of those lists.
  for (int seat = 2; seat <= 4; ++seat) {
    for (int i = 0; i < table().stones.Count() && table().playerIstaka(seat).Count() < 2; ++i) {
      Stone* stone = table().stones[i];
      const std::string code = Code(*stone);
      if (code == "*" || code == "R9" || code == "Y9" || code == "K1" || code == "K5") continue;
      table().stones.RemoveAt(i--);
      table().playerIstaka(seat).Add(stone);
    }
  }
  ASSERT_TRUE(PlayWatched([&] { return match().order == 0; }, 30.0));
  PlayWatched([] { return false; }, c.after);
  if (c.redeal) {
    ButtonControl::buttonControl->ReDistributionAgainBtnClick1();
  } else {
    ButtonControl::buttonControl->startNewGameBtnClick1();
    PlayWatched([] { return false; }, 3.1);
    StartMatch(50, 3);
  }
  ASSERT_TRUE(PlayWatched([&] { return match().gameState; }, 30.0));
  ASSERT_TRUE(PlayWatched([&] { return !match().gameState; }, 3600.0));
  EXPECT_EQ(Int("whichPartGame"), 1);
  EXPECT_EQ(Violations(), "");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(Moments, PressDuringOpeningTest,
                         ::testing::Values(OpeningPressCase{"RedealRightAfterTheClaim", 0.1, true},
                                           OpeningPressCase{"RedealAfterTheDecision", 1.5, true},
                                           OpeningPressCase{"NewGameRightAfterTheClaim", 0.1, false},
                                           OpeningPressCase{"NewGameAfterTheDecision", 2.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A meld laid just before a hand start must not re-lay a side of the
// fresh table: the grid's pending re-lays end with the old hand.
TEST_F(SeatTest, AMeldLaidJustBeforeARedealLeavesTheFreshTableAlone) {
  BeginMatch();
  ClearTable();
  StoneList meld;
  Put(meld, "Y1 Y2 Y3");
  // The thirteenth meld opens a side's extension, whose re-lay pushes that
  // side of the table outward.
  for (int n = 1; n <= 13; ++n) ASSERT_TRUE(AddOpenPerList::addOpenPerList->AddIt(meld, true));
  match().ReDistributionAgain();
  std::vector<platform::Vector3> fresh;
  for (const SlotList& row : WayPoints::wayPoints->wpRow) {
    for (const platform::GameObject* slot : row) fresh.push_back(slot->transform().position());
  }
  runner.Advance(1.0);
  std::size_t i = 0;
  for (const SlotList& row : WayPoints::wayPoints->wpRow) {
    for (const platform::GameObject* slot : row) EXPECT_EQ(slot->transform().position(), fresh[i++]);
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

}  // namespace
}  // namespace okey::testing
