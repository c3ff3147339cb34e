// Every panel around play, opened as the game opens it, in both languages
// and on a wide and a narrow screen: each caption is written, fits its box
// in the window's font and lies clear of the panel's other captions.
// With OKEY_PANEL_SHOTS set to a directory, the window also draws each
// panel into a PNG there, to be looked at.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hand/finish_the_game.h"
#include "hand/play_manager.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/font_cache.h"
#include "platform/headless/headless_runner.h"
#include "platform/services/application.h"
#include "platform/services/package_manager.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_raycast.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "services/admob_manager.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"
#include "ui/text_language.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::UiRect;

// Texts that other parts of the game write, or that are empty on purpose.
const std::set<std::string> kWrittenElsewhere = {
    "adsPnlTxt2",  // a second offer line, emptied at every opening
    // the scene captions
    "pauseTxt", "pauseTxt2", "playBtnTxt", "stonesAreGoneTxt", "reDistributionBtnTxt", "newAGameBtnTxt",
    // the settings window's saved messages, and the how-to-play lines left
    // empty on purpose
    "messageTxt", "messageTxt1", "howToPlayTxt20", "howToPlayTxt24", "howToPlayTxt28",
};

// The settings window opened by the menu's button, then on `tab`; its tabs'
// captions in the language as a start of the scene writes them.
void OpenSettingsOn(void (ButtonControl::*tab)()) {
  platform::Engine::Current().activeScene()->Find("TextLanguage")->GetComponent<TextLanguage>()->SetIt();
  // The settings button comes first, as a player would press it, and the tab is then picked inside
  // the opened window.
  ButtonControl::buttonControl->settingsBtn1Click();
  (ButtonControl::buttonControl->*tab)();
}

// The how-to-play page on sub-page k.
void OpenHowToPlayOn(int k) {
  OpenSettingsOn(&ButtonControl::howPlayBtnClick);
  ButtonControl& buttons = *ButtonControl::buttonControl;
  // cnt counts sub-pages from 0, so page k shows when cnt is k - 1: from cnt 0, page 3 takes two
  // clicks and page 1 none. A k that cnt never reaches would keep the loop going for ever.
  while (buttons.cnt + 1 != k) {
    buttons.ClickDone();
    buttons.nextBtnClick();
  }
}

// One panel to visit. The name goes into failure messages and picture file names. The panel is
// looked up through a function and not kept as a pointer, because the list outlives the scenes and
// each test has a PanelControl of its own.
struct Opening {
  const char* name;
  std::function<void(PanelControl&)> open;
  std::function<GameObject*(PanelControl&)> panel;
};

