// The game-flow panels: the modal flag each opening and closing leaves, the
// pause and its game clock, the win panel's doubling, the take-back button
// and the new-game and redeal waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hand/gold_manager.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/store/player_prefs.h"
#include "services/admob_manager.h"
#include "ui/panels_fixture.h"

namespace okey::testing {
namespace {

class FlowPanelsTest : public PanelsTest {
 protected:
  FlowPanelsTest() {
    Begin();
    runner.Advance(0.3);
  }
  AdmobManager& adverts() { return *AdmobManager::admobManager; }
};

// One row: `before` is forced into openPnl, and `after` must stand there as soon as `run` returns.
struct FlagCase {
  const char* operation;
  std::function<void(PanelControl&)> run;
  bool before;
  bool after;
};

// The flag is written by hand before each row, so a row does not depend on the one above. No time
// is advanced, which pins the change to the call itself and not to the end of an animation. Both
// loading calls leave the flag as they find it, and opening the offer clears one that was set.
TEST_F(FlowPanelsTest, EveryOpeningSetsTheModalFlagButLoadingAndOfferAndEveryClosingClearsIt) {
  const std::vector<FlagCase> cases = {
      {"OpenSettingsPnl", [](PanelControl& p) { p.OpenSettingsPnl(); }, false, true},
      {"CloseSettingsPnl", [](PanelControl& p) { p.CloseSettingsPnl(); }, true, false},
      {"OpenContinueDiscardedPnl", [](PanelControl& p) { p.OpenContinueDiscardedPnl(); }, false, true},
      {"CloseContinueDiscardedPnl", [](PanelControl& p) { p.CloseContinueDiscardedPnl(); }, true, false},
      {"OpenPausePnl", [](PanelControl& p) { p.OpenPausePnl(); }, false, true},
      {"ClosePausePnl", [](PanelControl& p) { p.ClosePausePnl(); }, true, false},
      {"OpenContinueOrNewGamePnl", [](PanelControl& p) { p.OpenContinueOrNewGamePnl(3); }, false, true},
      {"OpenWinPnl", [](PanelControl& p) { p.OpenWinPnl(200); }, false, true},
      {"CloseWinPnl", [](PanelControl& p) { p.CloseWinPnl(); }, true, false},
      {"OpenLoadingPnl over a panel", [](PanelControl& p) { p.OpenLoadingPnl(); }, true, true},
      {"OpenLoadingPnl alone", [](PanelControl& p) { p.OpenLoadingPnl(); }, false, false},
      {"CloseLoadingPnl", [](PanelControl& p) { p.CloseLoadingPnl(); }, true, true},
      {"OpenAdsPnl2 over the win panel", [](PanelControl& p) { p.OpenAdsPnl2(2); }, true, false},
      {"CloseAdsPnl1", [](PanelControl& p) { p.CloseAdsPnl1(); }, true, false},
      {"OpenGiveGoldDailyPnlPnl", [](PanelControl& p) { p.OpenGiveGoldDailyPnlPnl(); }, false, true},
      {"CloseGiveGoldDailyPnlPnl", [](PanelControl& p) { p.CloseGiveGoldDailyPnlPnl(); }, true, false},
      {"CloseBetPnl with another panel shown", [](PanelControl& p) { p.CloseBetPnl(); }, true, false},
  };
  for (const FlagCase& c : cases) {
    panels().openPnl = c.before;
    c.run(panels());
    EXPECT_EQ(panels().openPnl, c.after) << c.operation;
    SetTimeScale(1.0f);
  }
  EXPECT_TRUE(NothingFailed());
}

// The two samples bracket the end of the opening: after 0.25 seconds the clock still runs, after
// 0.35 it stands.
TEST_F(FlowPanelsTest, ThePauseStopsTheGameClockOnlyOnceItsOpeningEnded) {
  panels().OpenPausePnl();
  runner.Advance(0.25);
  EXPECT_EQ(TimeScale(), 1.0f);
  runner.Advance(0.1);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(Shown(panels().pausePnl));

  // Frozen: a wait and a tween on game time stand still.
  bool waited = false;
  // The lambda captures nothing and gets the flag by reference, so the suspended coroutine depends
  // on `waited`, which lives until the test ends, and not on the closure.
  auto waitHalfASecond = [](bool& done) -> platform::Routine {
    co_await platform::Wait{0.5f};
    done = true;
  };
  buttons().StartCoroutine(waitHalfASecond(waited));
  float value = 0;
  platform::ValueTo([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
  // Two seconds is four times what the wait and the tween need, so an unchanged flag and value
  // mean that game time stood still.
  runner.Advance(2.0);
  EXPECT_FALSE(waited);
  EXPECT_EQ(value, 0.0f);

  // The closing moves only once the caller gave the clock back.
  panels().ClosePausePnl();
  runner.Advance(0.5);
  EXPECT_FALSE(Hidden(panels().pausePnl));
  SetTimeScale(1.0f);
  // The 0.6 seconds must cover the closing as well as the full 0.5 seconds that the wait and the
  // tween still had to run, since none of it passed while the clock stood.
  runner.Advance(0.6);
  EXPECT_TRUE(Hidden(panels().pausePnl));
  EXPECT_TRUE(waited);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(FlowPanelsTest, APanelClosedDuringItsOpeningStaysClosedAndAPauseSoClosedNeverFreezes) {
  struct Case {
    const char* panel;
    std::function<void()> open;
    std::function<void()> close;
    platform::GameObject* object;
  };
  PanelControl& p = panels();
  for (const Case& c : {Case{"pause", [&p] { p.OpenPausePnl(); }, [&p] { p.ClosePausePnl(); }, p.pausePnl},
                        Case{"win", [&p] { p.OpenWinPnl(100); }, [&p] { p.CloseWinPnl(); }, p.winPnl}}) {
    c.open();
    // 0.1 seconds falls inside the opening. The full second after the close is long enough for a
    // surviving end-of-opening step to show itself, either as time scale 0 or as a panel that came
    // back.
    runner.Advance(0.1);
    c.close();
    runner.Advance(1.0);
    EXPECT_EQ(TimeScale(), 1.0f) << c.panel;
    EXPECT_TRUE(Hidden(c.object)) << c.panel;
    EXPECT_FALSE(p.openPnl) << c.panel;
  }
}

TEST_F(FlowPanelsTest, TheDiscardWarningSpeaksThePlayersLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> texts;
  };
  for (const Case& c :
       {Case{"Turkish",
             {"Oyun kurallarına göre", "İşlenebilen bir taşı atarsanız 101 puan ceza alacaksınız!", "Vazgeç",
              "Devam et"}},
        Case{"English",
             {"According to the game rules", "If you throw a craftable stone, you will be penalized 101 points!",
              "Cancel", "Continue"}}}) {
    platform::PlayerPrefs::SetString("Language", c.language);
    panels().OpenContinueDiscardedPnl();
    EXPECT_EQ((std::vector<std::string>{panels().continueDiscardedTxt->text, panels().continueDiscardedTxt1->text,
                                        panels().discardedCancelBtnTxt->text,
                                        panels().discardedContinueBtnTxt->text}),
              c.texts)
        << c.language;
    EXPECT_TRUE(panels().AwaitsDiscardAnswer());
    panels().CloseContinueDiscardedPnl();
    EXPECT_FALSE(panels().AwaitsDiscardAnswer());
  }
}

// Both clicks come with no time between them, so the second must be refused by state that the
// first changed at once, not by the panel having disappeared. The click sound serves as the
// counter.
TEST_F(FlowPanelsTest, OnlyTheFirstCancelOfTheDiscardWarningCounts) {
  SetInt("sound", 1);
  const int before = OneShots(buttons().buttonAS);
  panels().OpenContinueDiscardedPnl();
  buttons().DiscardedCancelBtnClick();
  buttons().DiscardedCancelBtnClick();
  EXPECT_EQ(OneShots(buttons().buttonAS), before + 1);
  runner.Advance(0.3);
  EXPECT_TRUE(Hidden(panels().continueDiscardedPnl));
  EXPECT_TRUE(NothingFailed());
}

// What one purpose must do: goldGained is added to the stored gold, and countsTo is where the win
// panel's count ends.
struct Reward {
  int purpose;
  int goldGained;
  float countsTo;
  bool doubled;
  bool tableShowsNewGold;
};

// The award of 400 and the putAmount of 300 differ so that the result shows which was paid.
// Purpose 5 pays the award: the store goes from 1000 to 1400, the panel counts to 800 and the
// table still reads 1000. Purpose 6 pays putAmount: store and table reach 1300 and the panel
// counts to 600. Purposes 0 and 7 pay nothing.
TEST_F(FlowPanelsTest, ARewardGrantsWhatItsPurposeDoubles) {
  for (const Reward& c : {Reward{5, 400, 800.0f, true, false}, Reward{6, 300, 600.0f, true, true},
                          Reward{0, 0, 400.0f, false, false}, Reward{7, 0, 400.0f, false, false}}) {
    SetInt("goldCount", 1000);
    finish().awardWon = 400;
    match().putAmount = 300;
    GoldManager::goldManager->SetCnt(1000);
    panels().OpenWinPnl(400);
    runner.Advance(3.0);
    ASSERT_EQ(panels().winPnlGoldCountTxt->text, "400");
    adverts().btn = c.purpose;
    panels().OpenAdsPnl2(2);
    runner.Advance(0.3);
    buttons().rewardedBtnClick1();
    runner.Advance(2.5);
    EXPECT_EQ(Int("goldCount"), 1000 + c.goldGained) << c.purpose;
    EXPECT_EQ(panels().cntFloat, c.countsTo) << c.purpose;
    EXPECT_EQ(buttons().winPnlDoubleBtn->activeSelf(), !c.doubled) << c.purpose;
    EXPECT_EQ(buttons().takenTxtBg->activeSelf(), c.doubled) << c.purpose;
    EXPECT_EQ(Hidden(panels().adsPnl1), c.doubled) << c.purpose;
    EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, c.tableShowsNewGold ? "1300" : "1000") << c.purpose;
    EXPECT_EQ(adverts().btn, c.purpose) << "the purpose is kept";
    // A reward that pays has closed the offer already, but after purposes 0 and 7 it is still open
    // and would carry over into the next row.
    panels().CloseAdsPnl1();
    panels().CloseWinPnl();
    runner.Advance(0.3);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(FlowPanelsTest, EveryWinOffersTheDoubleAgain) {
  panels().OpenWinPnl(200);
  // Taking the double hides its button and shows the taken text; the next OpenWinPnl has to undo
  // both, or a later win could not be doubled.
  adverts().btn = 5;
  buttons().rewardedBtnClick1();
  ASSERT_FALSE(buttons().winPnlDoubleBtn->activeSelf());
  panels().CloseWinPnl();
  runner.Advance(0.3);
  panels().OpenWinPnl(800);
  EXPECT_TRUE(buttons().winPnlDoubleBtn->activeSelf());
  EXPECT_FALSE(buttons().takenTxtBg->activeSelf());
  EXPECT_EQ(panels().winPnlDoubleBtnTxt->text, "Double");
}

TEST_F(FlowPanelsTest, ClosingTheWinPanelAfterAnOkeyFinishGoesOnWithTheHandsEndAndEmptiesThePot) {
  StartMatch(50);
  ASSERT_TRUE(WaitForPlay());
  match().putAmount = 500;
  // Without the finish flag the close keeps the 500 and opens no finish panel. With it, the same
  // call clears the flag and empties putAmount at once, while the finish panel is looked for only
  // 0.3 seconds later.
  panels().finish = false;
  panels().OpenWinPnl(500);
  panels().CloseWinPnl();
  runner.Advance(0.6);
  EXPECT_EQ(match().putAmount, 500);
  EXPECT_TRUE(Hidden(panels().finishPnl));

  panels().OpenWinPnl(500);
  panels().finish = true;
  runner.Advance(0.6);
  panels().CloseWinPnl();
  EXPECT_FALSE(panels().finish);
  EXPECT_EQ(match().putAmount, 0);
  runner.Advance(0.3);
  EXPECT_TRUE(Hidden(panels().winPnl));
  EXPECT_TRUE(Shown(panels().finishPnl));
  EXPECT_FALSE(match().gameState);
  // A second close finds no okey finish to go on with.
  panels().CloseWinPnl();
  EXPECT_TRUE(NothingFailed());
}

TEST_F(FlowPanelsTest, TheConfettiIsSilentWithTheSoundOff) {
  // Only the value 1 plays; 2 is tried because a check for non-zero would let it through.
  for (const int sound : {1, 0, 2}) {
    SetInt("sound", sound);
    const int before = OneShots(panels().audioConfetti);
    panels().GoldCountCounter(100, true);
    EXPECT_EQ(OneShots(panels().audioConfetti) - before, sound == 1 ? 1 : 0) << sound;
  }
}

TEST_F(FlowPanelsTest, TheTakeBackButtonBobsOnceHoweverOftenItIsShown) {
  ButtonControl& b = buttons();
  b.TakeBackBtnShow();
  const platform::TweenPtr first = b.tweener;
  b.TakeBackBtnShow();
  EXPECT_EQ(b.tweener, first);
  EXPECT_TRUE(b.takeBackBtn->activeSelf());
  // The start values lie outside the expected range of -100 to -70, so the first frame replaces
  // both. The ends of the swing may fall between two frames, hence the tolerance of 0.5.
  float lowest = 0;
  float highest = -1000;
  for (int frame = 0; frame < 120; ++frame) {
    runner.Step(1);
    lowest = std::min(lowest, b.rectTransform->anchoredPosition.y);
    highest = std::max(highest, b.rectTransform->anchoredPosition.y);
  }
  EXPECT_NEAR(lowest, -100.0f, 0.5f);
  EXPECT_NEAR(highest, -70.0f, 0.5f);
  b.TakeBackBtnClose();
  EXPECT_FALSE(b.takeBackBtn->activeSelf());
  EXPECT_FALSE(first->IsActive());
  runner.Advance(1.0);
  // Killing the tween alone would leave the button wherever the swing had got to; the close must
  // also bring it back to -100.
  EXPECT_EQ(b.rectTransform->anchoredPosition, (platform::Vector2{0.0f, -100.0f}));
  // Closing a hidden button keeps it hidden at rest.
  b.TakeBackBtnClose();
  EXPECT_FALSE(b.sw);
  EXPECT_FALSE(b.takeBackBtn->activeSelf());
}

TEST_F(FlowPanelsTest, NewGameWaitsLongerWhileAComputerSeatPlays) {
  struct Case {
    int order;
    double wait;
  };
  // Order 1 waits 0.5 seconds, orders 3 and 0 wait 3. Each is sampled 0.1 seconds before the end
  // and 0.35 after it, so order 1 is looked at after 0.4 and 0.85 seconds.
  for (const Case& c : {Case{1, 0.5}, Case{3, 3.0}, Case{0, 3.0}}) {
    StartMatch(50);
    ASSERT_TRUE(WaitForPlay());
    match().order = c.order;
    SetInt("sound", 1);
    const int clicks = OneShots(buttons().buttonAS);
    buttons().startNewGameBtnClick();
    EXPECT_EQ(OneShots(buttons().buttonAS), clicks + 1);
    EXPECT_FALSE(match().gameState);
    runner.Advance(c.wait - 0.1);
    EXPECT_TRUE(Shown(panels().loadingPnl)) << c.order;
    EXPECT_FALSE(panels().openPnl) << c.order;
    runner.Advance(0.45);
    EXPECT_TRUE(panels().openPnl) << c.order;
    EXPECT_TRUE(Shown(panels().betPnl)) << c.order;
    EXPECT_TRUE(Hidden(panels().loadingPnl)) << c.order;
  }
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
