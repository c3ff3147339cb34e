/*
 * Checks the settings window against the stored preferences in both directions. Showing the
 * settings page fills its fields, toggles and captions from storage, and SaveSettings writes the
 * controls back, in places normalising what was typed or stored. Tests therefore store a value
 * first, then open the window or press the settings tab, and only then look at a control or change
 * it. The remaining tests cover the saved message, the switching of pages and tab pictures, and
 * the links.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hand/start_player.h"
#include "ui/settings_fixture.h"
#include "ui/set_background.h"

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

class SettingsPageTest : public SettingsTest {
 protected:
  platform::InputField& hands() { return *settings().inputNumberOfStart; }
};

// The shown text is the field after the save, which may rewrite what was typed.
struct HandsCase {
  std::string typed;
  std::string shown;
  // What "numberOfStarts" holds after the save; the stored 4 stays when
  // nothing is written.
  int stored;
};

class HandsPerMatchTest : public SettingsPageTest, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(HandsPerMatchTest, SaveStoresAWholeNumberFromOneToSixAndShowsIt) {
  // Stored beforehand so that a save that writes nothing can be told from one that does.
  PlayerPrefs::SetInt("numberOfStarts", 4);
  OpenWindow();
  hands().SetText(GetParam().typed);
  settings().SaveSettings();
  EXPECT_EQ(hands().text(), GetParam().shown);
  EXPECT_EQ(Int("numberOfStarts"), GetParam().stored);
  EXPECT_TRUE(NothingFailed());
}

// Text that is no number and values below 1 become 1, values above 6 become 6. 2147483648 is one
// more than a 32-bit int holds and gives 1 rather than 6, so it is treated like unreadable text
// and not like a large number. Leading zeros, a plus sign and surrounding blanks are accepted:
// "05" is 5 and " +4 " is 4. An empty field stays empty and leaves the stored 4.
INSTANTIATE_TEST_SUITE_P(Typed, HandsPerMatchTest,
                         ::testing::Values(HandsCase{"", "", 4}, HandsCase{"abc", "1", 1}, HandsCase{"0", "1", 1},
                                           HandsCase{"-3", "1", 1}, HandsCase{"2147483648", "1", 1},
                                           HandsCase{"7", "6", 6}, HandsCase{"99", "6", 6}, HandsCase{"05", "5", 5},
                                           HandsCase{" +4 ", "4", 4}, HandsCase{"6", "6", 6}, HandsCase{"1", "1", 1}));

TEST_F(SettingsPageTest, ANeverStoredNumberOfHandsShowsThree) {
  // Removed before the window opens, since that is when the field is filled.
  PlayerPrefs::DeleteKey("numberOfStarts");
  OpenWindow();
  EXPECT_EQ(hands().text(), "3");
}

struct SpeedCase {
  std::string stored;
  bool fastShown;
};

class SpeedTest : public SettingsPageTest, public ::testing::WithParamInterface<SpeedCase> {};

// Only "Fast" is fast; the slow toggle is what any other text shows, and
// the choice goes back as "Fast" or "Slow" with the computer seats' delay.
TEST_P(SpeedTest, TheStoredSpeedShowsAndSavesBack) {
  PlayerPrefs::SetString("gameSpeed", GetParam().stored);
  OpenWindow();
  EXPECT_EQ(settings().gameSpeedFastToggle->isOn(), GetParam().fastShown);
  // Checked along with the fast toggle because exactly one of the two may be on.
  EXPECT_EQ(settings().gameSpeedSlowToggle->isOn(), !GetParam().fastShown);
  settings().SaveSettings();
  EXPECT_EQ(PlayerPrefs::GetString("gameSpeed"), GetParam().fastShown ? "Fast" : "Slow");
  EXPECT_EQ(seats().coroutineTime, GetParam().fastShown ? 0.5f : 1.0f);
}

// The comparison is exact: "fast" and the empty text both show as slow, and the save then replaces
// them with "Slow".
INSTANTIATE_TEST_SUITE_P(Stored, SpeedTest,
                         ::testing::Values(SpeedCase{"Fast", true}, SpeedCase{"Slow", false}, SpeedCase{"fast", false},
                                           SpeedCase{"", false}));

// The save does not keep an unknown value: a stored 7 shows as off and goes back as 2.
TEST_F(SettingsPageTest, TheRaiseRuleShowsOnOnlyForOneAndSavesOneOrTwo) {
  for (const auto& [stored, shown] : {std::pair{1, true}, std::pair{2, false}, std::pair{7, false}}) {
    PlayerPrefs::SetInt("NoRaiseBet", stored);
    // Pressing the tab fills the page from storage again, so each pass sees the value just stored.
    buttons().settingsBtnClick();
    EXPECT_EQ(settings().raiseTheTetToggle->isOn(), shown) << stored;
    settings().SaveSettings();
    EXPECT_EQ(Int("NoRaiseBet"), shown ? 1 : 2) << stored;
  }
}

TEST_F(SettingsPageTest, EachBackgroundAndModeShowsAndSavesBack) {
  OpenWindow();
  for (int k = 1; k <= 10; ++k) {
    PlayerPrefs::SetInt("bgColor", k);
    buttons().settingsBtnClick();
    // The list counts from 0 and the stored backgrounds from 1, so index k is the background after
    // the stored one. With 3 stored, index 3 is switched on and 4 is saved; with 10 stored, index
    // 0 wraps round to 1. The choice thus differs from the stored value on every pass, and a save
    // that did nothing would be noticed.
    settings().bgColorLst[k == 10 ? 0 : k]->SetIsOn(true);
    settings().SaveSettings();
    const int chosen = k == 10 ? 1 : k + 1;
    EXPECT_EQ(Int("bgColor"), chosen);
    // The table changes at once.
    EXPECT_EQ(SetBackground::setBackground->background->renderer->material, "background" + std::to_string(chosen) + "Mt");
    buttons().settingsBtnClick();
    EXPECT_TRUE(settings().bgColorLst[chosen - 1]->isOn());
  }
  for (int m = 1; m <= 3; ++m) {
    settings().gameModeToggleGroupLst[m - 1]->SetIsOn(true);
    settings().SaveSettings();
    EXPECT_EQ(Int("gameMode"), m);
    // Stores the next mode, 2, 3 and then 1, so that the toggle expected below is not the one just
    // saved.
    PlayerPrefs::SetInt("gameMode", 1 + m % 3);
    buttons().settingsBtnClick();
    EXPECT_TRUE(settings().gameModeToggleGroupLst[m % 3]->isOn());
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(SettingsPageTest, ABackgroundOutsideOneToTenKeepsTheTableAsItIs) {
  const std::string before = SetBackground::setBackground->background->renderer->material;
  for (int stored : {0, 11, -1}) {
    PlayerPrefs::SetInt("bgColor", stored);
    // Called directly, without the page, because its toggles offer no such number. The material
    // has to stay, with no error reported.
    SetBackground::setBackground->SetIt();
    EXPECT_EQ(SetBackground::setBackground->background->renderer->material, before) << stored;
  }
  EXPECT_TRUE(NothingFailed());
}

// Unsaved edits vanish when the page is shown again; only Save writes.
TEST_F(SettingsPageTest, ShowingThePageAgainDropsUnsavedEdits) {
  PlayerPrefs::SetInt("numberOfStarts", 2);
  PlayerPrefs::SetInt("bgColor", 3);
  OpenWindow();
  hands().SetText("5");
  settings().bgColorLst[6]->SetIsOn(true);
  // Going to the names page and back is what fills the settings page again. Index 2 below is
  // background 3, the stored one.
  buttons().namesBtnClick();
  buttons().settingsBtnClick();
  EXPECT_EQ(hands().text(), "2");
  EXPECT_TRUE(settings().bgColorLst[2]->isOn());
  EXPECT_EQ(Int("numberOfStarts"), 2);
  EXPECT_EQ(Int("bgColor"), 3);
}

TEST_F(SettingsPageTest, TheSavedMessageEndsThreeSecondsAfterTheFirstOfTwoSaves) {
  OpenWindow();
  settings().SaveSettings();
  EXPECT_EQ(settings().messageTxt->text, "Saved");
  // Counted from the first save: the second comes at 2.0 seconds, its message still stands at 2.9,
  // and at 3.1 both texts are empty. The second save does not start the three seconds anew, and
  // one clearing empties the messages of both pages.
  runner.Advance(2.0);
  UseLanguage("Turkish");
  buttons().namesBtnClick();
  settings().SaveNames();
  EXPECT_EQ(settings().messageTxt1->text, "Kaydedildi");
  runner.Advance(0.9);
  EXPECT_EQ(settings().messageTxt1->text, "Kaydedildi");
  runner.Advance(0.2);
  EXPECT_EQ(settings().messageTxt->text, "");
  EXPECT_EQ(settings().messageTxt1->text, "");
}

// The window opens on the settings page whatever page it was closed on,
// with the settings tab marked.
TEST_F(SettingsPageTest, TheWindowAlwaysOpensOnTheSettingsPage) {
  OpenWindow();
  EXPECT_TRUE(panels().openPnl);
  buttons().statisticsBtnClick();
  EXPECT_TRUE(buttons().statisticsPnl->activeSelf());
  EXPECT_FALSE(buttons().settingsPnl1->activeSelf());
  // A tab's marked picture lies three places after its plain one: the statistics tab goes from 1
  // to 4, the settings tab from 0 to 3.
  EXPECT_EQ(buttons().statisticsBtn->sprite, buttons().spBtnLst[4]);
  panels().CloseSettingsPnl();
  runner.Advance(0.3);
  EXPECT_FALSE(panels().openPnl);
  // The window is hidden by its scale, whereas the pages inside it are switched on and off as
  // objects.
  EXPECT_EQ(panels().settingsPnl->transform().localScale(), platform::Vector3{});
  OpenWindow();
  EXPECT_EQ(panels().settingsPnl->transform().localScale(), platform::Vector3::One());
  EXPECT_TRUE(buttons().settingsPnl1->activeSelf());
  for (platform::GameObject* page : {buttons().namesPnl, buttons().rulesPnl, buttons().howToPlayPnl, buttons().statisticsPnl}) {
    EXPECT_FALSE(page->activeSelf()) << page->name;
  }
  EXPECT_EQ(buttons().settingsBtn->sprite, buttons().spBtnLst[3]);
  EXPECT_EQ(buttons().statisticsBtn->sprite, buttons().spBtnLst[1]);
}

TEST_F(SettingsPageTest, ALinkOpensItsPageAndLeavesEveryTabUnselected) {
  OpenWindow();
  buttons().PrivacyPolicyClick();
  buttons().TermsClick();
  const std::vector<std::string> opened = platform::Application::openedUrls();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
  EXPECT_TRUE(opened[0].ends_with("/view/lurvanta-privacy/ana-sayfa")) << opened[0];
  EXPECT_TRUE(opened[1].ends_with("/view/lurvanta-terms/ana-sayfa")) << opened[1];
  EXPECT_TRUE(buttons().settingsPnl1->activeSelf());
  // Picture 0 is the unmarked settings tab, although its page is still the one on show.
  EXPECT_EQ(buttons().settingsBtn->sprite, buttons().spBtnLst[0]);
  EXPECT_EQ(buttons().namesBtn->sprite, buttons().spBtnLst[1]);
}

TEST_F(SettingsPageTest, CaptionsAndLabelsFollowTheLanguage) {
  UseLanguage("Turkish");
  OpenWindow();
  EXPECT_EQ(settings().deductFromTheNumberTxt->text, "Oyun sayısı :");
  EXPECT_EQ(LabelOf(*settings().gameSpeedSlowToggle).text, "Normal");
  EXPECT_EQ(LabelOf(*settings().gameModeToggle[3]).text, "Zor");
  UseLanguage("English");
  // The language is read as the page is shown, so a change needs the tab pressed again before the
  // captions follow.
  buttons().settingsBtnClick();
  EXPECT_EQ(settings().deductFromTheNumberTxt->text, "Number of games: ");
  EXPECT_EQ(settings().raiseTheTetTxt->text, "No raise bet: ");
  EXPECT_EQ(LabelOf(*settings().gameSpeedFastToggle).text, "Fast");
  EXPECT_EQ(settings().termsLnk->text, "Terms Conditions");
}

}  // namespace
}  // namespace okey::testing
