#pragma once

#include <string>

#include "hand/match_fixture.h"
#include "platform/core/animator.h"
#include "platform/services/application.h"
#include "platform/services/notice.h"
#include "platform/services/package_manager.h"
#include "platform/services/send_intent.h"
#include "platform/ui/image.h"
#include "ui/button_control.h"
#include "ui/settings_control.h"

namespace okey::testing {

// The game scene started headless, in the language the test chooses, with
// the platform's recorded services reset before and after.
class SettingsTest : public MatchTest {
 protected:
  SettingsTest() {
    ResetServices();
    Begin();
    UseLanguage("English");
  }
  ~SettingsTest() override { ResetServices(); }

  static void ResetServices() {
    platform::Application::ResetForTests();
    platform::PackageManager::ResetForTests();
    platform::SendIntents::ResetForTests();
    platform::Notice::ResetForTests();
  }
  static void UseLanguage(const std::string& language) { platform::PlayerPrefs::SetString("Language", language); }

  SettingsControl& settings() { return *SettingsControl::settingsControl; }
  ButtonControl& buttons() { return *ButtonControl::buttonControl; }

  // The settings window as the menu's settings button opens it.
  void OpenWindow() {
    buttons().settingsBtn1Click();
    runner.Advance(0.3);
  }

  static const std::string& SpriteOf(platform::GameObject* object) {
    return object->GetComponent<platform::Image>()->sprite.name;
  }
  static const std::string& AnimationOf(platform::GameObject* object) {
    return object->GetComponent<platform::Animator>()->runtimeAnimatorController();
  }
  int Clicks() const { return static_cast<int>(ButtonControl::buttonControl->buttonAS->calls.size()); }
};

}  // namespace okey::testing
