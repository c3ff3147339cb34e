#include "platform/core/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/transform.h"

namespace platform::testing {
namespace {

class TweenTest : public EngineTest {
 protected:
  TweenTest() : stone(Create("stone")) {}
  Transform& at() { return stone.transform(); }
  GameObject& stone;
};

TEST_F(TweenTest, MovesLandExactlyOnTheirEndValues) {
  const std::vector<Vector3> ends = {{3, -2, 7}, {0.1f, 0.2f, 0.3f}, {12.3f, 4.5f, -0.7f}, {-1, 0, 1}};
  for (const Vector3& end : ends) {
    at().SetPosition({1.1f, 2.2f, 3.3f});
    MoveTo(at(), end, 0.37f);
    Step(30);
    EXPECT_EQ(at().position(), end);
  }
  MoveXTo(at(), 5.0f, 0.2f);
  MoveYTo(at(), -0.4f, 0.3f);
  Step(30);
  EXPECT_EQ(at().position(), (Vector3{5.0f, -0.4f, 1}));
}

TEST_F(TweenTest, LocalMoveWorksInTheParentsSpace) {
  GameObject& parent = Create("parent");
  parent.transform().SetPosition({100, 0, 0});
  at().SetParent(&parent.transform(), false);
  LocalMoveTo(at(), {0.1f, 1.0f, 0}, 0.25f);
  Step(20);
  EXPECT_EQ(at().localPosition(), (Vector3{0.1f, 1.0f, 0}));
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValueAndNeverAtCreation) {
  int completions = 0;
  Vector3 seenAtCompletion{};
  TweenPtr move = MoveTo(at(), {2, 0, 0}, 0.1f);
  move->OnComplete([&] {
    ++completions;
    seenAtCompletion = at().position();
  });
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(at().position(), (Vector3{0, 0, 0}));

  Step(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(seenAtCompletion, (Vector3{2, 0, 0}));
  EXPECT_TRUE(move->IsComplete());
  move->Kill(true);
  EXPECT_EQ(completions, 1);

  // Even a tween of no length completes in a frame, not inside its factory.
  bool instant = false;
  MoveTo(at(), {4, 0, 0}, 0.0f)->OnComplete([&] { instant = true; });
  EXPECT_FALSE(instant);
  Step();
  EXPECT_TRUE(instant);
  EXPECT_EQ(at().position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenFirstRuns) {
  TweenPtr move = MoveXTo(at(), 10.0f, 1.0f);
  move->SetEase(Ease::Linear);
  at().SetPosition({5, 0, 0});
  engine.Frame(0.5);
  EXPECT_FLOAT_EQ(at().position().x, 7.5f);
}

struct EaseCase {
  Ease ease;
  float at25;
  float at50;
};

TEST_F(TweenTest, EasingCurvesAndTheOutQuadDefault) {
  const float pi = std::numbers::pi_v<float>;
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.5f},
      {Ease::OutQuad, 0.4375f, 0.75f},
      {Ease::InOutSine, 0.5f - 0.5f * std::cos(pi * 0.25f), 0.5f},
      {Ease::InQuad, 0.0625f, 0.25f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.25f), c.at25);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.at50);
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
  }

