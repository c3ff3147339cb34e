// The bet and game-mode panel as the player meets it: what it restores when
// it opens, what a click on a mode or a bet stores, and the match its play
// button starts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hand/notification_manager.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_raycast.h"
#include "ui/panels_fixture.h"

namespace okey::testing {
namespace {

class BetPanelTest : public PanelsTest {
 protected:
  // Opens on the stored choice and waits for the opening to end.
  void OpenArmed() {
    Begin();
    runner.Advance(0.3);
  }

  // Mode and row of every bet toggle that is on.
  std::vector<std::pair<int, int>> BetsOn() {
    std::vector<std::pair<int, int>> on;
    for (int m = 1; m <= 3; ++m) {
      for (int k = 1; k <= 3; ++k) {
        if (panels().gameModeTG[m][k]->isOn()) on.emplace_back(m, k);
      }
    }
    return on;
  }
  std::vector<int> ModesOn() {
    std::vector<int> on;
    for (int m = 1; m <= 3; ++m) {
      if (panels().gameModeTGToggle[m]->isOn()) on.push_back(m);
    }
    return on;
  }
  // The mode whose bets are shown, 0 for none or several.
  int GroupShown() {
    int shown = 0;
    for (int m = 1; m <= 3; ++m) {
      if (panels().betPnlOfMode[m]->activeSelf()) shown = shown == 0 ? m : -1;
    }
    return shown < 0 ? 0 : shown;
  }
  // The mode whose highlight is shown, 0 for none.
  int HighlightShown() {
    int shown = 0;
    for (int m = 1; m <= 3; ++m) {
      if (panels().choseBg[m]->activeSelf()) shown = shown == 0 ? m : -1;
    }
    return shown < 0 ? 0 : shown;
  }
  int Clicks() { return OneShots(panels().buttonAS); }
};

struct Restore {
  int storedMode;
  int storedBet;
  int mode;
  int row;
  int betAfter;
  platform::Vector2 highlight;
};

void PrintTo(const Restore& c, std::ostream* os) { *os << "gameMode " << c.storedMode << ", betAmount " << c.storedBet; }

class BetPanelRestoreTest : public BetPanelTest, public ::testing::WithParamInterface<Restore> {};

TEST_P(BetPanelRestoreTest, OpensOnTheStoredChoiceOrTheModesFirstBet) {
  const Restore& c = GetParam();
  SetInt("gameMode", c.storedMode);
  SetInt("betAmount", c.storedBet);
  OpenArmed();
  EXPECT_TRUE(panels().openPnl);
  EXPECT_TRUE(Shown(panels().betPnl));
  EXPECT_EQ(ModesOn(), std::vector<int>{c.mode});
  EXPECT_EQ(GroupShown(), c.mode);
  EXPECT_EQ(BetsOn(), (std::vector<std::pair<int, int>>{{c.mode, c.row}}));
  EXPECT_EQ(HighlightShown(), c.mode);
  EXPECT_EQ(panels().choseBgRt[c.mode]->anchoredPosition, c.highlight);
  EXPECT_TRUE(panels().GetBetChoose());
  // A stored mode outside 1 to 3 is shown as easy but kept.
  EXPECT_EQ(Int("gameMode"), c.storedMode);
  EXPECT_EQ(Int("betAmount"), c.betAfter);
  EXPECT_EQ(Clicks(), 0);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(StoredChoices, BetPanelRestoreTest,
                         ::testing::Values(Restore{2, 1000, 2, 2, 1000, {0.0f, 12.0f}},
                                           Restore{3, 50, 3, 1, 5000, {0.0f, 112.0f}},
                                           Restore{3, 25000, 3, 3, 25000, {0.0f, -88.0f}},
                                           Restore{0, 100, 1, 2, 100, {0.0f, 12.0f}},
                                           Restore{7, 2500, 1, 1, 50, {0.0f, 112.0f}},
                                           Restore{1, 777, 1, 1, 50, {0.0f, 112.0f}}));

TEST_F(BetPanelTest, TitlesAndModeWordsFollowTheLanguage) {
  Begin();
  struct Case {
    const char* language;
    std::vector<std::string> texts;
  };
  for (const Case& c : {Case{"Turkish", {"OYUN MODU", "BAHİS MİKTARI", "Kolay", "Normal", "Zor"}},
                        Case{"English", {"GAME MODE", "BET AMOUNT", "Easy", "Normal", "Hard"}}}) {
    platform::PlayerPrefs::SetString("Language", c.language);
    panels().OpenBetPnl();
    EXPECT_EQ((std::vector<std::string>{panels().betPnlTitle1->text, panels().betPnlTitle2->text,
                                        panels().gameModeTGToggleTxt[1]->text, panels().gameModeTGToggleTxt[2]->text,
                                        panels().gameModeTGToggleTxt[3]->text}),
              c.texts)
        << c.language;
  }
}

TEST_F(BetPanelTest, ABetClickStoresTheTickedAmountOnlyAndAClickOnTheTickedOneChangesNothing) {
  SetInt("sound", 1);
  OpenArmed();
  panels().gameModeTG[1][3]->Click();
  EXPECT_EQ(Int("betAmount"), 250);
  EXPECT_EQ(BetsOn(), (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(panels().choseBgRt[1]->anchoredPosition, (platform::Vector2{0.0f, -88.0f}));
  EXPECT_EQ(Clicks(), 1);

  // The toggle that went off with it stored nothing, and the ticked one
  // cannot be unticked: what is stored is always what is shown.
  panels().gameModeTG[1][3]->Click();
  EXPECT_EQ(BetsOn(), (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(Int("betAmount"), 250);
  EXPECT_TRUE(panels().GetBetChoose());
  EXPECT_EQ(HighlightShown(), 1);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(BetPanelTest, AModeWithoutTheStoredBetShowsNoneUntilOneIsPickedAndSwitchingBackShowsItAgain) {
  SetInt("gameMode", 1);
  SetInt("betAmount", 100);
  SetInt("sound", 0);
  OpenArmed();
  panels().gameModeTGToggle[3]->Click();
  EXPECT_EQ(Int("gameMode"), 3);
  EXPECT_EQ(Int("betAmount"), 100);
  EXPECT_EQ(ModesOn(), std::vector<int>{3});
  EXPECT_EQ(GroupShown(), 3);
  EXPECT_TRUE(BetsOn().empty());
  EXPECT_EQ(HighlightShown(), 0);
  EXPECT_FALSE(panels().GetBetChoose());

  // Play refuses with message 15 and takes nothing.
  const int gold = Int("goldCount");
  match().StartANewGame();
  EXPECT_EQ(NotificationManager::notificationManager->tx, "You did not choose the bet amount!");
  EXPECT_EQ(Int("goldCount"), gold);
  EXPECT_TRUE(Shown(panels().betPnl));

  panels().gameModeTGToggle[2]->Click();
  EXPECT_TRUE(BetsOn().empty());
  panels().gameModeTGToggle[1]->Click();
  EXPECT_EQ(Int("gameMode"), 1);
  EXPECT_EQ(BetsOn(), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(panels().choseBgRt[1]->anchoredPosition, (platform::Vector2{0.0f, 12.0f}));
  // The mode that is on cannot be switched off by a click.
  panels().gameModeTGToggle[1]->Click();
  EXPECT_EQ(ModesOn(), std::vector<int>{1});
  EXPECT_EQ(Clicks(), 0);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(BetPanelTest, ClicksBeforeTheFirstOpeningEndedStoreNothingAndAreSilent) {
  SetInt("sound", 1);
  Begin();
  panels().gameModeTGToggle[2]->Click();
  panels().gameModeTG[1][3]->Click();
  EXPECT_EQ(Int("gameMode"), 1);
  EXPECT_EQ(Int("betAmount"), 50);
  EXPECT_EQ(Clicks(), 0);
  runner.Advance(0.3);
  panels().gameModeTGToggle[3]->Click();
  EXPECT_EQ(Int("gameMode"), 3);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(BetPanelTest, AKillOfEveryTweenDuringTheFirstOpeningStillArmsThePanel) {
  Begin();
  platform::KillAllTweens();
  runner.Advance(0.3);
  EXPECT_TRUE(panels().first);
  panels().gameModeTG[1][2]->Click();
  EXPECT_EQ(Int("betAmount"), 100);
}

// As the window's mouse does it: a press at a point of the screen.
TEST_F(BetPanelTest, AMouseChoosesModeAndBetAndStartsTheMatch) {
  engine.SetScreenSize(1600, 900);
  SetInt("goldCount", 3000);
  OpenArmed();
  platform::Scene& scene = *engine.activeScene();
  auto clickOn = [&scene](platform::GameObject* object) {
    const platform::UiRect at = platform::ScreenRectOf(*object->GetComponent<platform::RectTransform>());
    // Near the right end, over the caption rather than the check box.
    return platform::ClickAt(scene, {at.min.x + at.size.x * 0.9f, at.min.y + at.size.y * 0.1f});
  };
  EXPECT_TRUE(clickOn(&panels().gameModeTGToggle[2]->gameObject()));
  EXPECT_TRUE(clickOn(&panels().gameModeTG[2][3]->gameObject()));
  EXPECT_EQ(Int("gameMode"), 2);
  EXPECT_EQ(Int("betAmount"), 2500);
  EXPECT_TRUE(clickOn(scene.Find("betPlayBtn")));
  EXPECT_EQ(Int("goldCount"), 500);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(BetPanelTest, PlayStartsTheMatchWithTheChosenModeAndBet) {
  SetInt("goldCount", 20000);
  OpenArmed();
  panels().gameModeTGToggle[3]->Click();
  panels().gameModeTG[3][2]->Click();
  panels().betPnl->scene().Find("betPlayBtn")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(Int("goldCount"), 10000);
  EXPECT_EQ(match().putAmount, 10000);
  EXPECT_FALSE(panels().openPnl);
  ASSERT_TRUE(WaitForPlay());
  EXPECT_TRUE(Hidden(panels().betPnl));
  EXPECT_EQ(Int("gameMode"), 3);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
