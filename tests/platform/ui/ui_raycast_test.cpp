/*
 * Checks which control a touch at a screen point reaches. UiRaycast returns the control that would
 * be pressed, or null, and ClickAt also presses it and tells whether there was one. Elements are
 * stacked by creation order, parentage and canvas order, and the one on top decides: it takes the
 * touch, passes it to the control it belongs to, or blocks it. Buttons made by the fixture log
 * their names, so the log shows who was pressed and in what order.
 */
#include "platform/ui/ui_raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_scene.h"

namespace platform {
namespace {

using testing::UiSceneTest;

constexpr Vector2 kCentre{960.0f, 540.0f};

class UiRaycastTest : public UiSceneTest {
 protected:
  // A button that logs its name when clicked.
  Button& LoggingButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    Button& button = Element(name, parent, centre, size).AddComponent<Button>();
    // The name is copied into the listener, since the parameter is a reference that may be gone by
    // the time of a click.
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<std::string> clicks;
};

TEST_F(UiRaycastTest, LaterSiblingIsOnTopAndTheOneBelowShowsAroundIt) {
  LoggingButton("below", nullptr, {}, {200.0f, 200.0f});
  LoggingButton("above", nullptr, {}, {100.0f, 100.0f});

  // The upper button reaches 50 pixels from the centre and the lower one 100, so offsets of 0, 80
  // and 150 meet the upper, the lower and neither.
  EXPECT_TRUE(ClickAt(kCentre));
  EXPECT_TRUE(ClickAt(kCentre + Vector2{80.0f, 0.0f}));
  EXPECT_FALSE(ClickAt(kCentre + Vector2{150.0f, 0.0f}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(UiRaycastTest, ChildrenAreAboveTheirParentAndALaterPanelAboveThem) {
  GameObject& menu = Element("menu", nullptr, {}, {400.0f, 400.0f});
  LoggingButton("menuButton", &menu, {}, {100.0f, 100.0f});
  GameObject& popup = Element("popup", nullptr, {}, {300.0f, 300.0f});
  popup.AddComponent<Image>();

  // The popup's background covers the menu's button.
  EXPECT_EQ(UiRaycast(kCentre), nullptr);
  popup.GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(ClickAt(kCentre));
  EXPECT_EQ(clicks, (std::vector<std::string>{"menuButton"}));
}

TEST_F(UiRaycastTest, PanelsAtScaleZeroOrInactiveHideTheirWholeSubtree) {
  Button& below = LoggingButton("below", nullptr, {}, {300.0f, 300.0f});
  GameObject& panel = Element("panel", nullptr, {}, {300.0f, 300.0f});
  panel.AddComponent<Image>();
  GameObject& inner = Element("inner", &panel, {}, {200.0f, 200.0f});
  LoggingButton("onPanel", &inner, {}, {100.0f, 100.0f});

  struct Case {
    const char* what;
    GameObject* object;
    Vector3 scale;
    bool active;
    // The control expected at the centre; null means the touch is caught by something that is no
    // control, or meets nothing.
    const Selectable* hit;
  };
  const std::vector<Case> cases = {
      {"panel at scale 0", &panel, Vector3::Zero(), true, &below},
      {"panel flat on x", &panel, {0.0f, 1.0f, 1.0f}, true, &below},
      {"parent of the button at scale 0", &inner, Vector3::Zero(), true, nullptr},  // the panel's image catches it
      {"panel inactive", &panel, Vector3::One(), false, &below},
      {"panel shown", &panel, Vector3::One(), true, inner.transform().GetChild(0).gameObject().GetComponent<Button>()},
  };
  // Each case changes one object and then restores its scale and active flag, so the cases do not
  // depend on their order. One zero axis is enough to hide a panel, as the case flat on x shows.
  for (const Case& c : cases) {
    c.object->transform().SetLocalScale(c.scale);
    c.object->SetActive(c.active);
    EXPECT_EQ(UiRaycast(kCentre), c.hit) << c.what;
    c.object->transform().SetLocalScale(Vector3::One());
    c.object->SetActive(true);
  }
}

TEST_F(UiRaycastTest, HalfScaledPanelIsHitOnlyInsideItsScaledRect) {
  GameObject& panel = Element("panel", nullptr, {}, {400.0f, 400.0f});
  LoggingButton("wide", &panel, {}, {400.0f, 400.0f});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});

  // The panel's scale halves the button's 400 pixels to 200, so its right edge is 100 from the
  // centre. Unscaled, both points would hit.
  EXPECT_TRUE(ClickAt(kCentre + Vector2{99.0f, 0.0f}));
  EXPECT_FALSE(ClickAt(kCentre + Vector2{101.0f, 0.0f}));
}

// Image and text lie above the button as its children and catch the touch first; the answer must
// still be the button they sit on. The second point, 90 pixels out, is past the icon's edge at 20
// but within the label's at 100.
TEST_F(UiRaycastTest, LabelAndIconRouteTheTouchToTheirControl) {
  Button& button = LoggingButton("button", nullptr, {}, {200.0f, 60.0f});
  GameObject& icon = Element("icon", &button.gameObject(), {}, {40.0f, 40.0f});
  icon.AddComponent<Image>();
  Text& label = Element("label", &button.gameObject(), {}, {200.0f, 60.0f}).AddComponent<Text>();
  label.raycastTarget = true;

  EXPECT_EQ(UiRaycast(kCentre), &button);
  EXPECT_EQ(UiRaycast(kCentre + Vector2{90.0f, 0.0f}), &button);
}

// Turning interactable off keeps the button as an obstacle, whereas disabling the component lets
// the touch through to the button below.
TEST_F(UiRaycastTest, ControlOnTopThatCannotBePressedSwallowsTheTouch) {
  LoggingButton("below", nullptr, {}, {200.0f, 200.0f});
  Button& greyed = LoggingButton("greyed", nullptr, {}, {200.0f, 200.0f});
  greyed.interactable = false;

  EXPECT_EQ(UiRaycast(kCentre), nullptr);
  EXPECT_FALSE(ClickAt(kCentre));

  // A disabled control component catches nothing of itself.
  greyed.enabled = false;
  EXPECT_TRUE(ClickAt(kCentre));
  EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
}

TEST_F(UiRaycastTest, ToggleAndInputFieldAreHitAndPressed) {
  Toggle& toggle = Element("toggle", nullptr, {-200.0f, 0.0f}, {50.0f, 50.0f}).AddComponent<Toggle>();
  InputField& field = Element("field", nullptr, {200.0f, 0.0f}, {300.0f, 50.0f}).AddComponent<InputField>();

  EXPECT_TRUE(ClickAt(kCentre + Vector2{-200.0f, 0.0f}));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(ClickAt(kCentre + Vector2{200.0f, 0.0f}));
  EXPECT_TRUE(field.isFocused());
}

TEST_F(UiRaycastTest, HigherSortingOrderCanvasIsOnTopWhateverTheSceneOrder) {
  GameObject& overlayObject = scene().CreateObject("Overlay");
  overlayObject.AddComponent<Canvas>();
  LoggingButton("overlay", &overlayObject, {}, {100.0f, 100.0f});
  LoggingButton("base", nullptr, {}, {100.0f, 100.0f});

  ClickAt(kCentre);  // equal orders: the later canvas is on top
  // Raising the first canvas above the other reverses the result although the scene order is
  // unchanged.
  canvas->sortingOrder = 1;
  ClickAt(kCentre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"overlay", "base"}));
}

TEST_F(UiRaycastTest, ElementsOutsideEveryCanvasAreNeitherShownNorHit) {
  GameObject& loose = scene().CreateObject("loose");
  loose.AddComponent<RectTransform>();
  loose.AddComponent<Button>();

  EXPECT_EQ(UiRaycast(kCentre), nullptr);
  // The scene does hold the fixture's canvas, but that canvas has no elements and the loose object
  // is not under it, so the draw order is empty.
  EXPECT_TRUE(UiDrawOrder(scene()).empty());
}

}  // namespace
}  // namespace platform