  // Unset easing is out-quad: a quarter of the way in time is 43.75 % of the way.
  float value = 0;
  ValueTo([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(value, 43.75f);

  float sine = 0;
  ValueTo([&] { return sine; }, [&](float v) { sine = v; }, 1.0f, 1.0f)->SetEase(Ease::InOutSine);
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(sine, 0.5f - 0.5f * std::cos(pi * 0.25f));
}

// What a step eases with is kept with the tween: an ease set at the start
// or between steps is the one the next step uses, and a sequence passes its
// progress on to its parts uneased whatever ease it is given.
struct EaseChangeCase {
  const char* what;
  std::optional<Ease> atStart;
  std::optional<Ease> afterAQuarter;
  float atAQuarter;
  float atAHalf;
};

TEST_F(TweenTest, EachStepEasesWithTheEaseSetLast) {
  const EaseChangeCase cases[] = {
      {"linear from the start", Ease::Linear, std::nullopt, 25.0f, 50.0f},
      {"linear after a quarter", std::nullopt, Ease::Linear, 43.75f, 50.0f},
      {"out-quad again after a quarter", Ease::Linear, Ease::OutQuad, 25.0f, 75.0f},
      {"in-quad from the start", Ease::InQuad, std::nullopt, 6.25f, 25.0f},
  };
  for (const EaseChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    float value = 0;
    TweenPtr tween = ValueTo([&] { return value; }, [&](float v) { value = v; }, 100.0f, 1.0f);
    if (c.atStart) tween->SetEase(*c.atStart);
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(value, c.atAQuarter);
    if (c.afterAQuarter) tween->SetEase(*c.afterAQuarter);
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(value, c.atAHalf);
    tween->Kill();
  }

  float part = 0;
  auto sequence = MakeSequence();
  sequence->SetEase(Ease::OutQuad);
  TweenPtr linearPart = ValueTo([&] { return part; }, [&](float v) { part = v; }, 100.0f, 1.0f);
  linearPart->SetEase(Ease::Linear);
  sequence->Append(linearPart);
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(part, 25.0f);
}

// A step keeps how it steps the tween, and the pass steps a move of an
// object apart from other tweens; each setting made while either kind runs
// must count from its next step on.
TEST_F(TweenTest, SettingsMadeWhileATweenRunsCountFromItsNextStep) {
  struct Case {
    const char* what;
    std::function<void(Tween&)> change;
    // After a further frame of `seconds`: the value and how many times the
    // setter and the updates were called in that frame.
    double seconds;
    float value;
    int sets;
    int updates;
  };
  int updates = 0;
  const Case cases[] = {
      {"a delay holds it until the delay is over", [](Tween& t) { t.SetDelay(0.5f); }, 0.125, 43.75f, 0, 0},
      {"a delay then counts from the start", [](Tween& t) { t.SetDelay(0.5f); }, 0.5, 43.75f, 1, 0},
      {"updates are called", [&](Tween& t) { t.OnUpdate([&] { ++updates; }); }, 0.25, 75.0f, 1, 1},
      {"a kill sets nothing more", [](Tween& t) { t.Kill(); }, 0.25, 43.75f, 0, 0},
      {"a second loop starts again past the first one's end", [](Tween& t) { t.SetLoops(2); }, 1.0, 43.75f, 1, 0},
  };
  for (const bool move : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(move ? "a move" : "a value");
      float value = 0;
      int sets = 0;
      const auto set = [&](float v) {
        value = v;
        ++sets;
      };
      at().SetPosition({0, 0, 0});
      TweenPtr tween = move ? MoveTo(at(), {100, 0, 0}, 1.0f) : ValueTo([&] { return value; }, set, 100.0f, 1.0f);
      // A move shows only its place: setting it again where it is changes
      // nothing to count.
      const auto shown = [&] { return move ? at().position().x : value; };
      engine.Frame(0.25);
      ASSERT_FLOAT_EQ(shown(), 43.75f);
      c.change(*tween);
      sets = 0;
      updates = 0;
      engine.Frame(c.seconds);
      EXPECT_FLOAT_EQ(shown(), c.value);
      if (!move) {
        EXPECT_EQ(sets, c.sets);
      }
      EXPECT_EQ(updates, c.updates);
      KillAllTweens();
    }
  }

  // A sequence steps its parts itself, killed ones too.
  float part = 0;
  int partSets = 0;
  TweenPtr partTween = ValueTo([&] { return part; },
                               [&](float v) {
                                 part = v;
                                 ++partSets;
                               },
                               100.0f, 1.0f);
  auto sequence = MakeSequence();
  sequence->SetEase(Ease::Linear);
  sequence->Append(partTween);
  sequence->AppendInterval(1.0f);
  engine.Frame(0.25);
  ASSERT_FLOAT_EQ(part, 43.75f);
  partTween->Kill();
  partSets = 0;
  engine.Frame(0.25);
  EXPECT_EQ(partSets, 0);
  EXPECT_FLOAT_EQ(part, 43.75f);

  // Nor does a part once complete, when a sequence running back drives it
  // through its length again.
  float bounced = 0;
  int bouncedSets = 0;
  TweenPtr bouncedTween = ValueTo([&] { return bounced; },
                                  [&](float v) {
                                    bounced = v;
                                    ++bouncedSets;
                                  },
                                  100.0f, 0.25f);
  auto yoyo = MakeSequence();
  yoyo->Append(bouncedTween);
  yoyo->AppendInterval(0.5f);
  yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  engine.Frame(0.125);
  engine.Frame(0.5);
  ASSERT_TRUE(bouncedTween->IsComplete());
  ASSERT_EQ(bounced, 100.0f);
  bouncedSets = 0;
  engine.Frame(0.5);
  engine.Frame(0.325);
  EXPECT_TRUE(yoyo->IsActive());
  EXPECT_EQ(bouncedSets, 0);
  EXPECT_EQ(bounced, 100.0f);
}

struct RotateCase {
  float from;
  float to;
  float quarterWay;
};

TEST_F(TweenTest, RotateToTurnsTheShortestWayAndLandsOnTheAbsoluteAngle) {
  const RotateCase cases[] = {
      {350, 10, 355},   // through 360, +20
      {10, 350, 5},     // back through 0, -20
      {0, 180, 45},     // a half turn
      {90, -90, 135},   // a half turn either way: goes up
      {0, 720, 0},      // a whole number of turns: no motion
      {180, 0, 225},
      {-170, 170, -175},  // through -180, -20
  };
  for (const RotateCase& c : cases) {
    at().SetEulerAngles({0, c.from, 0});
    RotateTo(at(), {0, c.to, 0}, 1.0f)->SetEase(Ease::Linear);
    engine.Frame(0.25);
    EXPECT_FLOAT_EQ(at().eulerAngles().y, c.quarterWay) << c.from << " -> " << c.to;
    engine.Frame(0.75);
    EXPECT_EQ(at().eulerAngles(), (Vector3{0, c.to, 0})) << c.from << " -> " << c.to;
  }
}

TEST_F(TweenTest, ScaleToAndVector2ToLandExactly) {
  ScaleTo(at(), {0, 0, 0}, 0.3f);
  Vector2 anchored{0, -100};
  Vector2To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {0.5f, -70}, 0.5f);
  Step(40);
  EXPECT_EQ(at().localScale(), (Vector3{0, 0, 0}));
  EXPECT_EQ(anchored, (Vector2{0.5f, -70}));
}

