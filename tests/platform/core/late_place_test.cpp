#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/tween.h"

namespace platform::testing {
namespace {

// A move's steps work its place out only when it is read. Each stone here
// has an eager twin: the same move as a value tween, whose every step sets
// the place through the twin's setter. Whatever is read of the stone, and
// whenever, must be what the twin shows then, bit for bit.
// Who watches a stone's change flag, and how: a flag lowered by one who
// reads the place first lets the steps rest unannounced.
enum class Flag { LoweredBlind, LoweredAfterReading, None };

class LatePlaceTest : public EngineTest {
 protected:
  // A moving root with a child, and the same for its twin.
  struct Side {
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* holder = nullptr;
    std::vector<TweenPtr> moves;
    std::uint8_t flag = 0;
    std::uint64_t countSeen = 0;
  };

  void Make(Side& side, const std::string& name, const Vector3& start, Flag flag) {
    side = Side{};
    side.root = &Create(name);
    side.root->transform().SetPosition(start);
    side.child = &Create(name + " child", side.root);
    side.child->transform().SetLocalPosition({0.5f, 0.25f, -1.0f});
    side.holder = &Create(name + " holder");
    side.holder->transform().SetPosition({3.0f, -1.5f, 0.25f});
    side.holder->transform().SetLocalScale({2.0f, 0.5f, 1.0f});
    if (flag != Flag::None) side.root->transform().RaiseOnChange(&side.flag, flag == Flag::LoweredAfterReading);
    side.countSeen = side.root->transform().changeCount();
  }

  static TweenPtr EagerMove(Transform& target, const Vector3& end, float seconds) {
    return Vector3To([&target] { return target.position(); }, [&target](Vector3 v) { target.SetPosition(v); }, end,
                     seconds);
  }

  void StartMoves(const Vector3& end, float seconds, bool killFirst) {
    if (killFirst) KillMoves(false);
    lazy.moves.push_back(MoveTo(lazy.root->transform(), end, seconds));
    eager.moves.push_back(EagerMove(eager.root->transform(), end, seconds));
  }

  void KillMoves(bool complete) {
    for (Side* side : {&lazy, &eager}) {
      for (const TweenPtr& move : side->moves) move->Kill(complete);
      side->moves.clear();
    }
  }

  // Both read alike, and their counts moved alike since the last look.
  void ExpectAlike(const std::string& when) {
    SCOPED_TRACE(when);
    for (const auto& [got, want] :
         {std::pair{lazy.root->transform().position(), eager.root->transform().position()},
          std::pair{lazy.root->transform().localPosition(), eager.root->transform().localPosition()},
          std::pair{lazy.child->transform().position(), eager.child->transform().position()}}) {
      EXPECT_TRUE(SameBits(got, want)) << got.x << " " << got.y << " " << got.z << " against " << want.x << " "
                                       << want.y << " " << want.z;
    }
    const std::uint64_t lazyCount = lazy.root->transform().changeCount();
    const std::uint64_t eagerCount = eager.root->transform().changeCount();
    EXPECT_EQ(lazyCount != lazy.countSeen, eagerCount != eager.countSeen);
    lazy.countSeen = lazyCount;
    eager.countSeen = eagerCount;
  }

  Side lazy;
  Side eager;
  GameObject& elsewhere = Create("elsewhere");
};

enum class Do {
  ReadPosition,
  ReadLocalPosition,
  ReadCount,
  ReadChild,
  Write,
  Kill,
  KillCompleting,
  Move,          // kills the running moves first, as a stone's next move does
  MoveAlongside, // a second move on the same stone, none killed
  MoveElsewhere, // a move of another object, which may take the memory of a move let go
  Parent,        // under the holder, keeping the world place
  Unparent,
  Scale,
  WatchBlind,    // a flag given mid-move, lowered blind from then on
};

struct Action {
  int frame;
  Do what;
  Vector3 value{};
  float seconds = 0.3f;
};

struct LatePlaceCase {
  const char* name;
  Vector3 start;
  Vector3 end;
  std::vector<Action> actions;
};

class LatePlaceTableTest : public LatePlaceTest {
 protected:
  void Play(const LatePlaceCase& c, Flag flag) {
    constexpr const char* kFlags[] = {"a flag lowered blind", "a flag lowered after a read", "no flag"};
    SCOPED_TRACE(std::string(c.name) + ", " + kFlags[static_cast<int>(flag)]);
    Make(lazy, "lazy", c.start, flag);
    Make(eager, "eager", c.start, flag);
    watching = flag;
    StartMoves(c.end, 0.3f, false);
    for (int frame = 1; frame <= 40; ++frame) {
      Step();
      for (const Action& action : c.actions) {
        if (action.frame == frame) Take(action, "frame " + std::to_string(frame));
      }
      // A step that moved the twin since the flag was lowered raised it,
      // and the stone's steps must have raised it too.
      if (watching == Flag::None || (watching == Flag::LoweredAfterReading && frame % 4 != 0)) continue;
      if (eager.flag != 0) {
        EXPECT_NE(lazy.flag, 0) << "frame " << frame;
      }
      if (watching == Flag::LoweredAfterReading) ExpectAlike("read to lower the flag, frame " + std::to_string(frame));
      lazy.flag = 0;
      eager.flag = 0;
    }
    ExpectAlike("after every move ended");
    KillMoves(false);
  }