// Built at the first call and shared by the layout test and the picture test. The entries run in
// this order within one scene, so preferences and fields set by one are still set for those after
// it.
const std::vector<Opening>& Openings() {
  static const std::vector<Opening> openings = {
      {"bet", [](PanelControl& p) { p.OpenBetPnl(); }, [](PanelControl& p) { return p.betPnl; }},
      {"finish",
       [](PanelControl& p) {
         // As a hand's end opens it: the standings first.
         PlayManager::playManager->winningPlayer();
         p.OpenFinisPnl(3);
       },
       [](PanelControl& p) { return p.finishPnl; }},
      {"win", [](PanelControl& p) { p.OpenWinPnl(12500); }, [](PanelControl& p) { return p.winPnl; }},
      {"win-doubled",
       [](PanelControl& p) {
         // rewardedBtnClick1 takes no arguments, so the award and the button number are put in
         // place between the opening and the click.
         p.OpenWinPnl(400);
         FinishTheGame::finishTheGame->awardWon = 400;
         AdmobManager::admobManager->btn = 5;
         ButtonControl::buttonControl->rewardedBtnClick1();
       },
       [](PanelControl& p) { return p.winPnl; }},
      {"offer", [](PanelControl& p) { p.OpenAdsPnl2(2); }, [](PanelControl& p) { return p.adsPnl1; }},
      {"discard-warning", [](PanelControl& p) { p.OpenContinueDiscardedPnl(); },
       [](PanelControl& p) { return p.continueDiscardedPnl; }},
      {"pause", [](PanelControl& p) { p.OpenPausePnl(); }, [](PanelControl& p) { return p.pausePnl; }},
      {"daily-gold",
       [](PanelControl& p) {
         // Set before the opening, in the test's own memory store, so the value does not reach the
         // next test.
         platform::PlayerPrefs::SetInt("giveGoldDaily2", 1);
         p.OpenGiveGoldDailyPnlPnl();
       },
       [](PanelControl& p) { return p.giveGoldDailyPnl; }},
      {"loading", [](PanelControl& p) { p.OpenLoadingPnl(); }, [](PanelControl& p) { return p.loadingPnl; }},
      {"stones-gone", [](PanelControl& p) { p.OpenContinueOrNewGamePnl(2); },
       [](PanelControl& p) { return p.continueOrNewGamePnl; }},
      {"settings", [](PanelControl&) { OpenSettingsOn(&ButtonControl::settingsBtnClick); },
       [](PanelControl& p) { return p.settingsPnl; }},
      {"names", [](PanelControl&) { OpenSettingsOn(&ButtonControl::namesBtnClick); },
       [](PanelControl& p) { return p.settingsPnl; }},
      {"rules", [](PanelControl&) { OpenSettingsOn(&ButtonControl::rulesBtnClick); },
       [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-1", [](PanelControl&) { OpenHowToPlayOn(1); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-2", [](PanelControl&) { OpenHowToPlayOn(2); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-3", [](PanelControl&) { OpenHowToPlayOn(3); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-4", [](PanelControl&) { OpenHowToPlayOn(4); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-5", [](PanelControl&) { OpenHowToPlayOn(5); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-6", [](PanelControl&) { OpenHowToPlayOn(6); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"how-to-play-7", [](PanelControl&) { OpenHowToPlayOn(7); }, [](PanelControl& p) { return p.settingsPnl; }},
      {"statistics", [](PanelControl&) { OpenSettingsOn(&ButtonControl::statisticsBtnClick); },
       [](PanelControl& p) { return p.settingsPnl; }},
      {"share", [](PanelControl& p) { p.OpenGiveUsRatePnl(); }, [](PanelControl& p) { return p.giveUsRatePnl; }},
      {"other-games",
       [](PanelControl& p) {
         // As on a phone with two of the games installed.
         platform::Application::SetPlatform("Android");
         platform::PackageManager::SetInstalledApplications({"com.tezvora.sendrup", "com.tezvora"});
         p.OpenOtherOurGamesPnl();
         // Put back as soon as the panel is open, so that the panels and tests that follow do not
         // run as on Android.
         platform::Application::SetPlatform("Linux");
       },
       [](PanelControl& p) { return p.otherOurGamesPnl; }},
  };
  return openings;
}

// Climbs from the object's own transform to the root, so the panel counts as below itself and a
// text on the panel object is checked too.
bool Below(const GameObject& object, const GameObject& panel) {
  for (const platform::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &panel) return true;
  }
  return false;
}

// The comparisons are strict, so boxes that only share an edge are apart: one spanning x 0 to 100
// does not overlap one starting at 100.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
         b.min.y < a.min.y + a.size.y;
}

// The parameters of one run of the layout test; the language is set through the environment, not
// through the game's settings.
struct Screen {
  int width;
  int height;
  bool turkish;
};

// The system language the scene reads when it starts, for the captions it
// writes once then.
class SystemLanguage {
 public:
  explicit SystemLanguage(bool turkish) {
    // Copied into a string, since a later setenv may overwrite what getenv points to. An unset
    // variable leaves was_ empty, and the destructor then removes LC_ALL again instead of leaving
    // it set to an empty text.
    if (const char* was = std::getenv("LC_ALL")) was_ = was;
    ::setenv("LC_ALL", turkish ? "tr_TR.UTF-8" : "C", 1);
  }
  ~SystemLanguage() {
    if (was_) {
      ::setenv("LC_ALL", was_->c_str(), 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }
  // A copy would restore the variable a second time, at a moment of its own.
  SystemLanguage(const SystemLanguage&) = delete;
  SystemLanguage& operator=(const SystemLanguage&) = delete;

 private:
  std::optional<std::string> was_;
};

// GoogleTest finds this by its name and uses it to show the parameter in its output, which would
// otherwise be a dump of the struct's bytes.
void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.width << "x" << s.height << (s.turkish ? " Turkish" : " English");
}

// A table with a match under way, run without a window, plus just enough of SDL to measure text in
// the window's font. Each parameter gets a fresh engine, store and scene.
class PanelLayoutTest : public ::testing::TestWithParam<Screen> {
 protected:
  PanelLayoutTest() : language_(GetParam().turkish) {
    // The store and the screen size have to be in place before the scene loads, as the scene
    // starts up with them.
    platform::PlayerPrefs::Install(&store_);
    engine_.SetScreenSize(GetParam().width, GetParam().height);
    RegisterGameScenes(engine_);
    engine_.LoadScene(kTableSceneIndex);
    runner_.Step(1);
    runner_.Advance(1.0);
    // A match, for the finish panel's table.
    StartMatchNow();
    runner_.Advance(3.0);
    // Failures here are only recorded, because GoogleTest's ASSERT macros cannot be used in a
    // constructor; the test asserts on the renderer and the fonts before it uses them.
    ttf_ = TTF_Init() == 0;
    // The surface can be tiny: the renderer needs a target, but the texts are only measured and
    // never drawn on it.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    fonts_.emplace(renderer_, platform::desktop::FontCache::FindFont(), "");
  }
  ~PanelLayoutTest() override {
    // Taken down in reverse order: the fonts while their renderer and SDL_ttf still exist, then
    // the renderer before the surface it draws on. SDL_ttf is closed only if it was opened.
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttf_) TTF_Quit();
    // The scene is unloaded while the store is still installed, and the store is uninstalled
    // before it is destroyed.
    engine_.activeScene()->Unload();
    platform::PlayerPrefs::Install(nullptr);
  }

  // Where the text is drawn: its measured size placed in its box by its
  // alignment, as the window's painter places it.
  std::optional<UiRect> Drawn(const platform::Text& text, const UiRect& box, std::string& problem) {
    int w = 0;
    int h = 0;
    // The font is measured at its size on screen: size 30 in a box scaled by 0.5 is measured at 15
    // pixels. A mirrored box has a negative scale, hence the absolute value.
    const int pixels = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * std::fabs(box.scale.y)));
    if (fonts_->Get(text.text, pixels, {255, 255, 255, 255}, w, h, false, static_cast<int>(box.size.x)) == nullptr) {
      problem = "cannot be drawn";
      return std::nullopt;
    }
    // One pixel of rounding is allowed: in a box 200 wide, 201 passes and 202 is reported. A text
    // that is too large still gets its rectangle, so its overlaps are reported as well.
    if (w > box.size.x + 1 || h > box.size.y + 1) {
      problem = "needs " + std::to_string(w) + "x" + std::to_string(h) + " in a box of " +
                std::to_string(static_cast<int>(box.size.x)) + "x" + std::to_string(static_cast<int>(box.size.y));
    }
    // Centred both ways: a text 80 wide in a box from x 100 with width 200 starts at 100 + 60 =
    // 160. One larger than its box sticks out equally on both sides.
    return UiRect{{box.min.x + (box.size.x - static_cast<float>(w)) / 2, box.min.y + (box.size.y - static_cast<float>(h)) / 2},
                  {static_cast<float>(w), static_cast<float>(h)}};
  }

  // Goes through the whole scene's UI in drawing order, keeps the enabled texts below the panel
  // and compares each with those kept before it. Problems are expectations, not assertions, so one
  // run reports every bad caption of the panel.
  void CheckShownPanel(const std::string& what, const GameObject& panel) {
    std::vector<std::pair<std::string, UiRect>> drawn;
    for (const platform::UiElement& element : platform::UiDrawOrder(*engine_.activeScene())) {
      const GameObject& object = element.rect->gameObject();
      const platform::Text* text = object.GetComponent<platform::Text>();
      if (text == nullptr || !text->enabled || !Below(object, panel)) continue;
      if (text->text.empty()) {
        // An empty caption passes only if it is listed by name; a new caption that nobody writes
        // fails here. Either way it takes no part in the overlap check.
        EXPECT_TRUE(kWrittenElsewhere.count(object.name)) << what << ": " << object.name << " is empty";
        continue;
      }
      std::string problem;
      const std::optional<UiRect> at = Drawn(*text, element.screen, problem);
      EXPECT_TRUE(problem.empty()) << what << ": " << object.name << " \"" << text->text << "\" " << problem;
      // A text that cannot be drawn was reported just above and has no rectangle to compare.
      if (!at) continue;
      // The new caption joins the list only after this loop, so it is never compared with itself
      // and each pair is checked once: four captions make six comparisons.
      for (const auto& [other, rect] : drawn) {
        EXPECT_FALSE(Overlap(*at, rect)) << what << ": " << object.name << " overlaps " << other;
      }
      drawn.emplace_back(object.name, *at);
    }
  }

  // The order of these members matters: the language is set before the engine and its scene exist,
  // and is restored only after they are gone.
  SystemLanguage language_;
  platform::MemoryPreferences store_;
  platform::Engine engine_{7};
  platform::HeadlessRunner runner_{engine_};
  bool ttf_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Optional, so that the cache can be made after SDL_ttf starts and dropped before it stops.
  std::optional<platform::desktop::FontCache> fonts_;
};

