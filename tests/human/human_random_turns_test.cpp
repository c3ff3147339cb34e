#include <random>

#include "human/human_turn_fixture.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

// Whole hands against the real computer seats, the human's part played by
// touches chosen at random: rearranging onto free and taken slots of either
// row, drawing, discarding. After every move each stone is in one place and
// the rack's slot tags match its stones.
class RandomTurnsTest : public HumanTurnTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  RandomTurnsTest() {
    for (int seat = 2; seat <= 4; ++seat) ComputerPlayer::Seat(seat).enabled = true;
  }

  Stone* AnyRackStone(std::mt19937& random, const StoneList& besides = {}) {
    StoneList all;
    for (const StoneList* row : {&table().player1istakaTop, &table().player1istakaBottom}) {
      for (Stone* stone : *row) {
        if (!besides.Contains(stone)) all.Add(stone);
      }
    }
    if (all.Empty()) return nullptr;
    return all[std::uniform_int_distribution<int>(0, all.Count() - 1)(random)];
  }

  void Rearrange(std::mt19937& random) {
    const RackRow row = random() % 2 ? RackRow::Top : RackRow::Bottom;
    touches.ToRack(*AnyRackStone(random), row, std::uniform_int_distribution<int>(0, 18)(random));
    Settle();
  }

  bool Discard(std::mt19937& random) {
    StoneList refused;
    while (Stone* stone = AnyRackStone(random, refused)) {
      touches.ToOwnDiscard(*stone);
      // Checked before the computer seats move: their turns run over many
      // frames.
      if (match().order != 1) {
        ExpectConsistent("discarded");
        return true;
      }
      Settle();
      if (panels().AwaitsDiscardAnswer()) {
        ButtonControl::buttonControl->DiscardedCancelBtnClick();
        Settle();
      }
      if (match().order != 1) return true;
      refused.Add(stone);
    }
    return false;
  }
};

TEST_P(RandomTurnsTest, EveryMoveKeepsTheTableWhole) {
  std::mt19937 random(GetParam());
  int turns = 0;
  while (match().gameState && turns < 25) {
    if (!runner.RunUntil([this] { return match().order == 1 || !match().gameState; }, 120.0)) break;
    if (!match().gameState) break;
    Settle();
    ++turns;
    SCOPED_TRACE("turn " + std::to_string(turns));
    ExpectConsistent("the human's turn begins");
    for (int moves = static_cast<int>(random() % 3); moves > 0; --moves) {
      Rearrange(random);
      ExpectConsistent("rearranged");
    }
    if (!hand().firstPlay && PileTop()) {
      const RackRow row = table().player1istakaTop.Count() < 19 ? RackRow::Top : RackRow::Bottom;
      touches.ToRack(*PileTop(), row, FreeSlot(row));
      Settle();
      ASSERT_TRUE(hand().cntStone);
      ExpectConsistent("drawn");
    }
    ASSERT_TRUE(Discard(random));
  }
  EXPECT_GT(turns, 1);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTurnsTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace okey::testing
