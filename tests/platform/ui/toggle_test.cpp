/*
 * Checks a toggle's own switching rules and those a group lays on its members: at most one is on,
 * and the last one stays on unless allowSwitchOff is set. The fixture's listeners write to a
 * shared log both the change and the group's state at that moment, which makes the order of
 * updates and notices visible. Tests clear the log after their setup so that it holds just the
 * step under test.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_scene.h"

namespace platform {
namespace {

using testing::UiSceneTest;

// Three toggles of one group, each logging "<name> on|off" and, at that
// moment, which members are on.
class ToggleGroupTest : public UiSceneTest {
 protected:
  ToggleGroupTest() {
    group = &scene().CreateObject("group", canvasObject).AddComponent<ToggleGroup>();
    for (const char* name : {"a", "b", "c"}) {
      GameObject& object = Element(name, nullptr, {}, {10.0f, 10.0f});
      Toggle& toggle = object.AddComponent<Toggle>();
      toggle.SetGroup(group);
      // The name is captured as a std::string because the log line is built with +, which cannot
      // join two plain character pointers.
      toggle.onValueChanged.AddListener([this, name = std::string(name)](bool on) {
        log.push_back(name + (on ? " on" : " off") + " [" + OnNames() + "]");
      });
      toggles.push_back(&toggle);
    }
  }

  std::string OnNames() const {
    std::string names;
    for (const Toggle* t : group->ActiveToggles()) names += t->gameObject().name;
    return names;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TheToggleTurnedOffHearsItBeforeTheOneTurnedOn) {
  toggles[0]->SetIsOn(true);
  log.clear();

  toggles[2]->Click();
  // Both states have changed before anyone is told.
  EXPECT_EQ(log, (std::vector<std::string>{"a off [c]", "c on [c]"}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
}

// The silence covers the toggle that is pushed out as well: a goes off when b comes on, yet a's
// listener hears nothing.
TEST_F(ToggleGroupTest, SetIsOnWithoutNotifyTellsNoOneButStillSwitchesTheOthersOff) {
  toggles[0]->SetIsOn(true);
  log.clear();

  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(OnNames(), "b");

  group->allowSwitchOff = true;
  toggles[1]->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(OnNames(), "");
}

TEST_F(ToggleGroupTest, WithoutAllowSwitchOffTheOnToggleStaysOn) {
  toggles[1]->SetIsOn(true);
  log.clear();

  // Both the click and the direct call are refused while b is the one toggle on, and a refused
  // change sends no notice.
  toggles[1]->Click();
  toggles[1]->SetIsOn(false);
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(log.empty());

  group->allowSwitchOff = true;
  toggles[1]->Click();
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"b off []"}));
}

TEST_F(ToggleGroupTest, SetAllTogglesOffClearsTheGroupEvenWithoutAllowSwitchOff) {
  toggles[2]->SetIsOn(true);
  log.clear();

  group->SetAllTogglesOff();
  EXPECT_EQ(log, (std::vector<std::string>{"c off []"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

// The late toggle is turned on before it has a group, so a and d are both on until SetGroup
// settles it in favour of the newcomer. It has no logging listener, so the log holds a's entry
// alone.
TEST_F(ToggleGroupTest, AToggleThatJoinsWhileOnSwitchesTheMembersOff) {
  toggles[0]->SetIsOn(true);
  Toggle& late = Element("d", nullptr, {}, {10.0f, 10.0f}).AddComponent<Toggle>();
  late.SetIsOn(true);
  log.clear();

  late.SetGroup(group);
  EXPECT_EQ(log, (std::vector<std::string>{"a off [d]"}));
  EXPECT_EQ(OnNames(), "d");
}

TEST_F(UiSceneTest, ToggleClicksOnlyWhenInteractableAndActive) {
  GameObject& object = Element("toggle", nullptr, {}, {10.0f, 10.0f});
  Toggle& toggle = object.AddComponent<Toggle>();
  int changes = 0;
  toggle.onValueChanged.AddListener([&](bool) { ++changes; });

  toggle.interactable = false;
  toggle.Click();
  toggle.interactable = true;
  object.SetActive(false);
  toggle.Click();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes, 0);

  // The code may still switch an inactive toggle.
  toggle.SetIsOn(true);
  EXPECT_EQ(changes, 1);
  // Setting the state it already has is no change, so the count stays at 1.
  toggle.SetIsOn(true);
  EXPECT_EQ(changes, 1);
}

// There is nothing to compare: the test passes if tearing down each scene does no harm. The two
// rounds swap the creation order of the two objects, and the toggle is on and in the group when
// its scene ends.
TEST(ToggleLifetime, GroupAndTogglesMayBeDestroyedInEitherOrder) {
  Engine engine;
  for (const bool groupFirst : {true, false}) {
    Scene scene(0);
    GameObject* groupObject = groupFirst ? &scene.CreateObject("group") : nullptr;
    GameObject& toggleObject = scene.CreateObject("toggle");
    if (!groupObject) groupObject = &scene.CreateObject("group");
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    toggle.SetGroup(&groupObject->AddComponent<ToggleGroup>());
    toggle.SetIsOn(true);
  }
}

}  // namespace
}  // namespace platform
