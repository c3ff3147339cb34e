#include "table/stone_moves.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace okey::testing
