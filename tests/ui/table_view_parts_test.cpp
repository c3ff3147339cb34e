/*
 * Covers the smaller parts around the table: the sound button, the turning back of the screen, the
 * menu button under a real pointer position, and the forms that answer for store, browser, share
 * sheet and review on a desktop. The first fixture works on the running scene. The second installs
 * callbacks that record what they are given and return a scripted answer, and the tests then
 * compare those records with the notice shown to the player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/services/store_review.h"
#include "platform/ui/ui_raycast.h"
#include "platform/ui/rect_transform.h"
#include "ui/desktop_forms.h"
#include "ui/settings_fixture.h"
#include "ui/sound_control.h"
#include "ui/store_links.h"
#include "human/drag_and_drop.h"
#include <unistd.h>

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

class TableViewPartsTest : public SettingsTest {
 protected:
  SoundControl& sound() { return *SoundControl::soundControl; }
  const std::string& SoundSprite() { return SpriteOf(sound().soundBtn); }
};

TEST_F(TableViewPartsTest, TheSoundButtonFlipsOnAndOffAndClicksOnlyWhenSwitchingOff) {
  PlayerPrefs::SetInt("sound", 1);
  // The scene is already running, so Start is called again to take up the value just stored.
  sound().Start();
  EXPECT_EQ(SoundSprite(), "soundOn");
  // Clicks counts every call the button's audio source has received so far, so the test compares
  // against this starting number.
  const int clicks = Clicks();
  buttons().soundBtnClick();
  EXPECT_EQ(Int("sound"), 0);
  EXPECT_EQ(SoundSprite(), "soundOff");
  EXPECT_EQ(Clicks(), clicks + 1);
  buttons().soundBtnClick();
  EXPECT_EQ(Int("sound"), 1);
  EXPECT_EQ(SoundSprite(), "soundOn");
  EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(TableViewPartsTest, ASoundValueOtherThanZeroOrOneChangesNothing) {
  PlayerPrefs::SetInt("sound", 1);
  sound().Start();
  PlayerPrefs::SetInt("sound", 4);
  // With 4 stored, neither starting nor pressing the button touches the value or the picture,
  // which stays as the earlier 1 left it.
  sound().Start();
  buttons().soundBtnClick();
  EXPECT_EQ(Int("sound"), 4);
  EXPECT_EQ(SoundSprite(), "soundOn");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(TableViewPartsTest, TheScreenIsTurnedBackToLandscapeLeftAtTheNextFixedStep) {
  platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
  // Long enough for a fixed step to run, which is where the orientation is set back.
  runner.Advance(0.05);
  EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::LandscapeLeft);
}

// Every turn, however long the screen held before it, is turned back.
TEST_F(TableViewPartsTest, EveryTurnIsTurnedBackHoweverLongTheScreenHeldBefore) {
  using platform::ScreenOrientation;
  const ScreenOrientation turns[] = {ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight,
                                     ScreenOrientation::PortraitUpsideDown, ScreenOrientation::AutoRotation};
  double held = 0.05;
  for (const ScreenOrientation turn : turns) {
    runner.Advance(held);
    // The pauses before the turns grow from 0.05 to 0.2, 0.8 and 3.2 seconds.
    held *= 4;
    platform::Screen::SetOrientation(turn);
    // Shows that the turn did take effect, so that the check after the step cannot pass on an
    // orientation that never changed.
    EXPECT_EQ(platform::Screen::orientation(), turn);
    runner.Advance(0.05);
    EXPECT_EQ(platform::Screen::orientation(), ScreenOrientation::LandscapeLeft);
  }
}

// The menu's settings button answers the mouse as a finger: a press on it
// opens the window.
TEST_F(TableViewPartsTest, TheMenuButtonOpensTheWindowByTouch) {
  // The scene starts with the bet panel up; it is closed and given time to scale away before the
  // menu is pressed.
  panels().CloseBetPnl();
  runner.Advance(0.3);
  const platform::UiRect at = platform::ScreenRectOf(
      *engine.activeScene()->Find("settingsBtn1")->GetComponent<platform::RectTransform>());
  // The lower corner plus half the size is the middle of the button.
  ASSERT_TRUE(platform::ClickAt(*engine.activeScene(), at.min + at.size * 0.5f));
  runner.Advance(0.3);
  EXPECT_TRUE(panels().openPnl);
  EXPECT_EQ(panels().settingsPnl->transform().localScale(), platform::Vector3::One());
}

class DesktopFormsTest : public SettingsTest {
 protected:
  ~DesktopFormsTest() override {
    // The callbacks hold this fixture's address and fill its members, so they are removed before
    // the members are destroyed.
    UninstallDesktopForms();
    std::filesystem::remove_all(dir_);
  }
  // The two flags are the answers of the opener and the clipboard, true meaning that they took the
  // text; stars is what the review dialog returns.
  void Install(bool opens, bool copies, int stars) {
    InstallDesktopForms({.openLink = [this, opens](const std::string& url) { opened.push_back(url); return opens; },
                         .copyText = [this, copies](const std::string& text) { copied.push_back(text); return copies; },
                         .askStars = [stars](const std::string&, const std::string&, const std::string&) { return stars; },
                         .reviewsFile = dir_ / "reviews.jsonl"});
  }
  std::vector<std::string> opened;
  std::vector<std::string> copied;
  // The process id keeps test processes that run at the same time out of each other's directory.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("okey-forms-" + std::to_string(::getpid()));
};

// No desktop opens a store link: the player is told the game's store id.
TEST_F(DesktopFormsTest, AStoreLinkGivesANoticeWithTheStoreId) {
  Install(true, true, 0);
  buttons().OtherOurGamesPnlGameBtnClick(4);
  // The opener would have accepted the link, yet it is never asked.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(platform::Notice::current(),
            "The store page cannot be opened on this computer. App id: com.tezvora.palmisk");
}

TEST_F(DesktopFormsTest, AWebLinkGoesToTheDesktopsOpenerAndARefusalIsTold) {
  Install(true, true, 0);
  buttons().PrivacyPolicyClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].ends_with("/view/lurvanta-privacy/ana-sayfa"));
  EXPECT_EQ(platform::Notice::current(), "");
  // Installed anew with an opener that refuses, to reach the failure notice in the other language.
  UninstallDesktopForms();
  Install(false, true, 0);
  UseLanguage("Turkish");
  buttons().TermsClick();
  EXPECT_TRUE(platform::Notice::current().starts_with("Bağlantı açılamadı: https://"));
  EXPECT_TRUE(NothingFailed());
}

TEST_F(DesktopFormsTest, AShareCopiesTheLinkAndSaysSo) {
  Install(true, true, 0);
  buttons().RateTheGameBtnClick();
  // The share goes out at the end of the frame, so the clipboard is filled only after this step.
  runner.Step(1);
  EXPECT_EQ(copied, std::vector<std::string>{GameStoreWebLink()});
  EXPECT_EQ(platform::Notice::current(), "The game's link is on the clipboard: " + GameStoreWebLink());
}

TEST_F(DesktopFormsTest, TheReviewDialogKeepsTheStarsGiven) {
  Install(true, true, 4);
  DragAndDrop::dragAndDrop->StartCoroutine(DragAndDrop::dragAndDrop->enumerator());
  // Covers the coroutine's short wait before it asks for a review.
  runner.Advance(0.2);
  // The test does not create the directory itself; keeping the review does. The first line of the
  // file starts with the stars, followed by the time.
  std::ifstream in(dir_ / "reviews.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_TRUE(line.starts_with("{\"stars\":4,\"at\":\"")) << line;
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