TEST_F(TweenTest, ValueToCallsItsSetterEveryFrame) {
  std::vector<float> values;
  float current = 0;
  ValueTo([&] { return current; },
          [&](float v) {
            current = v;
            values.push_back(v);
          },
          1000.0f, 0.5f)
      ->SetEase(Ease::Linear);
  Step(40);
  ASSERT_GE(values.size(), 30u);
  EXPECT_LE(values.size(), 31u);
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_LT(values[values.size() / 2], 1000.0f);
  EXPECT_EQ(values.back(), 1000.0f);
}

TEST_F(TweenTest, OnUpdateRunsEveryFrameOfTheTween) {
  int updates = 0;
  std::int64_t completedIn = 0;
  MoveTo(at(), {1, 1, 1}, 0.1f)->OnUpdate([&] { ++updates; }).OnComplete([&] { completedIn = Time::frameCount(); });
  Step(20);
  EXPECT_GE(completedIn, 6);
  EXPECT_EQ(updates, completedIn);
}

TEST_F(TweenTest, DelayHoldsTheStartInGameTime) {
  TweenPtr move = MoveXTo(at(), 8.0f, 0.5f);
  move->SetDelay(1.0f);
  engine.Frame(0.9);
  EXPECT_EQ(at().position().x, 0.0f);
  engine.Frame(0.6);
  EXPECT_EQ(at().position().x, 8.0f);
}

TEST_F(TweenTest, AnEndlessYoyoBouncesBetweenStartAndEnd) {
  Vector2 anchored{0, -100};
  TweenPtr bob = Vector2To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, {0, -70}, 0.5f);
  bob->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(anchored.y, -85.0f);
  engine.Frame(0.25);
  EXPECT_EQ(anchored.y, -70.0f);
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(anchored.y, -85.0f);
  engine.Frame(0.25);
  EXPECT_EQ(anchored.y, -100.0f);
  engine.Frame(0.5);
  EXPECT_EQ(anchored.y, -70.0f);
  for (int i = 0; i < 600; ++i) {
    Step();
    ASSERT_GE(anchored.y, -100.0f);
    ASSERT_LE(anchored.y, -70.0f);
  }
  EXPECT_TRUE(bob->IsActive());
  EXPECT_TRUE(bob->IsEndless());
}