  void Take(const Action& action, const std::string& when) {
    switch (action.what) {
      case Do::ReadPosition:
        (void)lazy.root->transform().position();
        ExpectAlike(when);
        break;
      case Do::ReadLocalPosition:
        (void)lazy.root->transform().localPosition();
        ExpectAlike(when);
        break;
      case Do::ReadCount:
        (void)lazy.root->transform().changeCount();
        ExpectAlike(when);
        break;
      case Do::ReadChild:
        (void)lazy.child->transform().position();
        ExpectAlike(when);
        break;
      case Do::Write:
        lazy.root->transform().SetPosition(action.value);
        eager.root->transform().SetPosition(action.value);
        break;
      case Do::Kill:
      case Do::KillCompleting:
        KillMoves(action.what == Do::KillCompleting);
        break;
      case Do::Move:
      case Do::MoveAlongside:
        StartMoves(action.value, action.seconds, action.what == Do::Move);
        break;
      case Do::MoveElsewhere:
        MoveTo(elsewhere.transform(), action.value, action.seconds);
        break;
      case Do::Parent:
      case Do::Unparent:
        for (Side* side : {&lazy, &eager}) {
          side->root->transform().SetParent(action.what == Do::Parent ? &side->holder->transform() : nullptr);
        }
        break;
      case Do::Scale:
        lazy.root->transform().SetLocalScale(action.value);
        eager.root->transform().SetLocalScale(action.value);
        break;
      case Do::WatchBlind:
        for (Side* side : {&lazy, &eager}) side->root->transform().RaiseOnChange(&side->flag);
        watching = Flag::LoweredBlind;
        break;
    }
  }

