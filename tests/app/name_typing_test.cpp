// The names page in the window takes what the keyboard types: Turkish
// letters as the window system hands them over, backspace by whole
// letters, Tab on to the next name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/desktop/desktop_window.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "ui/button_control.h"
#include "ui/settings_control.h"

namespace okey {
namespace {

// The copy stops one byte short of the event's fixed array, so the last byte is left for the
// terminator; a longer text would be cut. The event is only queued here: the window sees it once
// it next handles events.
void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

TEST(NameTyping, TheNameFieldsTakeTurkishLettersBackspaceAndTab) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  // The process id keeps test programs that run side by side from sharing a picture.
  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("okey-typing-" + std::to_string(::getpid()) + ".png");
  platform::MemoryPreferences store;
  // The store is declared outside the block and uninstalled after it, so it outlives the window
  // and engine that run on it.
  platform::PlayerPrefs::Install(&store);
  {
    platform::Engine engine(7);
    platform::desktop::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.softwareRenderer = true;
    options.hidden = true;
    options.sound = false;
    // Run handles the events, then stops at the picture.
    options.screenshotFile = shot.string();
    options.screenshotAfter = 0.5;
    platform::desktop::DesktopWindow window(engine, options);
    ASSERT_TRUE(window.ok()) << window.error();
    RegisterDrawnGameScenes(engine);
    engine.LoadScene(kTableSceneIndex);
    engine.activeScene()->StartPending();
    ButtonControl::buttonControl->settingsBtn1Click();
    ButtonControl::buttonControl->namesBtnClick();
    // 30 frames of 1/60 s give the names page half a second to open before its fields are used.
    for (int frame = 0; frame < 30; ++frame) window.Step(1.0 / 60.0);
    SettingsControl& settings = *SettingsControl::settingsControl;
    // Field 1 starts empty, so its text is only what is typed; field 2 keeps its "Player 2", which
    // the ç is then added to.
    settings.inputPlayerName[1]->SetText("");
    settings.inputPlayerName[1]->Click();
    PushText("Ayşe");
    PushText("Ğ");
    // Ğ is two bytes in UTF-8, so a backspace by bytes would leave half a letter before the İ.
    PushKey(SDLK_BACKSPACE);
    PushText("İ");
    PushKey(SDLK_TAB);
    PushText("ç");
    // Return must end the typing, hence the check that field 2 has lost the focus.
    PushKey(SDLK_RETURN);
    EXPECT_EQ(window.Run(), 0);
    EXPECT_EQ(settings.inputPlayerName[1]->text(), "Ayşeİ");
    EXPECT_EQ(settings.inputPlayerName[2]->text(), "Player 2ç");
    EXPECT_FALSE(settings.inputPlayerName[2]->isFocused());
    settings.SaveNames();
    EXPECT_EQ(platform::PlayerPrefs::GetString("Name"), "Ayşeİ");
    engine.activeScene()->Unload();
  }
  platform::PlayerPrefs::Install(nullptr);
  std::filesystem::remove(shot);
}

}  // namespace
}  // namespace okey