TEST_F(TweenTest, AFiniteYoyoWithAnEvenCountEndsAtItsStart) {
  bool done = false;
  MoveXTo(at(), 3.0f, 0.2f)->SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
  Step(20);
  EXPECT_FALSE(done);
  EXPECT_GT(at().position().x, 0.0f);
  Step(10);
  EXPECT_TRUE(done);
  EXPECT_EQ(at().position().x, 0.0f);

  at().SetPosition({0, 0, 0});
  MoveXTo(at(), 3.0f, 0.2f)->SetLoops(3, LoopType::Restart);
  Step(10);
  EXPECT_NE(at().position().x, 3.0f);
  Step(30);
  EXPECT_EQ(at().position().x, 3.0f);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndCallsNothing) {
  bool completed = false;
  int updates = 0;
  TweenPtr move = MoveXTo(at(), 10.0f, 1.0f);
  move->OnComplete([&] { completed = true; }).OnUpdate([&] { ++updates; });
  Step(10);
  const float stoppedAt = at().position().x;
  const int updatesBefore = updates;
  move->Kill();
  Step(100);
  EXPECT_FALSE(completed);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(at().position().x, stoppedAt);
  EXPECT_FALSE(move->IsActive());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEndAndRunsTheCompletionOnce) {
  int completions = 0;
  TweenPtr move = MoveXTo(at(), 10.0f, 1.0f);
  move->OnComplete([&] { ++completions; });
  move->Kill(true);
  EXPECT_EQ(at().position().x, 10.0f);
  EXPECT_EQ(completions, 1);
  Step(100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillAllKillsEveryTweenWithoutCompleting) {
  int completions = 0;
  for (int i = 0; i < 3; ++i) MoveXTo(at(), 10.0f, 0.5f)->OnComplete([&] { ++completions; });
  Step(5);
  KillAllTweens();
  Step(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllFromInsideACompletionIsSafe) {
  GameObject& other = Create("other");
  MoveXTo(at(), 1.0f, 0.1f)->OnComplete([&] {
    log.push_back("first");
    KillAllTweens();
    MoveXTo(other.transform(), 2.0f, 0.1f)->OnComplete([&] { log.push_back("started after the kill"); });
  });
  MoveXTo(at(), 1.0f, 0.1f)->OnComplete([&] { log.push_back("killed"); });
  MoveXTo(other.transform(), 9.0f, 1.0f)->OnComplete([&] { log.push_back("killed"); });
  Step(60);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "started after the kill"}));
  EXPECT_EQ(other.transform().position().x, 2.0f);
}

TEST_F(TweenTest, ACompletionMayKillAnotherTweenDueInTheSameFrame) {
  GameObject& other = Create("other");
  // Started first, so it is advanced first in the frame both end in.
  TweenPtr victim;
  MoveXTo(at(), 1.0f, 0.1f)->OnComplete([&] {
    log.push_back("killer");
    victim->Kill();
  });
  victim = MoveXTo(other.transform(), 5.0f, 0.1f);
  victim->OnComplete([&] { log.push_back("victim"); });
  Step(30);
  EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
  EXPECT_FALSE(victim->IsActive());
  EXPECT_LT(other.transform().position().x, 5.0f);
  EXPECT_EQ(at().position().x, 1.0f);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnUpdate) {
  bool completed = false;
  TweenPtr move = MoveXTo(at(), 1.0f, 0.5f);
  int updates = 0;
  move->OnUpdate([&] {
        if (++updates == 3) move->Kill();
      })
      .OnComplete([&] { completed = true; });
  Step(60);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, AnEndedTweenIsLetGoOfByTheEndOfTheFrameHoweverItEnded) {
  GameObject& other = Create("other");
  // Killed between frames, completed, and killed from another tween's
  // update after its own step in the same frame: the engine holds none of
  // them once that frame is over, and keeps the one still running.
  std::weak_ptr<Tween> killedBetweenFrames = MoveXTo(at(), 1.0f, 1.0f);
  std::weak_ptr<Tween> completes = MoveYTo(at(), 1.0f, 0.05f);
  std::weak_ptr<Tween> killedLater = ScaleTo(at(), {2, 2, 2}, 1.0f);
  std::weak_ptr<Tween> running = MoveTo(other.transform(), {3, 3, 3}, 1.0f);
  bool killNow = false;
  running.lock()->OnUpdate([&] {
    if (killNow) killedLater.lock()->Kill();
  });
  Step();
  killedBetweenFrames.lock()->Kill();
  Step();
  EXPECT_TRUE(killedBetweenFrames.expired());
  Step(3);
  EXPECT_TRUE(completes.expired());
  ASSERT_FALSE(killedLater.expired());
  killNow = true;
  Step();
  EXPECT_TRUE(killedLater.expired());
  EXPECT_FALSE(running.expired());
  EXPECT_EQ(engine.tweens().ActiveCount(), 1);

  // Nor one listed again after it ended and was let go of, in a frame where
  // no other tween ends.
  killNow = false;
  TweenPtr relisted = MoveXTo(other.transform(), 2.0f, 1.0f);
  relisted->Kill();
  Step();
  StartTween(relisted);
  std::weak_ptr<Tween> relistedEnded = std::exchange(relisted, nullptr);
  Step();
  EXPECT_TRUE(relistedEnded.expired());
  EXPECT_FALSE(running.expired());
}

