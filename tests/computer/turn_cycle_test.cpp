#include <functional>
#include <vector>

#include "seat_fixture.h"

namespace okey::testing {
namespace {

// One frame of slack per timed step of the chain.
constexpr double kSlack = 4.0 / 60.0;

struct TimelineCase {
  const char* speed;
  double c;
};

void PrintTo(const TimelineCase& speed, std::ostream* out) { *out << speed.speed; }

class TurnTimelineTest : public SeatTest, public ::testing::WithParamInterface<TimelineCase> {};

// Times from the claim: the draw at c, the discard (the hand-over) at
// 2c + 0.2; on the turn the seat opens, the melds go down at c + 3.2 and the
// discard waits 4 s more; the seat after the dealer discards at 2c without
// drawing.
TEST_P(TurnTimelineTest, DrawAndDiscardFollowTheGameSpeed) {
  const TimelineCase& speed = GetParam();
  BeginMatch(1, speed.speed);
  ClearTable();
  Put(table().player2istaka, "K1 K3 K5");
  NextDraw("R1");
  const int pile = table().stones.Count();
  match().order = 2;
  runner.Step(1);
  ASSERT_EQ(match().order, 0);
  const double claim = Now();
  const double drawn = FramesUntil([&] { return table().stones.Count() == pile - 1; });
  const double handedOn = FramesUntil([&] { return match().order == 3; });
  EXPECT_NEAR(drawn - claim, speed.c, kSlack);
  EXPECT_NEAR(handedOn - claim, 2 * speed.c + 0.2, kSlack);
  EXPECT_EQ(Codes(table().player2Discarded), "K1");
  EXPECT_EQ(Codes(table().player2istaka), "K3 K5 R1");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

TEST_P(TurnTimelineTest, TheOpeningTurnWaitsForItsMelds) {
  const TimelineCase& speed = GetParam();
  BeginMatch(1, speed.speed);
  ClearTable();
  Put(table().player3istaka, "K1 K3");
  Put(table().p3rp[1], "R10 R11 R12 R13");
  Put(table().p3rp[2], "Y10 Y11 Y12 Y13");
  Put(table().p3rp[3], "B2 B3 B4");
  NextDraw("K6");
  match().order = 3;
  runner.Step(1);
  const double claim = Now();
  const double opened = FramesUntil([&] { return seats().openHandP[3]; });
  EXPECT_EQ(match().order, 0) << "the discard comes after the melds";
  const double handedOn = FramesUntil([&] { return match().order == 4; });
  EXPECT_NEAR(opened - claim, speed.c + 3.2, kSlack);
  EXPECT_NEAR(handedOn - claim, 2 * speed.c + 4.2, kSlack);
  EXPECT_EQ(seats().openHandCntP[3], 101);
  EXPECT_EQ(Codes(table().player3Discarded), "K1");
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(table().p3rp[k].Empty()) << "list " << k;
  EXPECT_EQ(Codes(table().openPerLst[1]), "R10 R11 R12 R13");
  EXPECT_EQ(Codes(table().openPerLst[3]), "B2 B3 B4");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

TEST_P(TurnTimelineTest, TheSeatAfterTheDealerDiscardsFirstWithoutDrawing) {
  const TimelineCase& speed = GetParam();
  BeginMatch(1, speed.speed);
  ClearTable();
  match().distributor = 3;
  seats().firstPlayP[4] = false;
  Put(table().player4istaka, "K1 K2 K3");
  Put(table().p4rp[1], "R5 R6 R7");
  const int pile = table().stones.Count();
  match().order = 4;
  runner.Step(1);
  const double claim = Now();
  const double handedOn = FramesUntil([&] { return match().order == 1; });
  EXPECT_NEAR(handedOn - claim, 2 * speed.c, kSlack);
  EXPECT_EQ(table().stones.Count(), pile);
  EXPECT_EQ(Codes(table().player4Discarded), "K1");
  EXPECT_EQ(Codes(table().p4rp[1]), "R5 R6 R7") << "no arranging on that turn";
  EXPECT_TRUE(seats().firstPlayP[4]);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

INSTANTIATE_TEST_SUITE_P(Speeds, TurnTimelineTest,
                         ::testing::Values(TimelineCase{"Fast", 0.5}, TimelineCase{"Slow", 1.0},
                                           TimelineCase{"anything else", 1.0}),
                         [](const auto& info) { return std::string(info.param.c == 0.5 ? "Fast" : "Slow") +
                                                       std::to_string(info.index); });

// Every frame each seat asks whether the turn code names it: only the
// named seat claims, leaving code 0 (nobody), and only while play runs.
TEST_F(SeatTest, OnlyTheNamedSeatClaimsAndOnlyWhilePlaying) {
  BeginMatch();
  ClearTable();
  struct ClaimCase {
    int order;
    bool playing;
    int orderAfter;
  };
  for (const ClaimCase c : {ClaimCase{1, true, 1}, ClaimCase{2, true, 0}, ClaimCase{3, true, 0},
                            ClaimCase{4, true, 0}, ClaimCase{2, false, 2}, ClaimCase{4, false, 4}}) {
    SCOPED_TRACE("turn code " + std::to_string(c.order) + (c.playing ? ", playing" : ", stopped"));
    match().gameState = c.playing;
    match().order = c.order;
    runner.Step(1);
    EXPECT_EQ(match().order, c.orderAfter);
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Between its turns a seat rests off the frames' passes; every change of the
// turn state that may begin its turn brings it back, so that it claims in
// the next frame as it always did.
TEST_F(SeatTest, ARestingSeatComesBackForEveryChangeThatMayBeginItsTurn) {
  struct WakeCase {
    const char* change;
    std::function<void(StartTheGame& other)> make;
    int claimer;  // the seat that claims the next frame; 0 when the match went
  };
  const std::vector<WakeCase> cases = {
      {"the turn code names it", [this](StartTheGame&) { match().order = 3; }, 3},
      {"play resumes while the code names it",
       [this](StartTheGame&) {
         match().gameState = false;
         match().order = 4;
         runner.Step(2);
         ASSERT_EQ(match().order, 4) << "no claim while play is stopped";
         match().gameState = true;
       },
       4},
      {"a match registers that names it",
       [](StartTheGame& other) {
         other.gameState = true;
         other.order = 2;
         other.Awake();
       },
       2},
      {"the match goes", [this](StartTheGame&) { match().OnDestroy(); }, 0},
  };
  BeginMatch();
  StartTheGame& present = match();
  for (const WakeCase& c : cases) {
    SCOPED_TRACE(c.change);
    ClearTable();
    present.Awake();
    present.gameState = true;
    present.order = 1;
    runner.Step(2);
    for (int number = 2; number <= 4; ++number) ASSERT_TRUE(seat(number).resting(platform::Hook::Update)) << number;
    StartTheGame other;
    c.make(other);
    if (c.claimer == 0) {
      // Each seat reports the missing match every frame again.
      for (int number = 2; number <= 4; ++number) EXPECT_FALSE(seat(number).resting(platform::Hook::Update)) << number;
      present.Awake();
      continue;
    }
    StartTheGame& named = StartTheGame::startTheGame == &other ? other : present;
    ASSERT_EQ(named.order, c.claimer);
    runner.Step(1);
    EXPECT_EQ(named.order, 0) << "seat " << c.claimer << " claims";
    present.Awake();
    for (int number = 2; number <= 4; ++number) seat(number).StopAllCoroutines();
  }
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// A seat whose scene has lost the match hears of it as of any missing part,
// every frame it asks.
TEST_F(SeatTest, ASeatWithoutAMatchReportsIt) {
  BeginMatch();
  StartTheGame* const present = StartTheGame::startTheGame;
  StartTheGame::startTheGame = nullptr;
  seat(2).Update();
  seat(3).Update();
  StartTheGame::startTheGame = present;
  ASSERT_EQ(errors.reports.size(), 2u);
  EXPECT_NE(errors.reports[0].find("StartTheGame"), std::string::npos) << errors.reports[0];
}

// Seat 4's discard gives the human the draw: the pile's next stone stands
// out, the pile is uncovered, and the left discard too while the human has
// not opened; the next seat's plate and spot are highlighted.
TEST_F(SeatTest, SeatFourHandsTheTurnToTheHuman) {
  BeginMatch();
  for (const bool humanOpened : {false, true}) {
    SCOPED_TRACE(humanOpened ? "human opened" : "human not opened");
    ClearTable();
    seats().openHandP[1] = humanOpened;
    Put(table().player4istaka, "K1 K3 K5");
    NextDraw("R1");
    table().stonesOn->SetActive(true);
    table().discardedP4On->SetActive(true);
    ASSERT_TRUE(PlayTurn(4));
    EXPECT_EQ(match().order, 1);
    EXPECT_EQ(table().stones[0]->transform().position().z, -0.2f);
    EXPECT_FALSE(table().stonesOn->activeSelf());
    EXPECT_EQ(table().discardedP4On->activeSelf(), humanOpened);
    DistributeStones& plates = *DistributeStones::distributeStones;
    EXPECT_EQ(plates.pNameBg[1]->GetComponent<platform::Image>()->sprite, plates.avatarBg1);
    EXPECT_EQ(plates.pNameBg[4]->GetComponent<platform::Image>()->sprite, plates.avatarBg);
    EXPECT_EQ(plates.wpDiscardedP[1]->renderer->material, plates.discardedGreenMt);
    EXPECT_EQ(plates.wpDiscardedP[4]->renderer->material, plates.discardedRedMt);
    EXPECT_TRUE(NothingFailed()) << errors.reports.front();
  }
}

// The pile's last stone drawn by seat 3: seat 4 finds the pile empty at its
// turn start, copies its meld lists into its rack and the hand ends with
// nobody finishing.
TEST_F(SeatTest, AnEmptyPileAtATurnStartEndsTheHand) {
  BeginMatch();
  ClearTable();
  Put(table().player3istaka, "K1 K3");
  Put(table().player4istaka, "K5 K7");
  Put(table().p4rp[1], "R5 R6 R7");
  StoneList rest = table().stones;
  table().stones.Clear();
  table().stones.Add(rest[0]);
  for (int i = 1; i < rest.Count(); ++i) table().player1Discarded.Add(rest[i]);
  ASSERT_TRUE(PlayTurn(3));
  EXPECT_TRUE(table().stones.Empty());
  match().order = 4;
  ASSERT_GE(FramesUntil([&] { return !match().gameState; }), 0);
  EXPECT_EQ(Codes(table().player4istaka), "K5 K7 R5 R6 R7");
  EXPECT_EQ(Codes(table().p4rp[1]), "R5 R6 R7") << "the lists stay as they are";
  EXPECT_EQ(Int("whichPartGame"), 1);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// Seat 4 discarding with the pile empty ends the hand; the discard still
// lands and the turn code still becomes 1, but play stays stopped; the
// discard sound plays and the pile is not re-layered.
TEST_F(SeatTest, SeatFourDiscardingOnAnEmptyPileEndsTheHandAndStillDiscards) {
  BeginMatch();
  ClearTable();
  Put(table().player4istaka, "K1 K3 K5");
  NextDraw("R1");
  StoneList rest = table().stones;
  table().stones.Clear();
  table().stones.Add(rest[0]);
  for (int i = 1; i < rest.Count(); ++i) table().player1Discarded.Add(rest[i]);
  ASSERT_TRUE(PlayTurn(4));
  runner.FastForward(1.0);
  EXPECT_FALSE(match().gameState);
  EXPECT_EQ(match().order, 1);
  EXPECT_EQ(Int("whichPartGame"), 1);
  EXPECT_EQ(Codes(table().player4Discarded), "K1");
  EXPECT_EQ(table().player4Discarded[0]->transform().position(),
            DistributeStones::distributeStones->wpDiscardedP[4]->transform().position());
  ASSERT_FALSE(seat(4).leavAS->calls.empty());
  EXPECT_EQ(seat(4).leavAS->calls.back().volume, 0.8f);
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

// When the pile's next stone is already in the seat's rack nothing is
// drawn and the turn goes on with arranging.
TEST_F(SeatTest, APileTopAlreadyInTheRackIsNotDrawnAgain) {
  BeginMatch();
  ClearTable();
  Put(table().player2istaka, "K1 R8");
  Put(table().p2rp[1], "R5 R6 R7");
  table().stones.Insert(0, table().player2istaka[1]);
  const int pile = table().stones.Count();
  ASSERT_TRUE(PlayTurn(2));
  EXPECT_EQ(table().stones.Count(), pile);
  EXPECT_EQ(Codes(table().p2rp[1]), "R5 R6 R7 R8");
  EXPECT_TRUE(NothingFailed()) << errors.reports.front();
}

}  // namespace
}  // namespace okey::testing
