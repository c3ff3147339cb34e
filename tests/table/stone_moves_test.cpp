#include "table/stone_moves.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace okey::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class StoneMovesTest : public ::testing::Test {
 protected:
  StoneMovesTest() {
    engine.RegisterScene(0, [](platform::Scene&) {});
    engine.LoadScene(0);
  }
  Stone& MakeStone(const char* name) { return engine.activeScene()->CreateObject(name); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }

  platform::Engine engine{7};
};

TEST_F(StoneMovesTest, EachNewMoveOfAStoneReplacesTheOneInFlight) {
  Stone& stone = MakeStone("stone");
  Stone& other = MakeStone("other");
  int completions = 0;
  MoveStone(stone, {10, 0, 0}, 1.0f)->OnComplete([&] { ++completions; });
  MoveStone(other, {0, 5, 0}, 0.5f);
  Step(6);
  // Twice over, so that a stone whose move was replaced before is replaced
  // again the same way.
  for (const platform::Vector3 end : {platform::Vector3{-2, 1, 0}, platform::Vector3{4, 4, 4}}) {
    MoveStone(stone, end, 0.2f);
    ASSERT_EQ(MoveEnd(stone), end);
    EXPECT_TRUE(IsStoneMoving(stone));
    Step(3);
  }
  Step(60);
  EXPECT_EQ(stone.transform().position(), (platform::Vector3{4, 4, 4}));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(IsStoneMoving(stone));
  EXPECT_EQ(MoveEnd(stone), std::nullopt);
  EXPECT_EQ(other.transform().position(), (platform::Vector3{0, 5, 0}));

  // A stone at rest moves again and is finished on its target at once.
  bool finished = false;
  MoveStone(stone, {1, 2, 3}, 1.0f)->OnComplete([&] { finished = true; });
  FinishStoneMove(stone);
  EXPECT_TRUE(finished);
  EXPECT_EQ(stone.transform().position(), (platform::Vector3{1, 2, 3}));
  EXPECT_FALSE(IsStoneMoving(stone));
}

enum class Stop { Kill, Finish, FinishMovingOn };

// A move stopped by a finger, finished at once, or finished by a
// completion that sends the stone on, leaves the stone at rest or on its
// new move, and each later move of it is its own: told as running, ending
// where it was sent, and replaced or stopped alone.
TEST_F(StoneMovesTest, AStoppedMoveLeavesTheStoneFreeForItsNextMoves) {
  for (const Stop stop : {Stop::Kill, Stop::Finish, Stop::FinishMovingOn}) {
    SCOPED_TRACE(static_cast<int>(stop));
    Stone& stone = MakeStone("stone");
    const platform::Vector3 onward{7, 7, 0};
    int completions = 0;
    platform::TweenPtr first = MoveStone(stone, {10, 0, 0}, 1.0f);
    first->OnComplete([&] {
      ++completions;
      if (stop == Stop::FinishMovingOn) MoveStone(stone, onward, 0.5f);
    });
    Step(3);
    if (stop == Stop::Kill) {
      KillStoneMove(stone);
    } else {
      FinishStoneMove(stone);
    }
    first.reset();
    EXPECT_EQ(completions, stop == Stop::Kill ? 0 : 1);
    if (stop == Stop::FinishMovingOn) {
      EXPECT_TRUE(IsStoneMoving(stone));
      EXPECT_EQ(MoveEnd(stone), onward);
      Step(60);
      EXPECT_EQ(stone.transform().position(), onward);
    }
    EXPECT_EQ(completions, stop == Stop::Kill ? 0 : 1);
    Step(1);
    EXPECT_FALSE(IsStoneMoving(stone));
    EXPECT_EQ(MoveEnd(stone), std::nullopt);
    // Stopping a stone at rest changes nothing.
    KillStoneMove(stone);
    FinishStoneMove(stone);
    EXPECT_FALSE(IsStoneMoving(stone));

    const platform::Vector3 rest = stone.transform().position();
    bool secondCompleted = false;
    MoveStone(stone, {-3, 2, 0}, 0.5f)->OnComplete([&] { secondCompleted = true; });
    EXPECT_TRUE(IsStoneMoving(stone));
    EXPECT_EQ(MoveEnd(stone), (platform::Vector3{-3, 2, 0}));
    MoveStone(stone, {5, -5, 0}, 0.5f);
    EXPECT_EQ(MoveEnd(stone), (platform::Vector3{5, -5, 0}));
    Step(2);
    KillStoneMove(stone);
    const platform::Vector3 stopped = stone.transform().position();
    EXPECT_NE(stopped, rest);
    Step(60);
    EXPECT_EQ(stone.transform().position(), stopped);
    EXPECT_FALSE(secondCompleted);
    EXPECT_EQ(completions, stop == Stop::Kill ? 0 : 1);
  }
}

// Objects of two scenes may share an id: the lasting scene's first object
// and the table's. Each keeps its own move, whichever moved first and
// whichever is stopped, and one whose move is over gives way to the other.
TEST_F(StoneMovesTest, StonesOfTwoScenesWithOneIdKeepTheirOwnMoves) {
  const std::array<Stone*, 2> tables = {&MakeStone("table 0"), &MakeStone("table 1")};
  const std::array<Stone*, 2> lastings = {&engine.lastingScene().CreateObject("lasting 0"),
                                          &engine.lastingScene().CreateObject("lasting 1")};
  for (const bool lastingFirst : {false, true}) {
    SCOPED_TRACE(lastingFirst);
    Stone& table = *tables[lastingFirst ? 1 : 0];
    Stone& lasting = *lastings[lastingFirst ? 1 : 0];
    ASSERT_EQ(table.id(), lasting.id());
    Stone& first = lastingFirst ? lasting : table;
    Stone& second = lastingFirst ? table : lasting;

    MoveStone(first, {1, 0, 0}, 0.5f);
    MoveStone(second, {0, 2, 0}, 0.5f);
    EXPECT_EQ(MoveEnd(first), (platform::Vector3{1, 0, 0}));
    EXPECT_EQ(MoveEnd(second), (platform::Vector3{0, 2, 0}));
    // A new move of one replaces only its own.
    MoveStone(first, {3, 0, 0}, 0.5f);
    EXPECT_EQ(MoveEnd(second), (platform::Vector3{0, 2, 0}));
    Step(2);
    KillStoneMove(second);
    EXPECT_TRUE(IsStoneMoving(first));
    EXPECT_FALSE(IsStoneMoving(second));
    const platform::Vector3 stopped = second.transform().position();
    Step(60);
    EXPECT_EQ(first.transform().position(), (platform::Vector3{3, 0, 0}));
    EXPECT_EQ(second.transform().position(), stopped);

    // Both at rest: the second moves, then the first again, while the
    // second still flies; finishing one leaves the other flying.
    MoveStone(second, {0, 4, 0}, 0.5f);
    MoveStone(first, {5, 0, 0}, 0.5f);
    EXPECT_EQ(MoveEnd(first), (platform::Vector3{5, 0, 0}));
    EXPECT_EQ(MoveEnd(second), (platform::Vector3{0, 4, 0}));
    FinishStoneMove(second);
    EXPECT_EQ(second.transform().position(), (platform::Vector3{0, 4, 0}));
    EXPECT_TRUE(IsStoneMoving(first));
    EXPECT_FALSE(IsStoneMoving(second));
    Step(60);
    EXPECT_EQ(first.transform().position(), (platform::Vector3{5, 0, 0}));
  }
}

}  // namespace
}  // namespace okey::testing