TEST_F(TweenTest, LoopsCountPassesFromTheFirstOneOn) {
  // Three restarting passes of 0.3 s, linear: 0.15 s into each pass is half
  // way whichever pass it is, and the last frame lands on the end.
  std::vector<float> seen;
  ValueTo([] { return 0.0f; }, [&](float v) { seen.push_back(v); }, 10.0f, 0.3f)
      ->SetEase(Ease::Linear)
      .SetLoops(3);
  Step(60);
  ASSERT_EQ(seen.size(), 54u);
  EXPECT_NEAR(seen[8], 5.0f, 1e-3f);
  EXPECT_NEAR(seen[26], 5.0f, 1e-3f);
  EXPECT_NEAR(seen[44], 5.0f, 1e-3f);
  EXPECT_EQ(seen.back(), 10.0f);
}

TEST_F(TweenTest, TweensEndingInOneFrameCompleteInTheOrderTheyStarted) {
  // Their lengths differ, but one long frame ends them all: they complete in
  // the order they were started, not by length. One started by a completion
  // waits for the next frame, one killed by a completion never completes.
  GameObject& other = Create("other");
  TweenPtr late;
  TweenPtr killed;
  MoveXTo(at(), 1.0f, 0.3f)->OnComplete([&] {
    log.push_back("long");
    late = Completing(MoveYTo(other.transform(), 2.0f, 0.0f), [&] { log.push_back("late"); });
  });
  MoveYTo(at(), 1.0f, 0.1f)->OnComplete([&] {
    log.push_back("short");
    killed->Kill();
  });
  ScaleTo(at(), {2, 2, 2}, 0.2f)->OnComplete([&] { log.push_back("middle"); });
  killed = Completing(MoveXTo(other.transform(), 5.0f, 0.05f), [&] { log.push_back("killed"); });
  engine.Frame(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"long", "short", "middle"}));
  EXPECT_EQ(other.transform().position(), (Vector3{0, 0, 0}));
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->IsActive());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"long", "short", "middle", "late"}));
  EXPECT_EQ(other.transform().position(), (Vector3{0, 2, 0}));
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

