/*
 * Drives the settings window's information pages through their buttons and reads back the texts,
 * avatars and active objects they leave. The pager tests step through seven how-to-play sub-pages,
 * where an index and a busy flag in the button control decide whether a press moves or only
 * clicks. The other page tests change the stored language, names or counts and then click a tab,
 * which brings the stored values into the texts. The last two call the refresh of the scene
 * captions and of the settings directly and check which language results.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/art_names.h"
#include "platform/core/tween.h"
#include "platform/ui/rect_transform.h"
#include "ui/settings_fixture.h"
#include "ui/text_language.h"
#include "ui/window_texts.h"

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

class PagerTest : public SettingsTest {
 protected:
  PagerTest() {
    OpenWindow();
    buttons().howPlayBtnClick();
  }
  // Returns the number of the one active sub-page, 0 when none is active and -1 when several are:
  // with 2 and 3 both active, k = 2 gives 2 and k = 3 turns it into -1, which stays.
  int Shown() {
    int shown = 0;
    for (int k = 1; k <= 7; ++k) {
      if (buttons().howToPlayPnls[k]->activeSelf()) shown = shown == 0 ? k : -1;
    }
    return shown;
  }
  float RestingX(int k) { return buttons().howToPlayPnls[k]->GetComponent<platform::RectTransform>()->anchoredPosition.x; }
  // Waits out the slide after the press; a further press during the slide would only click.
  void Next() {
    buttons().nextBtnClick();
    runner.Advance(0.35);
  }
};

TEST_F(PagerTest, NextSevenTimesComesBackToTheFirstSubPage) {
  EXPECT_EQ(Shown(), 1);
  // cnt counts from 0 and the sub-pages from 1: press 6 gives cnt 6 and sub-page 7, and press 7
  // wraps to cnt 0 and sub-page 1.
  for (int press = 1; press <= 7; ++press) {
    Next();
    EXPECT_EQ(Shown(), press % 7 + 1) << press;
    EXPECT_EQ(buttons().cnt, press % 7) << press;
    EXPECT_EQ(RestingX(Shown()), 0.0f);
  }
  EXPECT_TRUE(NothingFailed());
}

// Going back does not wrap as going forward does: from sub-page 3 the three presses show 2, 1 and
// 1 again, with cnt held at 0.
TEST_F(PagerTest, PreviousGoesBackAndStaysOnTheFirstSubPage) {
  Next();
  Next();
  buttons().previousBtnClick();
  runner.Advance(0.35);
  EXPECT_EQ(Shown(), 2);
  buttons().previousBtnClick();
  runner.Advance(0.35);
  EXPECT_EQ(Shown(), 1);
  buttons().previousBtnClick();
  runner.Advance(0.35);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(buttons().cnt, 0);
}

// A press while a sub-page slides in clicks and does nothing else; the
// slide's end frees the pager.
TEST_F(PagerTest, APressDuringASlideOnlyClicks) {
  PlayerPrefs::SetInt("sound", 1);
  buttons().nextBtnClick();
  runner.Advance(0.1);
  EXPECT_GT(RestingX(2), 0.0f);
  const int clicks = Clicks();
  buttons().nextBtnClick();
  buttons().previousBtnClick();
  EXPECT_EQ(Clicks(), clicks + 2);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(buttons().cnt, 1);
  runner.Advance(0.25);
  EXPECT_FALSE(buttons().click);
  EXPECT_EQ(RestingX(2), 0.0f);
  Next();
  EXPECT_EQ(Shown(), 3);
}

// A redeal kills every tween, the slide's among them: the pager must not
// stay busy for the rest of the scene, and the sub-page comes to rest.
TEST_F(PagerTest, AKillOfEveryTweenDuringASlideLeavesThePagerUsable) {
  buttons().nextBtnClick();
  runner.Advance(0.1);
  platform::KillAllTweens();
  runner.Advance(1.0);
  Next();
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(RestingX(2), 0.0f);
  EXPECT_EQ(RestingX(3), 0.0f);
  // ClickDone may also run when no slide is in progress; the busy flag then stays clear.
  buttons().ClickDone();
  EXPECT_FALSE(buttons().click);
}

TEST_F(PagerTest, TheTabKeepsItsSubPageAndRefillsIt) {
  Next();
  Next();
  Next();
  buttons().rulesBtnClick();
  UseLanguage("Turkish");
  buttons().howPlayBtnClick();
  // Three presses led to sub-page 4, and the visit to the rules kept it. The texts are filled
  // again on return, because the language changed meanwhile. The scene's text array is used from 1
  // and the table from 0, so text 14 is entry 13.
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(settings().howToPlayTxt[14]->text, kTurkishWindowTexts.howToPlayTxt[13]);
  EXPECT_EQ(settings().howToPlayTxt[13]->text, "Nasıl oynanır :");
}

class InfoPagesTest : public SettingsTest {};

TEST_F(InfoPagesTest, TheRulesAndHowToPlayLinesAreWrittenInTheLanguage) {
  OpenWindow();
  buttons().rulesBtnClick();
  EXPECT_EQ(settings().rulesTxt[2]->text, "First place gets 5 points, second gets 2 points, third gets 1 point..");
  buttons().howPlayBtnClick();
  EXPECT_EQ(settings().howToPlayTxt[1]->text, "How to play : ");
  EXPECT_EQ(settings().howToPlayTxt[21]->text, "How to play :");
  EXPECT_EQ(settings().howToPlayTxt[19]->text.front(), ' ');
  EXPECT_EQ(settings().howToPlayTxt[28]->text, "");
  UseLanguage("Turkish");
  buttons().rulesBtnClick();
  EXPECT_EQ(settings().rulesTxt[8]->text, "Gösterge Kuralı :");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(InfoPagesTest, AnEmptyStoreShowsZerosAndTheDefaultNames) {
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string p = "player" + std::to_string(seat);
    // The suffix must be spelled TotolScore, as in the keys that the statistics test stores;
    // another spelling would name another key and leave an old score in place.
    for (const char* count : {"First", "Second", "Third", "TotolScore"}) PlayerPrefs::DeleteKey(p + count);
  }
  PlayerPrefs::DeleteKey("P3Name");
  OpenWindow();
  buttons().statisticsBtnClick();
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(settings().playerFirstTxt[seat]->text, "0");
    EXPECT_EQ(settings().playerSecondTxt[seat]->text, "0");
    EXPECT_EQ(settings().playerThirdTxt[seat]->text, "0");
    EXPECT_EQ(settings().playerTotolScoreTxt1[seat]->text, "0");
  }
  EXPECT_EQ(settings().playerNameTxt1[3]->text, "Player 3");
  EXPECT_EQ(settings().titleTotalScoreTxt->text, "Total Score");
}

// The counts are per seat: a renamed seat keeps its row.
TEST_F(InfoPagesTest, TheStatisticsShowTheStoredCountsAsTheyAreNow) {
  PlayerPrefs::SetInt("player2First", 3);
  PlayerPrefs::SetInt("player2TotolScore", 17);
  PlayerPrefs::SetInt("player4Third", 1);
  PlayerPrefs::SetString("P2Name", "Ali");
  PlayerPrefs::SetInt("player2Avatar", 6);
  UseLanguage("Turkish");
  OpenWindow();
  buttons().statisticsBtnClick();
  EXPECT_EQ(settings().playerNameTxt1[2]->text, "Ali");
  EXPECT_EQ(settings().playerFirstTxt[2]->text, "3");
  EXPECT_EQ(settings().playerTotolScoreTxt1[2]->text, "17");
  EXPECT_EQ(settings().playerThirdTxt[4]->text, "1");
  EXPECT_EQ(settings().statisticsPnlAvatar[2]->sprite.name, std::string(art_names::kAvatars[6]));
  EXPECT_EQ(settings().titleSecondTxt->text, "İkincilik");
  // The page is still open here: a second click on its own tab reads the store again, so 3 becomes
  // 4.
  PlayerPrefs::SetInt("player2First", 4);
  buttons().statisticsBtnClick();
  EXPECT_EQ(settings().playerFirstTxt[2]->text, "4");
}

// Every text of every page is written in both languages: only the three
// empty how-to-play lines stay empty.
TEST_F(InfoPagesTest, EveryPageIsFilledInBothLanguages) {
  for (const char* language : {"Turkish", "English"}) {
    UseLanguage(language);
    OpenWindow();
    // Each tab is clicked so that its page has been filled in this language before the texts are
    // read.
    buttons().namesBtnClick();
    buttons().rulesBtnClick();
    buttons().howPlayBtnClick();
    buttons().statisticsBtnClick();
    buttons().settingsBtnClick();
    for (const auto& object : engine.activeScene()->objects()) {
      const auto* text = object->GetComponent<platform::Text>();
      bool inWindow = false;
      // The walk starts at the object itself and goes up to the root without asking what is
      // active, so texts on pages hidden at this moment are checked too.
      for (const platform::Transform* t = &object->transform(); t != nullptr; t = t->parent()) {
        inWindow = inWindow || t->gameObject().name == "settingsPnl";
      }
      const bool blank = object->name == "howToPlayTxt20" || object->name == "howToPlayTxt24" ||
                         object->name == "howToPlayTxt28" || object->name.starts_with("messageTxt");
      if (text != nullptr && inWindow && !blank) {
        EXPECT_FALSE(text->text.empty()) << language << " " << object->name;
      }
    }
    panels().CloseSettingsPnl();
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(InfoPagesTest, TheScenesCaptionsFollowTheLanguage) {
  TextLanguage& captions = *engine.activeScene()->Find("TextLanguage")->GetComponent<TextLanguage>();
  UseLanguage("Turkish");
  captions.SetIt();
  EXPECT_EQ(captions.howPlayBtnTxt->text, "Nasıl oynanır");
  EXPECT_EQ(captions.newAGameBtnTxt1->text, "Yeni oyun başlat");
  EXPECT_EQ(captions.pauseTxt->text, "Cihazda yeterli RAM olmadığından dolayı Oyun durduruldu!");
  UseLanguage("");
  // An empty language counts as not Turkish, so the captions go back from Turkish to English.
  captions.SetIt();
  EXPECT_EQ(captions.statisticsBtnTxt->text, "Statistics");
  EXPECT_EQ(captions.settingSaweBtnTxt->text, "Save");
  EXPECT_EQ(captions.reDistributionBtnTxt->text, "Redistribute the stones");
  // The captions are their own panels' texts, not others of the same name.
  for (const platform::Text* caption : {captions.pauseTxt, captions.playBtnTxt, captions.stonesAreGoneTxt}) {
    bool inPanel = false;
    for (const platform::Transform* t = &caption->transform(); t != nullptr; t = t->parent()) {
      inPanel = inPanel || t->gameObject().name == "pausePnl" || t->gameObject().name == "continueOrNewGamePnl";
    }
    EXPECT_TRUE(inPanel) << caption->gameObject().name;
  }
  EXPECT_TRUE(NothingFailed());
}

// The 3D buttons of the current language are the ones shown; a language
// other than Turkish (even none yet) shows the English ones.
TEST_F(InfoPagesTest, TheThreeDButtonsOfTheLanguageAreShown) {
  SettingsControl& s = settings();
  // Fresh objects fill the ten fields in a fixed order: 0 to 4 are the fields without the suffix
  // 1, shown for Turkish, and 5 to 9 those with it, shown otherwise. With the empty language,
  // object 2 must be hidden and object 7 shown, since (i < 5) == turkish is false for 2 and true
  // for 7.
  platform::GameObject* variants[10];
  for (int i = 0; i < 10; ++i) variants[i] = &engine.activeScene()->CreateObject("variant" + std::to_string(i));
  s.reOrderSerial = variants[0];
  s.reOrderTwin = variants[1];
  s.openToSerialBtn = variants[2];
  s.openToTwinBtn = variants[3];
  s.addStoneToPerBtn = variants[4];
  s.reOrderSerial1 = variants[5];
  s.reOrderTwin1 = variants[6];
  s.openToSerialBtn1 = variants[7];
  s.openToTwinBtn1 = variants[8];
  s.addStoneToPerBtn1 = variants[9];
  for (const char* language : {"Turkish", "", "English"}) {
    UseLanguage(language);
    s.Start();
    const bool turkish = std::string(language) == "Turkish";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(variants[i]->activeSelf(), (i < 5) == turkish) << language << i;
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
