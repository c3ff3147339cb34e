/*
 * Builds tween sequences, advances the engine's clock by hand and checks what has moved and what
 * has been called. Tests put tweens, intervals and callbacks in a sequence, then pass time with
 * engine.Frame(seconds) or Step(frames). Their lambdas write names to the shared log, so one
 * comparison checks both which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/transform.h"
#include "platform/core/tween.h"

namespace platform::testing {
namespace {

class SequenceTest : public EngineTest {
 protected:
  SequenceTest() : stone(Create("stone")), other(Create("other")) {}
  GameObject& stone;
  GameObject& other;
};

TEST_F(SequenceTest, AppendedTweensPlayInOrderEachFromThePreviousEnd) {
  auto sequence = MakeSequence();
  sequence->Append(Completing(MoveXTo(stone.transform(), 2.0f, 0.5f), [&] { log.push_back("x"); }));
  sequence->Append(Completing(MoveYTo(stone.transform(), 3.0f, 0.5f), [&] { log.push_back("y"); }));
  sequence->OnComplete([&] { log.push_back("sequence"); });

  // Time is 0.25 s, half way through the x move; y starts only at 0.5 s, so it must still be
  // untouched.
  engine.Frame(0.25);
  EXPECT_GT(stone.transform().position().x, 0.0f);
  EXPECT_EQ(stone.transform().position().y, 0.0f);
  // At 0.75 s this one frame finishes x and carries the left-over 0.25 s into y.
  engine.Frame(0.5);
  EXPECT_EQ(stone.transform().position().x, 2.0f);
  EXPECT_GT(stone.transform().position().y, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"x"}));
  engine.Frame(0.5);
  EXPECT_EQ(stone.transform().position(), (Vector3{2, 3, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"x", "y", "sequence"}));
}

TEST_F(SequenceTest, TheSecondMoveStartsFromTheFirstsEndValue) {
  auto sequence = MakeSequence();
  sequence->Append(MoveTo(stone.transform(), {10, 0, 0}, 0.5f));
  TweenPtr back = MoveTo(stone.transform(), {0, 0, 0}, 0.5f);
  back->SetEase(Ease::Linear);
  sequence->Append(back);
  engine.Frame(0.75);
  // The frame jumps over the 0.5 s boundary, so the first move must write its end value before the
  // second reads its start. Linear from 10 to 0, 0.25 s of 0.5 s gives 5; a start read at creation
  // would have given 0.
  EXPECT_FLOAT_EQ(stone.transform().position().x, 5.0f);
  Step(60);
  EXPECT_EQ(stone.transform().position().x, 0.0f);
}

TEST_F(SequenceTest, JoinPlaysWithTheLastAppendedTween) {
  auto sequence = MakeSequence();
  sequence->Append(MoveXTo(stone.transform(), 1.0f, 0.5f));
  sequence->Join(MoveXTo(other.transform(), 1.0f, 0.5f));
  sequence->Append(ScaleTo(stone.transform(), {0, 0, 0}, 0.5f));
  // The joined move shares the first half second, so the total is 0.5 + 0.5, not 1.5.
  EXPECT_DOUBLE_EQ(sequence->TotalDuration(), 1.0);

  engine.Frame(0.25);
  EXPECT_EQ(stone.transform().position().x, other.transform().position().x);
  EXPECT_GT(other.transform().position().x, 0.0f);
  engine.Frame(0.25);
  EXPECT_EQ(other.transform().position().x, 1.0f);
  EXPECT_EQ(stone.transform().localScale(), Vector3::One());
  engine.Frame(0.5);
  EXPECT_EQ(stone.transform().localScale(), Vector3::Zero());
}

TEST_F(SequenceTest, IntervalsAndCallbacksRunAtTheirPlaceInTheSequence) {
  auto sequence = MakeSequence();
  sequence->AppendCallback([&] { log.push_back("begin"); });
  sequence->AppendInterval(0.5f);
  sequence->AppendCallback([&] { log.push_back("after interval"); });
  sequence->Append(Completing(MoveXTo(stone.transform(), 1.0f, 0.25f), [&] { log.push_back("moved"); }));
  sequence->AppendCallback([&] { log.push_back("end"); });
  sequence->OnComplete([&] { log.push_back("complete"); });
  EXPECT_TRUE(log.empty());

  engine.Frame(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  engine.Frame(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(stone.transform().position().x, 0.0f);
  // Time reaches 0.6 s, past the interval's end at 0.5 s but short of the move's end at 0.75 s.
  engine.Frame(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after interval"}));
  engine.Frame(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "after interval", "moved", "end", "complete"}));
  EXPECT_EQ(stone.transform().position().x, 1.0f);
}

TEST_F(SequenceTest, CallbacksAtExactFrameBoundariesRunInTheirFrame) {
  // Offsets that are not exact in binary: the callback must still run in
  // the frame whose time reaches it.
  auto sequence = MakeSequence();
  sequence->AppendInterval(0.7f);
  sequence->AppendCallback([&] { log.push_back("at 0.7"); });
  sequence->AppendInterval(0.3f);
  // The interval's float widened to double, so the frame ends exactly on the callback's offset;
  // the double 0.7 is slightly larger and would pass it.
  engine.Frame(static_cast<double>(0.7f));
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.7"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsPartsWithoutCompletion) {
  auto sequence = MakeSequence();
  sequence->Append(Completing(MoveXTo(stone.transform(), 1.0f, 0.5f), [&] { log.push_back("part"); }));
  sequence->AppendCallback([&] { log.push_back("callback"); });
  sequence->OnComplete([&] { log.push_back("sequence"); });
  engine.Frame(0.25);
  sequence->Kill();
  Step(60);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(stone.transform().position().x, 1.0f);
}

TEST_F(SequenceTest, KillCompletingRunsEveryPartAndTheSequencesCompletion) {
  auto sequence = MakeSequence();
  sequence->Append(Completing(MoveXTo(stone.transform(), 1.0f, 0.5f), [&] { log.push_back("part"); }));
  sequence->AppendCallback([&] { log.push_back("callback"); });
  sequence->Append(MoveYTo(stone.transform(), 2.0f, 0.5f));
  sequence->OnComplete([&] { log.push_back("sequence"); });
  // No frame has run yet, so this call itself must take both moves to their ends and run the
  // callback between them.
  sequence->Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"part", "callback", "sequence"}));
  EXPECT_EQ(stone.transform().position(), (Vector3{1, 2, 0}));
}

TEST_F(SequenceTest, KillAllFromACallbackInsideASequenceStopsTheRest) {
  auto sequence = MakeSequence();
  sequence->AppendCallback([&] {
    log.push_back("kill");
    KillAllTweens();
  });
  // Due at the same offset 0 as the callback that kills, so the sequence must notice its own kill
  // between two callbacks of one step.
  sequence->AppendCallback([&] { log.push_back("after"); });
  sequence->OnComplete([&] { log.push_back("sequence"); });
  Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
}  // namespace platform::testing