// Listed last, a tween steps after every other from the next pass on, as
// one detached and added again does: whether it stood first, in the
// middle, last or not at all, and when it is listed last from a completion
// within a pass, whose remaining steps still take it where it stood.
TEST_F(TweenTest, ATweenListedLastStepsAsOneDetachedAndAddedAgain) {
  struct Case {
    const char* what;
    std::size_t moved;
    bool detachedBefore;
    bool fromCompletion;
  };
  const std::vector<Case> cases = {
      {"the first", 0, false, false},
      {"the middle one", 1, false, false},
      {"the last", 2, false, false},
      {"one not listed", 1, true, false},
      {"the first, from a completion", 0, false, true},
      {"the last, from a completion", 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto play = [&](bool listLast) {
      log.clear();
      const auto logging = [this](std::string name) {
        return [this, name](float) { log.push_back(name); };
      };
      // The tween whose completion lists one last steps before them all.
      const TweenPtr ending = ValueTo([] { return 0.0f; }, logging("ending"), 1.0f, 0.02f);
      std::vector<TweenPtr> tweens;
      for (const char* name : {"a", "b", "c"}) tweens.push_back(ValueTo([] { return 0.0f; }, logging(name), 1.0f, 1.0f));
      TweenManager& manager = engine.tweens();
      const TweenPtr moved = tweens[c.moved];
      if (c.detachedBefore) manager.Detach(moved.get());
      const auto relist = [&manager, moved, this, listLast] {
        const double now = engine.clock().time();
        if (listLast) {
          manager.ListLast(moved, now);
        } else {
          manager.Detach(moved.get());
          manager.Add(moved, now);
        }
      };
      if (c.fromCompletion) {
        ending->OnComplete(relist);
      } else {
        relist();
      }
      for (int frame = 0; frame < 4; ++frame) {
        Step();
        log.push_back("|");
      }
      KillAllTweens();
      return log;
    };
    const std::vector<std::string> listedLast = play(true);
    EXPECT_EQ(listedLast, play(false));
  }
}

TEST_F(TweenTest, TheNextEndTimeFollowsStartsEndsKillsAndLaterSettings) {
  const auto next = [&] { return engine.tweens().NextEndTime(); };
  EXPECT_FALSE(next());
  GameObject& other = Create("other");
  TweenPtr first = MoveXTo(at(), 1.0f, 1.0f);
  TweenPtr delayed = MoveYTo(other.transform(), 1.0f, 0.5f);
  EXPECT_EQ(next(), 0.5);
  // A delay set after the start counts from then on: first its start.
  delayed->SetDelay(0.25f);
  EXPECT_EQ(next(), 0.25);
  engine.Frame(0.375);
  EXPECT_EQ(next(), 0.75);
  delayed->Kill();
  EXPECT_EQ(next(), 1.0);
  // An endless tween has no end to wait for; more loops move the end.
  ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, 0.125f)->SetLoops(-1, LoopType::Yoyo);
  EXPECT_EQ(next(), 1.0);
  first->SetLoops(3);
  EXPECT_EQ(next(), 3.0);
  engine.Frame(0.125);
  EXPECT_EQ(next(), 3.0);
  first->Kill(true);
  EXPECT_FALSE(next());
  // One started later counts from its own start.
  MoveXTo(at(), 2.0f, 0.25f);
  EXPECT_EQ(next(), 0.75);
  engine.Frame(0.125);
  EXPECT_EQ(next(), 0.75);
  engine.Frame(0.125);
  EXPECT_FALSE(next());
}

TEST_F(TweenTest, LoopsKeepTheirDirectionOverManyPasses) {
  // Linear passes of 1/1024 s probed a quarter into a pass: a Yoyo runs
  // back on every odd pass, a Restart never does, however many passes went
  // before (a million and more by the fourth probe).
  constexpr float kPass = 1.0f / 1024;
  float yoyo = -1;
  float restart = -1;
  ValueTo([] { return 0.0f; }, [&](float v) { yoyo = v; }, 1.0f, kPass)
      ->SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
  ValueTo([] { return 0.0f; }, [&](float v) { restart = v; }, 1.0f, kPass)
      ->SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
  const struct {
    double frame;
    float yoyo;
  } probes[] = {{kPass / 4, 0.25f}, {kPass, 0.75f}, {kPass, 0.25f}, {1000.0, 0.25f}, {kPass, 0.75f}};
  for (const auto& probe : probes) {
    engine.Frame(probe.frame);
    EXPECT_EQ(yoyo, probe.yoyo) << "at " << engine.clock().time();
    EXPECT_EQ(restart, 0.25f) << "at " << engine.clock().time();
  }
}

TEST_F(TweenTest, SeveralTweensDriveOneObjectAtOnce) {
  MoveXTo(at(), 4.0f, 0.2f);
  MoveYTo(at(), 6.0f, 0.4f);
  ScaleTo(at(), {2, 2, 2}, 0.3f);
  Step(30);
  EXPECT_EQ(at().position(), (Vector3{4, 6, 0}));
  EXPECT_EQ(at().localScale(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace platform::testing
