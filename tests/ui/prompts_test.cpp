/*
 * Exercises the share panel, the other-games panel and the store review flow, from the press of a
 * button to what reaches the platform. The platform name, installed packages, clock and review
 * store are scripted; the results are read back from stored preferences, panel scales, captions,
 * send intents and opened links. Panels scale in and out over time, so tests advance the runner
 * before they look at a scale, while flags and texts can be read right after the call. The review
 * tests start the hand's coroutine themselves and decide when the store answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "human/drag_and_drop.h"
#include "platform/services/datetime.h"
#include "platform/services/store_review.h"
#include "platform/ui/selectable.h"
#include "ui/settings_fixture.h"
#include "ui/store_links.h"

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

class PromptsTest : public SettingsTest {
 protected:
  // The pinned time is static and would carry over into later tests if it were not cleared.
  ~PromptsTest() override { platform::LocalClock::SetNowForTests(std::nullopt); }

  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  // A second call replaces the package list, which is how a test plays an uninstall.
  static void OnAndroidWith(std::vector<std::string> packages) {
    platform::Application::SetPlatform("Android");
    platform::PackageManager::SetInstalledApplications(std::move(packages));
  }
  // Rows are numbered from 1 to 6, as in the button handlers.
  bool RowInteractable(int row) { return panels().otherGameBtn[row]->GetComponent<platform::Selectable>()->interactable; }
  const std::string& RowCaption(int row) { return panels().otherGameBtnTxt[row]->text; }
};

TEST_F(PromptsTest, TheSharePanelOpensInTheLanguageAndItsCloseClearsTheFlag) {
  UseLanguage("Turkish");
  panels().OpenGiveUsRatePnl();
  runner.Advance(0.3);
  EXPECT_TRUE(panels().openPnl);
  EXPECT_EQ(panels().giveUsRatePnl->transform().localScale(), platform::Vector3::One());
  EXPECT_EQ(panels().giveUsRatePnlTxt->text, "Oyunu paylaş arkadaşların ilk senden duysun!");
  EXPECT_EQ(panels().giveUsRatePnlBtnTxt->text, "Paylaş");
  buttons().CloseGiveUsRatePnlBtnClick();
  runner.Advance(0.3);
  EXPECT_FALSE(panels().openPnl);
  EXPECT_EQ(panels().giveUsRatePnl->transform().localScale(), platform::Vector3{});
}

// "Later" dates the next offer a day after the press and leaves the
// prompt schedule alone.
TEST_F(PromptsTest, LaterIsDatedADayAfterThePress) {
  PlayerPrefs::SetInt("showSharePanel", 9);
  // The last day of February in a year without a leap day, shortly before midnight: one day later
  // is March 1 at the same time, so the date has to roll over into the next month.
  platform::LocalClock::SetNowForTests(platform::DateTime{2026, 2, 28, 23, 30, 5});
  panels().OpenGiveUsRatePnl();
  buttons().LaterRateTheGameBtnClick();
  EXPECT_EQ(Int("rateTheGameShowPnl"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("rateTheGameShowPnlDate"), "2026-03-01 23:30:05");
  // The press itself stays in dt1, undisturbed by the added day.
  EXPECT_EQ(platform::ToText(buttons().dt1), "2026-02-28 23:30:05");
  EXPECT_EQ(Int("showSharePanel"), 9);
  EXPECT_FALSE(panels().openPnl);
}

// The share closes the panel at once and hands the store link on at the
// end of the frame, offering the first application.
TEST_F(PromptsTest, ShareHandsTheStoreLinkOnAfterClosingThePanel) {
  std::vector<platform::SendIntent> handled;
  platform::SendIntents::SetHandler([&](const platform::SendIntent& intent) { handled.push_back(intent); });
  panels().OpenGiveUsRatePnl();
  buttons().RateTheGameBtnClick();
  EXPECT_FALSE(panels().openPnl);
  // Nothing has been sent yet at this point; the one step below runs the frame to its end, where
  // the link is handed on.
  EXPECT_TRUE(handled.empty());
  runner.Step(1);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].type, "text/plain");
  EXPECT_EQ(handled[0].title, "TITLE");
  EXPECT_EQ(handled[0].text, GameStoreWebLink());
  EXPECT_TRUE(handled[0].text.ends_with("/store/apps/details?id=com.tezvora.lurvanta")) << handled[0].text;
  EXPECT_EQ(handled[0].initialIntents, std::vector<std::string>{"com.facebook.katana"});
}

// No handler is set, so nobody takes the intent. It still counts as started, and the steps leave
// time for a failure to be reported.
TEST_F(PromptsTest, AShareNoApplicationTakesIsDroppedWithoutAReport) {
  buttons().RateTheGameBtnClick();
  runner.Step(2);
  EXPECT_EQ(platform::SendIntents::started().size(), 1u);
  EXPECT_TRUE(NothingFailed());
}

// The expected due is the answer of IsPackageInstalled, which is true while at least one of the
// six is missing, not when a package was found.
struct CountCase {
  const char* label;
  std::vector<std::string> installed;
  int counted;
  bool due;
};

class PackageCountTest : public PromptsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PackageCountTest, TheCountIsDueUnlessAllSixAreInstalled) {
  OnAndroidWith(GetParam().installed);
  // This call does the counting, so it has to come before the look at otherCnt.
  EXPECT_EQ(hand().IsPackageInstalled(), GetParam().due);
  EXPECT_EQ(hand().otherCnt, GetParam().counted);
  EXPECT_TRUE(NothingFailed());
}

std::vector<std::string> AllSix() {
  std::vector<std::string> all;
  for (const OtherGame& game : kOtherGames) all.emplace_back(game.storeId);
  return all;
}

// Only exact ids from the table count. In "otherRowNotPrefix" the first package is a row and the
// second is this game itself, which is not one of the six, so the count is 1; differing case gives
// 0, and an unrelated package on top of all six leaves it at 6. The lambda at the end uses the
// label as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Installed, PackageCountTest,
    ::testing::Values(CountCase{"none", {}, 0, true}, CountCase{"allSix", AllSix(), 6, false},
                      // The bare prefix counts only for itself.
                      CountCase{"prefixRowAlone", {"com.tezvora"}, 1, true},
                      CountCase{"otherRowNotPrefix", {"com.tezvora.rivolka", "com.tezvora.lurvanta"}, 1, true},
                      CountCase{"caseMatters", {"com.tezvora.Rivolka", "COM.TEZVORA"}, 0, true},
                      CountCase{"allSixAndMore", [] {
                                  auto all = AllSix();
                                  all.push_back("org.example.mail");
                                  return all;
                                }(), 6, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Without a package manager (the desktop) the count answers false and
// reports nothing: a report would quit the game once the prompt is due.
TEST_F(PromptsTest, WithoutAPackageManagerTheCountIsNotDueAndNothingIsReported) {
  // Starts from a leftover count to show that the call sets it back to 0 even when it cannot ask
  // for packages.
  hand().otherCnt = 4;
  EXPECT_FALSE(hand().IsPackageInstalled());
  EXPECT_EQ(hand().otherCnt, 0);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(PromptsTest, OnAndroidInstalledRowsAreDisabledAndCaptionedLoaded) {
  // These two ids belong to rows 2 and 6, the ones expected to be disabled below.
  OnAndroidWith({"com.tezvora.sendrup", "com.tezvora.tremvik"});
  buttons().otherOurGamesBtnClick();
  runner.Advance(0.3);
  EXPECT_TRUE(panels().openPnl);
  for (int row = 1; row <= 6; ++row) {
    const bool installed = row == 2 || row == 6;
    EXPECT_EQ(RowInteractable(row), !installed) << row;
    EXPECT_EQ(RowCaption(row), installed ? "Loaded" : "Go to Google play") << row;
  }
  // Uninstalled meanwhile: the caption comes back, the row stays disabled.
  buttons().CloseOurGamesPnlBtnClick();
  OnAndroidWith({"com.tezvora.tremvik"});
  UseLanguage("Turkish");
  // The captions are read without advancing the runner: they are written in the current language
  // as the panel is opened, not when it has finished scaling.
  buttons().otherOurGamesBtnClick();
  EXPECT_EQ(RowCaption(2), "Google play'e git");
  EXPECT_FALSE(RowInteractable(2));
  EXPECT_EQ(RowCaption(6), "Yüklü");
  EXPECT_EQ(panels().suggestionNeverTxt->text, "Tekrar sorma");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(PromptsTest, OnTheDesktopEveryRowOffersItsStorePage) {
  buttons().otherOurGamesBtnClick();
  for (int row = 1; row <= 6; ++row) {
    EXPECT_TRUE(RowInteractable(row));
    EXPECT_EQ(RowCaption(row), "Go to Google play");
  }
  EXPECT_EQ(panels().otherOurGamesPnlTxt->text, "Have you tried our other games?");
  // Row 3 holds the bare prefix id and row 1 a longer one. Pressing them in this order shows that
  // the row number picks the id and that links are recorded in order of the presses.
  buttons().OtherOurGamesPnlGameBtnClick(3);
  buttons().OtherOurGamesPnlGameBtnClick(1);
  EXPECT_EQ(platform::Application::openedUrls(),
            (std::vector<std::string>{"market://details?id=com.tezvora&pli=1",
                                      "market://details?id=com.tezvora.rivolka&pli=1"}));
  EXPECT_TRUE(NothingFailed());
}

// "Later" and "Never ask" close the panel like its close button; no
// refusal is kept.
TEST_F(PromptsTest, LaterAndNeverAskCloseTheOtherGamesPanel) {
  // Each pass opens the panel anew, so the pass after "Never ask" also shows that it can still be
  // opened. The buttons are looked up by name in the scene and clicked there, which covers their
  // wiring as well as the handlers.
  for (const char* button : {"suggestionLaterBtn", "suggestionNeverBtn", "closeOurGamesPnlBtn"}) {
    buttons().otherOurGamesBtnClick();
    runner.Advance(0.3);
    engine.activeScene()->Find(button)->GetComponent<platform::Selectable>()->Click();
    runner.Advance(0.3);
    EXPECT_FALSE(panels().openPnl) << button;
    EXPECT_EQ(panels().otherOurGamesPnl->transform().localScale(), platform::Vector3{}) << button;
  }
}

// The review flow, scripted as the store would answer.
class ScriptedStore : public platform::ReviewBackend {
 public:
  platform::ReviewErrorCode answer = platform::ReviewErrorCode::NoError;
  int requests = 0;
  std::vector<std::string> launched;
  void Request(const std::shared_ptr<platform::ReviewOperation>& request) override {
    ++requests;
    // Kept open instead of answered, so that the test chooses the moment. The shared pointer keeps
    // the operation alive after the coroutine that asked for it has ended.
    pending = request;
  }
  void Launch(const platform::ReviewInfo& info, const std::shared_ptr<platform::ReviewOperation>& launch) override {
    // The flow id ties the launch to the request's answer.
    launched.push_back(info.flowId);
    launch->Complete(platform::ReviewErrorCode::NoError);
  }
  std::shared_ptr<platform::ReviewOperation> pending;
};

class ReviewTest : public PromptsTest {
 protected:
  ReviewTest() { platform::ReviewManager::Install(&store); }
  // Runs before the member store goes away, so the manager is not left with its address.
  ~ReviewTest() override { platform::ReviewManager::Install(nullptr); }
  ScriptedStore store;
};

TEST_F(ReviewTest, TheReviewFlowIsLaunchedWithWhatTheRequestBrought) {
  hand().StartCoroutine(hand().enumerator());
  // The coroutine waits before it asks: no request after 0.05 seconds, one by 0.15.
  runner.Advance(0.05);
  EXPECT_EQ(store.requests, 0);
  runner.Advance(0.1);
  ASSERT_EQ(store.requests, 1);
  EXPECT_TRUE(store.launched.empty());
  // The store answers in a later frame, after the routine ended.
  runner.Advance(1.0);
  // Completing the request launches the flow within this same call, so no frame is needed before
  // the check.
  store.pending->Complete(platform::ReviewErrorCode::NoError, {"flow-7"});
  EXPECT_EQ(store.launched, std::vector<std::string>{"flow-7"});
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ReviewTest, AFailedRequestOrNoStoreShowsNothingAndReportsNothing) {
  hand().StartCoroutine(hand().enumerator());
  runner.Advance(0.2);
  store.pending->Complete(platform::ReviewErrorCode::NoStore);
  EXPECT_TRUE(store.launched.empty());
  // The second half runs the coroutine with no backend at all, which has to end as quietly as the
  // refused request.
  platform::ReviewManager::Install(nullptr);
  hand().StartCoroutine(hand().enumerator());
  runner.Advance(0.2);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