  Flag watching = Flag::None;
};

TEST_F(LatePlaceTableTest, WhateverIsReadOfAMoveAndWheneverItIsWhatItsEagerTwinShows) {
  const Vector3 start{1.0f, 2.0f, 3.0f};
  const Vector3 end{-4.25f, 7.1f, 0.3f};
  const std::vector<LatePlaceCase> cases = {
      {"read only at the end", start, end, {}},
      {"read every few frames", start, end,
       {{2, Do::ReadPosition}, {5, Do::ReadLocalPosition}, {6, Do::ReadCount}, {11, Do::ReadChild}}},
      {"only the count read, twice in one frame", start, end, {{4, Do::ReadCount}, {4, Do::ReadCount}}},
      {"set while moving, then stepped over", start, end, {{3, Do::Write, {9.0f, 9.0f, 9.0f}}, {7, Do::ReadPosition}}},
      {"set and read in one frame", start, end, {{3, Do::Write, {9.0f, 9.0f, 9.0f}}, {3, Do::ReadPosition}}},
      {"set back to where it was read", start, end,
       {{2, Do::ReadPosition}, {5, Do::Write, start}, {5, Do::ReadCount}}},
      {"killed unread", start, end, {{6, Do::Kill}, {9, Do::ReadPosition}}},
      {"killed unread, and read once it was let go", start, end,
       {{6, Do::Kill}, {8, Do::MoveElsewhere, {5.0f, 5.0f, 5.0f}}, {12, Do::ReadPosition}}},
      {"killed completing", start, end, {{6, Do::KillCompleting}}},
      {"killed, then a move from where it stopped", start, end,
       {{6, Do::Move, {0.5f, 0.5f, 0.5f}, 0.2f}, {9, Do::ReadChild}}},
      {"a new move over a running one", start, end, {{4, Do::Move, {2.0f, -3.0f, 1.0f}, 0.45f}}},
      {"two moves at once, the later one winning", start, end,
       {{3, Do::MoveAlongside, {-2.0f, 0.0f, 5.0f}, 0.1f}, {5, Do::ReadPosition}, {9, Do::ReadCount}}},
      {"put under a parent mid-move, and taken out again", start, end,
       {{4, Do::Parent}, {8, Do::ReadChild}, {10, Do::Unparent}, {14, Do::ReadPosition}}},
      {"scaled mid-move", start, end, {{5, Do::Scale, {2.0f, 2.0f, 2.0f}}, {9, Do::ReadChild}}},
      {"a move to where it stands", start, start, {{3, Do::ReadCount}, {8, Do::ReadPosition}}},
      // A step from -0 sets +0, and the end sets -0 again.
      {"a move to where it stands, on a -0", {-0.0f, 2.0f, 3.0f}, {-0.0f, 2.0f, 3.0f},
       {{2, Do::ReadPosition}, {4, Do::ReadCount}}},
      {"the end read on the frame it is reached", start, end, {{18, Do::ReadPosition}, {19, Do::ReadCount}}},
      {"a flag given mid-move", start, end, {{5, Do::WatchBlind}, {12, Do::ReadPosition}}},
  };
  for (const Flag flag : {Flag::LoweredBlind, Flag::LoweredAfterReading, Flag::None}) {
    for (const LatePlaceCase& c : cases) Play(c, flag);
  }
}

// Within the frame's pass, a completion reads the stone as the steps so far
// left it: a move listed before the completing tween has stepped, one
// listed after has not.
TEST_F(LatePlaceTest, ACompletionWithinThePassReadsTheStepsTakenSoFar) {
  const Vector3 start{1.0f, 2.0f, 3.0f};
  const Vector3 end{-4.25f, 7.1f, 0.3f};
  Make(lazy, "lazy", start, Flag::None);
  Make(eager, "eager", start, Flag::None);
  int reads = 0;
  const auto readingAtFrame = [&](float seconds) {
    return Completing(ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, seconds), [&] {
      ++reads;
      ExpectAlike("read by a completion, " + std::to_string(reads));
    });
  };
  const auto killingAtFrame = [&](float seconds) {
    return Completing(ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, seconds), [&] { KillMoves(false); });
  };
  readingAtFrame(0.1f);
  StartMoves(end, 0.5f, false);
  readingAtFrame(0.1f);
  readingAtFrame(0.2f);
  killingAtFrame(0.3f);
  Step(20);
  readingAtFrame(0.01f);
  Step();
  EXPECT_EQ(reads, 4);
  ExpectAlike("after the moves were killed");
  // And a completion that sets the place: the step listed after it wins.
  StartMoves(end, 0.5f, true);
  Step(3);
  Completing(ValueTo([] { return 0.0f; }, [](float) {}, 1.0f, 0.01f), [&] {
    lazy.root->transform().SetPosition({5.0f, 5.0f, 5.0f});
    eager.root->transform().SetPosition({5.0f, 5.0f, 5.0f});
  });
  StartMoves(start, 0.5f, false);
  Step(2);
  ExpectAlike("after a set from a completion");
  KillMoves(false);
}

// The ray casts keep each box's corners until its flag says it moved: a
// moving stone read only by the casts is met where its steps took it.
TEST_F(LatePlaceTest, ACastMeetsAMovingBoxWhereItsEagerTwinIs) {
  Make(lazy, "lazy", {1.0f, 2.0f, 30.0f}, Flag::None);
  Make(eager, "eager", {1.0f, 2.0f, 30.0f}, Flag::None);
  for (Side* side : {&lazy, &eager}) side->root->collider = BoxCollider{{}, {0.5f, 0.75f, 1.0f}};
  const auto castAtTwin = [&](GameObject& on, GameObject& off) {
    off.SetActive(false);
    on.SetActive(true);
    const Vector3 at = eager.root->transform().position();
    return Physics::Raycast({{at.x, at.y, 0.0f}, {0.0f, 0.0f, 1.0f}});
  };
  StartMoves({-3.0f, 4.5f, 20.0f}, 0.4f, false);
  for (int frame = 1; frame <= 30; ++frame) {
    Step();
    if (frame % 3 != 0) continue;
    const std::optional<RaycastHit> twin = castAtTwin(*eager.root, *lazy.root);
    const std::optional<RaycastHit> stone = castAtTwin(*lazy.root, *eager.root);
    ASSERT_TRUE(twin && stone) << "frame " << frame;
    EXPECT_EQ(stone->object, lazy.root);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stone->distance), std::bit_cast<std::uint32_t>(twin->distance))
        << "frame " << frame;
    eager.root->SetActive(true);
  }
  KillMoves(false);
}

}  // namespace
}  // namespace platform::testing
