/*
 * Checks the screen rectangles worked out for UI elements and the canvas factor they are scaled
 * by. Each test places elements through the fixture and compares the computed lower-left corner
 * and size with values worked out by hand. Screen y grows upwards, and at 1920x1080 the factor is
 * 1.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/ui_scene.h"

namespace platform {
namespace {

using testing::UiSceneTest;

void ExpectRect(const UiRect& actual, Vector2 min, Vector2 size) {
  EXPECT_FLOAT_EQ(actual.min.x, min.x);
  EXPECT_FLOAT_EQ(actual.min.y, min.y);
  EXPECT_FLOAT_EQ(actual.size.x, size.x);
  EXPECT_FLOAT_EQ(actual.size.y, size.y);
}

// A match of 0 follows the width and 1 the height. At 3840x540 the ratios are 2 and 0.5, whose
// logarithms cancel at a match of 0.5 and give 1; a plain average would give 1.25.
TEST_F(UiSceneTest, CanvasScaleBlendsWidthAndHeightInLogSpace) {
  struct Case {
    int width;
    int height;
    float match;
    float factor;
  };
  const std::vector<Case> cases = {
      {1920, 1080, 0.5f, 1.0f}, {960, 540, 0.5f, 0.5f},  {3840, 2160, 0.5f, 2.0f},
      {3840, 540, 0.5f, 1.0f},  {3840, 540, 0.0f, 2.0f}, {3840, 540, 1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    engine.SetScreenSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5f) << c.width << "x" << c.height << " match " << c.match;
  }
}

TEST_F(UiSceneTest, PointAnchoredElementSitsAtItsPivotOffsetFromTheAnchor) {
  GameObject& centred = Element("centred", nullptr, {100.0f, -50.0f}, {200.0f, 80.0f});
  // The centre is (960 + 100, 540 - 50) = (1060, 490); taking off half the size, (100, 40), gives
  // the corner.
  ExpectRect(ScreenRectOf(*centred.GetComponent<RectTransform>()), {960.0f, 450.0f}, {200.0f, 80.0f});

  // Anchored to the top-left corner with its pivot there too.
  GameObject& corner = Element("corner", nullptr, {10.0f, -20.0f}, {50.0f, 30.0f});
  auto& rect = *corner.GetComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
  // The anchor is at (0, 1080), so the pivot lies at (10, 1060). The pivot is the element's top
  // edge, hence a lower edge at 1060 - 30 = 1030.
  ExpectRect(ScreenRectOf(rect), {10.0f, 1030.0f}, {50.0f, 30.0f});
}

TEST_F(UiSceneTest, StretchedElementSpansItsAnchorsPlusSizeDelta) {
  GameObject& panel = Element("panel", nullptr, {}, {-100.0f, -60.0f});
  auto& rect = *panel.GetComponent<RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // With the anchors at opposite corners sizeDelta is added to the parent's size: 1920 - 100 =
  // 1820 and 1080 - 60 = 1020, centred.
  ExpectRect(ScreenRectOf(rect), {50.0f, 30.0f}, {1820.0f, 1020.0f});
}

TEST_F(UiSceneTest, ScaleAccumulatesAboutEachPivotAndTheCanvasFactor) {
  engine.SetScreenSize(960, 540);  // factor 0.5
  GameObject& panel = Element("panel", nullptr, {200.0f, 0.0f}, {400.0f, 400.0f});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  GameObject& child = Element("child", &panel, {100.0f, 100.0f}, {40.0f, 20.0f});

  const UiRect panelRect = ScreenRectOf(*panel.GetComponent<RectTransform>());
  ExpectRect(panelRect, {530.0f, 220.0f}, {100.0f, 100.0f});
  EXPECT_FLOAT_EQ(panelRect.scale.x, 0.25f);

  // Centre: screen centre (480, 270) + 200 * 0.5 (canvas) + 100 * 0.25
  // (canvas and panel) = (605, 295).
  const UiRect childRect = ScreenRectOf(*child.GetComponent<RectTransform>());
  ExpectRect(childRect, {600.0f, 292.5f}, {10.0f, 5.0f});
}

TEST_F(UiSceneTest, GroupingObjectWithoutRectPassesItsParentsRectAndScales) {
  GameObject& group = scene().CreateObject("group", canvasObject);
  group.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  GameObject& child = Element("child", &group, {10.0f, 0.0f}, {10.0f, 10.0f});
  // The group's scale doubles both offset and size: the centre is 960 + 10 * 2 = 980 and the width
  // 20, so the left edge is at 970.
  ExpectRect(ScreenRectOf(*child.GetComponent<RectTransform>()), {970.0f, 530.0f}, {20.0f, 20.0f});
}

}  // namespace
}  // namespace platform
