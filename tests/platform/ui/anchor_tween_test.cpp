/*
 * Drives anchor position tweens frame by frame through the fixture's runner and checks the
 * position after the steps. One test follows a single run to its target, the other an endless yoyo
 * until it is killed.
 */
#include "platform/ui/ui_tween.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_scene.h"

namespace platform {
namespace {

using testing::UiSceneTest;

TEST_F(UiSceneTest, AnchorPosToStartsOnItsFirstFrameAndEndsExactlyOnItsTarget) {
  auto& rect = *Element("button", nullptr, {0.0f, -100.0f}, {80.0f, 80.0f}).GetComponent<RectTransform>();
  const Vector2 end{0.3f, -70.1f};
  bool completed = false;
  AnchorPosTo(rect, end, 0.7f)->OnComplete([&] { completed = true; });
  EXPECT_EQ(rect.anchoredPosition, (Vector2{0.0f, -100.0f}));

  // The start is read when the tween first runs, not when it is made.
  rect.anchoredPosition = {0.0f, -200.0f};
  runner.Step();
  EXPECT_GT(rect.anchoredPosition.y, -200.0f);
  EXPECT_LT(rect.anchoredPosition.y, -70.1f);

  // One second is more than the 0.7 the tween lasts, so it must stop on the target itself, without
  // overshoot or rounding error.
  runner.Advance(1.0);
  EXPECT_EQ(rect.anchoredPosition, end);
  EXPECT_TRUE(completed);
}

TEST_F(UiSceneTest, EndlessYoyoBobsBetweenItsEndsUntilKilled) {
  auto& rect = *Element("button", nullptr, {0.0f, -100.0f}, {80.0f, 80.0f}).GetComponent<RectTransform>();
  TweenPtr bob = AnchorPosTo(rect, {0.0f, -70.0f}, 0.5f);
  // A loop count of -1 never runs out, so the tween is still active after 200 frames.
  bob->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  for (int frame = 0; frame < 200; ++frame) {
    runner.Step();
    ASSERT_GE(rect.anchoredPosition.y, -100.0f);
    ASSERT_LE(rect.anchoredPosition.y, -70.0f);
  }
  EXPECT_TRUE(bob->IsActive());
  bob->Kill();
  // Taken after Kill, so the ten steps that follow must not move the rect at all.
  const Vector2 frozen = rect.anchoredPosition;
  runner.Step(10);
  EXPECT_EQ(rect.anchoredPosition, frozen);
}

}  // namespace
}  // namespace platform