TEST_P(PanelLayoutTest, EveryPanelShowsAllItsCaptionsWholeAndApart) {
  ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  ASSERT_TRUE(fonts_->ok()) << "no font found";
  PanelControl& panels = *PanelControl::panelControl;
  const char* language = GetParam().turkish ? "Turkish" : "English";
  // Shows that the scene took its language from LC_ALL; without this the captions could be
  // measured in the wrong language and still pass.
  ASSERT_EQ(platform::PlayerPrefs::GetString("Language"), language);
  {
    for (const Opening& opening : Openings()) {
      opening.open(panels);
      // Three seconds of game time let the opening finish; the scale of one asserted below shows
      // that the panel has reached its full size.
      runner_.Advance(3.0);
      const std::string what = std::string(opening.name) + " in " + language;
      GameObject& panel = *opening.panel(panels);
      ASSERT_EQ(panel.transform().localScale(), platform::Vector3::One()) << what;
      CheckShownPanel(what, panel);
      // The table and its own controls lie under the panel's dim layer.
      const platform::UiRect layer = platform::ScreenRectOf(*panel.GetComponent<platform::RectTransform>());
      // The panel's own rectangle has to reach every screen edge: it starts at or before 0 and
      // ends at or beyond the width and height.
      EXPECT_LE(layer.min.x, 0.0f) << what;
      EXPECT_LE(layer.min.y, 0.0f) << what;
      EXPECT_GE(layer.min.x + layer.size.x, static_cast<float>(GetParam().width)) << what;
      EXPECT_GE(layer.min.y + layer.size.y, static_cast<float>(GetParam().height)) << what;
      const platform::UiRect newGame = platform::ScreenRectOf(
          *engine_.activeScene()->Find("startNewGameBtn")->GetComponent<platform::RectTransform>());
      const platform::Vector2 onNewGame{newGame.min.x + newGame.size.x / 2, newGame.min.y + newGame.size.y / 2};
      // Casts at the middle of the new-game button, which lies on the table: a hit would mean that
      // it still takes clicks through the open panel.
      EXPECT_EQ(platform::UiRaycast(*engine_.activeScene(), onNewGame), nullptr) << what;
      // Readies the scene for the next panel: the clock runs at normal speed again, whatever this
      // panel did to it, and the panel is put away by its scale.
      engine_.clock().SetTimeScale(1.0f);
      panel.transform().SetLocalScale({});
    }
  }
}

