/*
 * Overwrites the stored "Language" key when the component starts, so a value saved earlier does
 * not last; any device language but Turkish becomes English.
 */
#include "hand/set_system_language.h"

#include "platform/core/guard.h"
#include "platform/services/application.h"
#include "platform/store/player_prefs.h"

namespace okey {

void SetSystemLanguage::Start() { SetIt(); }

void SetSystemLanguage::SetIt() {
  platform::Guard([] {
    const bool turkish = platform::Application::systemLanguage() == "Turkish";
    platform::PlayerPrefs::SetString("Language", turkish ? "Turkish" : "English");
  });
}

}  // namespace okey
