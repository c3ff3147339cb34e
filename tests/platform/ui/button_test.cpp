/*
 * Checks when a click reaches a button's listeners and in what order they run. One log is shared
 * by the blocked clicks, the allowed click and the click after the listeners are removed, so each
 * step relies on what the earlier ones left in it.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui_scene.h"

namespace platform {
namespace {

using testing::UiSceneTest;

TEST_F(UiSceneTest, ButtonRunsItsHandlersOnlyWhenInteractableEnabledAndActive) {
  GameObject& panel = Element("panel", nullptr, {}, {400.0f, 400.0f});
  GameObject& object = Element("button", &panel, {}, {100.0f, 40.0f});
  Button& button = object.AddComponent<Button>();
  std::vector<std::string> log;
  button.onClick.AddListener([&] { log.push_back("first"); });
  button.onClick.AddListener([&] { log.push_back("second"); });

  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<void()> mend;
  };
  const std::vector<Case> cases = {
      {"not interactable", [&] { button.interactable = false; }, [&] { button.interactable = true; }},
      {"component disabled", [&] { button.enabled = false; }, [&] { button.enabled = true; }},
      {"object inactive", [&] { object.SetActive(false); }, [&] { object.SetActive(true); }},
      {"parent inactive", [&] { panel.SetActive(false); }, [&] { panel.SetActive(true); }},
  };
  // Each case blocks the button by one cause and must undo it, or the next case and the final
  // click would be blocked by an old cause.
  for (const Case& c : cases) {
    c.spoil();
    button.Click();
    EXPECT_TRUE(log.empty()) << c.what;
    c.mend();
  }

  button.Click();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

  button.onClick.RemoveAllListeners();
  button.Click();
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace platform