// Three shapes in two languages make six runs: 16:9, then 4:3 as the narrow screen and 21:9 as the
// wide one.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, PanelLayoutTest,
                         ::testing::Values(Screen{1920, 1080, true}, Screen{1920, 1080, false},
                                           Screen{1440, 1080, true}, Screen{1440, 1080, false},
                                           Screen{2520, 1080, true}, Screen{2520, 1080, false}));

// Draws each panel of the table in the window, in both languages, into
// OKEY_PANEL_SHOTS/<panel>-<language>.png.
TEST(PanelShots, DrawEveryPanelWhenAskedTo) {
  // Skipped in an ordinary run, as the pictures are for people to look at: beyond the window
  // opening and each file being saved, nothing in them is checked.
  const char* dir = std::getenv("OKEY_PANEL_SHOTS");
  if (dir == nullptr) GTEST_SKIP() << "set OKEY_PANEL_SHOTS to a directory to draw the panels";
  for (const bool turkish : {true, false}) {
    // Lives for one turn of the loop, so LC_ALL is restored before the next language is set.
    const SystemLanguage language(turkish);
    platform::MemoryPreferences store;
    platform::PlayerPrefs::Install(&store);
    platform::Engine engine(7);
    platform::desktop::WindowOptions options;
    options.width = 1600;
    options.height = 900;
    options.softwareRenderer = true;
    options.hidden = true;
    options.sound = false;
    {
      // The inner block closes the window before the engine it was given goes, and before the
      // store is uninstalled.
      platform::desktop::DesktopWindow window(engine, options);
      ASSERT_TRUE(window.ok()) << window.error();
      RegisterDrawnGameScenes(engine);
      engine.LoadScene(kTableSceneIndex);
      engine.activeScene()->StartPending();
      StartMatchNow();
      // 120 frames of 1/60 s, two seconds for the match to get going before the first panel opens.
      for (int frame = 0; frame < 120; ++frame) window.Step(1.0 / 60.0);
      PanelControl& panels = *PanelControl::panelControl;
      const std::string suffix = turkish ? "-Turkish.png" : "-English.png";
      for (const Opening& opening : Openings()) {
        opening.open(panels);
        // 180 frames are three seconds, the same wait that the layout test gives each panel.
        for (int frame = 0; frame < 180; ++frame) window.Step(1.0 / 60.0);
        window.Draw();
        // The bet panel in Turkish becomes bet-Turkish.png. Saving fails if the directory does not
        // exist.
        EXPECT_TRUE(window.SaveScreenshot(std::string(dir) + "/" + opening.name + suffix));
        engine.clock().SetTimeScale(1.0f);
        opening.panel(panels)->transform().SetLocalScale({});
      }
      // The take-back button is no entry of Openings, so it gets a picture of its own once the
      // panels are put away, after 45 frames or 0.75 s.
      ButtonControl::buttonControl->TakeBackBtnShow();
      for (int frame = 0; frame < 45; ++frame) window.Step(1.0 / 60.0);
      window.Draw();
      EXPECT_TRUE(window.SaveScreenshot(std::string(dir) + "/take-back" + suffix));
      engine.activeScene()->Unload();
    }
    platform::PlayerPrefs::Install(nullptr);
  }
}

}  // namespace
}  // namespace okey
