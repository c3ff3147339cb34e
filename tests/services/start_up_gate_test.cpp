/*
 * Drives the loading scene through its start-up checks with scripted consent, sign-in and
 * database, and watches which scene is active and which panel shows. A test arranges the services
 * first, then opens the scene and plays frames, since the checks begin within the first of them.
 * Passing the checks opens the splash at once, a failed service opens it when eight seconds have
 * passed, and an old version or a blocked device keeps the player on a panel. Later tests cover
 * consent, retries, late results and the daily recheck. Opening the scene again does not rewind
 * the engine's clock, so repeated passes measure their time from the current moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/services/scoped_environment.h"
#include "scenes/loading_scene.h"
#include "scenes/splash_scene.h"
#include "services/build_settings.h"
#include "services/check_open_time.h"
#include "services/firebase_device_control.h"
#include "services/gate_texts.h"
#include "services/services_fixture.h"

namespace okey::testing {
namespace {

using platform::DateTime;
using platform::LocalClock;
using Tree = platform::CloudDatabase::Tree;

// The loading scene with an empty splash to open, online, on a device
// named "desk" of model "Pixel 3", version 1.2.3.
class StartUpGateTest : public ServicesTest {
 protected:
  StartUpGateTest() {
    engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
    engine.RegisterScene(kSplashSceneIndex, [](platform::Scene&) {});
    platform::Application::SetVersion("1.2.3");
    platform::Application::SetDevice("desk", "Pixel 3");
    platform::Application::SetInstallerName("com.android.vending");
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are unset to let LANG alone choose
    // the language, whatever the machine running the tests has set.
    environment.Set("LC_ALL", std::nullopt);
    environment.Set("LC_MESSAGES", std::nullopt);
    environment.Set("LANG", "en_GB.UTF-8");
    // Consent settled before: the checks start on the first frames.
    services.consent.status = platform::Consent::Status::Obtained;
  }

  void Open() {
    engine.LoadScene(kLoadingSceneIndex);
    runner.Step(1);
  }
  // Plays frames until `seconds` of game time have passed since the start.
  void PlayUntil(double seconds) { runner.Advance(seconds - engine.clock().unscaledTime()); }
  static int Active() { return platform::SceneManager::activeSceneIndex(); }
  static FirebaseDeviceControl& Gate() { return *FirebaseDeviceControl::firebaseDeviceControl; }
  // Looks at the whole chain of parents, so an object that is itself active still counts as hidden
  // under a hidden panel.
  bool Shown(const char* name) { return engine.activeScene()->Find(name)->activeInHierarchy(); }
  // Nothing written yet means the value is no object, which counts as zero records.
  std::size_t DeviceRecords() const {
    const Tree records = database.ValueAt("deviceinfo");
    return records.is_object() ? records.size() : 0;
  }

 public:
  // Replaces the whole node, so a second call leaves no earlier minimum behind. It is public
  // because the arrange functions of the case table call it from outside the class.
  void MinimumVersion(int minimum) { database.tree["forceVersionUpdate"] = {{"release", {{"minimum", minimum}}}}; }

  platform::testing::ScopedEnvironment environment;
};

TEST_F(StartUpGateTest, PassingEveryCheckOpensTheSplashAtOnceAndWritesTheDeviceRecordOnce) {
  // Version 1.2.3 counts as 123, so this minimum is met exactly, and being equal is enough to
  // pass.
  MinimumVersion(123);
  // Near misses on purpose: another model, and the device's name with a capital letter. Neither
  // blocks "desk", so names are compared with regard to case.
  database.tree["badDevice"] = {{"models", {{"0", "Pixel 4"}}}, {"names", {{"0", "Desk"}}}};
  LocalClock::SetNowForTests(DateTime{2024, 5, 6, 12, 0, 0, 0});
  Open();
  ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  EXPECT_EQ(auth.signIns, 1);
  ASSERT_EQ(DeviceRecords(), 1u);
  const Tree record = database.ValueAt("deviceinfo").begin().value();
  std::vector<std::string> keys;
  for (const auto& field : record.items()) keys.push_back(field.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "model", "version", "date", "installerName", "token"}));
  EXPECT_EQ(record["name"], "desk");
  EXPECT_EQ(record["model"], "Pixel 3");
  EXPECT_EQ(record["version"], 123);
  EXPECT_EQ(record["date"], "202405061200000000");
  EXPECT_EQ(record["installerName"], "com.android.vending");
  EXPECT_EQ(record["token"], build_settings::RecordToken());
  // This mark is what stops the second start below from sending another record.
  EXPECT_EQ(store.GetInt("deviceinfo1"), 1);
  // The facts stay for the reports of the scenes to come.
  EXPECT_EQ(FirebaseDeviceControl::deviceName1, "desk");
  EXPECT_EQ(FirebaseDeviceControl::appv, 123);

  // The next start finds the record sent and the user signed in.
  engine.LoadScene(kLoadingSceneIndex);
  ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  EXPECT_EQ(DeviceRecords(), 1u);
  EXPECT_EQ(auth.signIns, 1);
  EXPECT_TRUE(errors.reports.empty());
}

// One row of the table: what to break or change before the start, and what the player then sees
// around the eight-second mark. `panel` is null in the rows where the splash is already open by
// then.
struct Outcome {
  const char* name;
  std::function<void(StartUpGateTest&)> arrange;
  int activeBefore8;  // the scene just before 8 s, and at 8 s
  int activeAt8;
  const char* panel;  // what the loading scene shows meanwhile
};

class GateOutcomeTest : public StartUpGateTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(GateOutcomeTest, ShowsItsPanelOrOpensTheSplashAsTheClockPassesEightSeconds) {
  const Outcome& c = GetParam();
  // A minimum of 100 lets version 123 through, so the outcome depends on what the case arranges
  // next. The arranging must come before Open, as the first frames already start the checks.
  MinimumVersion(100);
  c.arrange(*this);
  Open();
  PlayUntil(7.9);
  EXPECT_EQ(Active(), c.activeBefore8);
  // The panels belong to the loading scene, so they are looked up only while that scene is active.
  if (Active() == kLoadingSceneIndex) {
    for (const char* panel : {"loadingPnl", "forceUpdatePnl", "sorryPnl"}) {
      EXPECT_EQ(Shown(panel), std::string(panel) == c.panel) << panel;
    }
  }
  // 7.9 and 8.2 lie on either side of the time-out with some room for the length of a frame.
  PlayUntil(8.2);
  EXPECT_EQ(Active(), c.activeAt8);
  // Twelve seconds more must change nothing: a player held at the update or sorry panel is not let
  // through later.
  PlayUntil(20.0);
  EXPECT_EQ(Active(), c.activeAt8);
  EXPECT_TRUE(errors.reports.empty());
}

// A named function and not a lambda in the table, because the retry test below uses it too.
void SignInFails(StartUpGateTest& t) { t.auth.outcome = platform::ScriptedAuth::Outcome::Failed; }

// The cases fall into three groups: a service that fails or gives no usable answer waits for the
// time-out, a version or device that is refused stays on its panel, and passing values open the
// splash before 7.9 s.
INSTANTIATE_TEST_SUITE_P(
    Checks, GateOutcomeTest,
    ::testing::Values(
        Outcome{"SignInFails", SignInFails, kLoadingSceneIndex, kSplashSceneIndex, "loadingPnl"},
        Outcome{"SignInCancelled",
                [](StartUpGateTest& t) { t.auth.outcome = platform::ScriptedAuth::Outcome::Cancelled; },
                kLoadingSceneIndex, kSplashSceneIndex, "loadingPnl"},
        Outcome{"VersionReadFails", [](StartUpGateTest& t) { t.database.failingReads.insert("forceVersionUpdate"); },
                kLoadingSceneIndex, kSplashSceneIndex, "loadingPnl"},
        Outcome{"DeviceListReadCancelled",
                [](StartUpGateTest& t) { t.database.cancelledReads.insert("badDevice"); }, kLoadingSceneIndex,
                kSplashSceneIndex, "loadingPnl"},
        Outcome{"MinimumIsNoNumber",
                [](StartUpGateTest& t) { t.database.tree["forceVersionUpdate"] = {{"r", {{"m", "soon"}}}}; },
                kLoadingSceneIndex, kSplashSceneIndex, "loadingPnl"},
        Outcome{"OldVersion", [](StartUpGateTest& t) { t.MinimumVersion(124); }, kLoadingSceneIndex,
                kLoadingSceneIndex, "forceUpdatePnl"},
        Outcome{"BlockedByModel",
                [](StartUpGateTest& t) { t.database.tree["badDevice"] = {{"m", {{"0", "Pixel 3"}}}}; },
                kLoadingSceneIndex, kLoadingSceneIndex, "sorryPnl"},
        Outcome{"BlockedByName",
                [](StartUpGateTest& t) {
                  // "pixel 3" differs from the device's "Pixel 3" in its first letter and does not
                  // match, so the block here comes from the name "desk" in the second group.
                  t.database.tree["badDevice"] = {{"m", {{"0", "pixel 3"}, {"1", "x"}}}, {"n", {{"0", "desk"}}}};
                },
                kLoadingSceneIndex, kLoadingSceneIndex, "sorryPnl"},
        Outcome{"TheLastOfSeveralMinimumsCounts",
                [](StartUpGateTest& t) {
                  // 900 alone would refuse version 123. The later "100" replaces it, although it
                  // is a text, and the empty group after it does not change the result.
                  t.database.tree["forceVersionUpdate"] = {{"a", {{"x", 900}, {"y", "100"}}}, {"b", Tree::object()}};
                },
                kSplashSceneIndex, kSplashSceneIndex, nullptr},
        Outcome{"NoMinimumAtAll", [](StartUpGateTest& t) { t.database.tree.erase("forceVersionUpdate"); },
                kSplashSceneIndex, kSplashSceneIndex, nullptr}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(StartUpGateTest, TheVersionTextBecomesANumberOrZero) {
  struct Case {
    std::string text;
    int appv;
  };
  // The dots drop out and the rest is read as one number: "1.2.3" gives 123, "1..2" gives 12 and
  // "-1.5" gives -15. Spaces around it do no harm. Letters, an empty text and a number too large
  // for an int, such as 99999999999, all give 0.
  const std::vector<Case> cases = {{"1.2.3", 123}, {"", 0},     {"v1", 0},  {"99999999999", 0},
                                   {"2", 2},       {" 1.0 ", 10}, {"1..2", 12}, {"-1.5", -15}};
  for (const Case& c : cases) {
    platform::Application::SetVersion(c.text);
    Open();
    runner.Step(3);
    EXPECT_EQ(FirebaseDeviceControl::appv, c.appv) << '"' << c.text << '"';
  }
}

TEST_F(StartUpGateTest, TheUpdateAndSorryPanelsSpeakTheSystemLanguage) {
  for (const char* language : {"tr_TR.UTF-8", "en_US.UTF-8"}) {
    // Set before Open, so that the scene is built and started under the language being tested.
    environment.Set("LANG", language);
    const gate_texts::Texts& texts = std::string(language).starts_with("tr") ? gate_texts::kTurkish : gate_texts::kEnglish;
    // 200 is above the device's 123, so this start ends at the update panel.
    MinimumVersion(200);
    Open();
    // The clock runs on from one start to the next, so the half second is added to the present
    // time and not counted from zero.
    PlayUntil(engine.clock().unscaledTime() + 0.5);
    EXPECT_EQ(engine.activeScene()->Find("forceUpdateTxt")->GetComponent<platform::Text>()->text, texts.forceUpdate);
    EXPECT_EQ(engine.activeScene()->Find("goToGooglePlayBtnTxt")->GetComponent<platform::Text>()->text,
              texts.goToGooglePlay);
    // A minimum of 0 lets the version pass, which leaves the device list to decide and brings up
    // the sorry panel.
    MinimumVersion(0);
    database.tree["badDevice"] = {{"m", {{"0", "Pixel 3"}}}};
    Open();
    PlayUntil(engine.clock().unscaledTime() + 0.5);
    EXPECT_EQ(engine.activeScene()->Find("sorryTxt")->GetComponent<platform::Text>()->text, texts.sorry);
    EXPECT_EQ(engine.activeScene()->Find("closeBtnTxt")->GetComponent<platform::Text>()->text, texts.close);
    // Without this the next language would start with the device still blocked, and its update
    // panel would not be tested alone.
    database.tree.erase("badDevice");
  }
  // The last start of the loop is still held at its panel, so the gate exists and its button
  // handlers can be called directly.
  Gate().UpdateTheGameBtnClick();
  EXPECT_EQ(platform::Application::openedUrls(),
            std::vector<std::string>{"market://details?id=com.tezvora.lurvanta&pli=1"});
  Gate().CloseApp();
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(StartUpGateTest, OfflineTheSplashOpensAtOnceWithNoConsentNoRecordAndNoFacts) {
  platform::Application::SetInternetReachable(false);
  Open();
  runner.Step(1);
  EXPECT_EQ(Active(), kSplashSceneIndex);
  EXPECT_EQ(services.consent.updates, 0);
  EXPECT_EQ(auth.signIns, 0);
  EXPECT_EQ(DeviceRecords(), 0u);
  EXPECT_FALSE(FirebaseDeviceControl::deviceName1.has_value());
  // The login event does not depend on the connection and is logged even though the rest is
  // skipped.
  EXPECT_EQ(analytics.events, std::vector<std::string>{"login"});
}

TEST_F(StartUpGateTest, AConsentErrorOffersTheRetryButtonWhichRunsTheGate) {
  using Error = platform::Consent::Error;
  // Runs the same story for three points of failure, using a pointer to member to choose which
  // scripted error is set: updating the consent, loading the form or showing it.
  for (Error platform::ScriptedConsent::*step :
       {&platform::ScriptedConsent::updateError, &platform::ScriptedConsent::loadError,
        &platform::ScriptedConsent::showError}) {
    // Set again on each pass, so that consent is still open at the start whatever the pass before
    // has left.
    services.consent.status = platform::Consent::Status::Required;
    services.consent.*step = "no form today";
    Open();
    // Ten seconds is more than the gate's eight, so staying here shows that a consent error does
    // not run into the time-out.
    PlayUntil(engine.clock().unscaledTime() + 10.0);
    ASSERT_EQ(Active(), kLoadingSceneIndex);
    EXPECT_TRUE(Shown("tryAgainBtn"));
    EXPECT_FALSE(Shown("spinner1"));
    // The error has to be gone before the click, so that the retry meets working consent.
    services.consent.*step = std::nullopt;
    engine.activeScene()->Find("tryAgainBtn")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(Shown("tryAgainBtn"));
    ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  }
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(StartUpGateTest, ConsentIsAskedWhileRequiredAndTheGateStartsOnceItIsSettled) {
  services.consent.status = platform::Consent::Status::Required;
  Open();
  ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  EXPECT_EQ(services.consent.shows, 1);
  // Loads are counted apart from shows: the one form shown goes with two loads.
  EXPECT_EQ(services.consent.loads, 2);
  EXPECT_EQ(DeviceRecords(), 1u);
}

TEST_F(StartUpGateTest, TheDeviceIsMarkedSentOnlyOnceItsRecordIsStored) {
  database.writesFail = true;
  Open();
  ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  // The failed write does not hold the player up, but it leaves the device unmarked, so the next
  // start sends the record again.
  EXPECT_FALSE(store.HasKey("deviceinfo1"));

  database.writesFail = false;
  // Results are now kept back until Release, which opens a gap between sending the record and
  // learning that it is stored.
  database.results.hold = true;
  Open();
  runner.Step(5);
  // The failed attempt of the first start and the one now waiting; the second still must not set
  // the mark.
  EXPECT_EQ(database.updates.size(), 2u);
  EXPECT_FALSE(store.HasKey("deviceinfo1"));
  database.results.Release();
  runner.Step(2);
  EXPECT_EQ(store.GetInt("deviceinfo1"), 1);
}

TEST_F(StartUpGateTest, ARetryEndsTheEarlierRunSoItsTimeOutCountsFromTheRetry) {
  SignInFails(*this);
  Open();
  PlayUntil(5.0);
  // The first run would time out at 8 s. The retry at 5 s starts the count again, so the splash is
  // due at 13 s: not yet at 12.9, open by 13.2.
  Gate().TryAgainBtnClick();
  PlayUntil(12.9);
  EXPECT_EQ(Active(), kLoadingSceneIndex);
  PlayUntil(13.2);
  EXPECT_EQ(Active(), kSplashSceneIndex);

  // Two runs whose sign-in results come late: only the newer one's count.
  auth.outcome = platform::ScriptedAuth::Outcome::SignedIn;
  auth.results.hold = true;
  // With the store emptied no device is marked as sent, so a run that counts has a record to write
  // and can be seen in the updates.
  store.DeleteAll();
  Open();
  runner.Step(3);
  // Starts a second run while the sign-in of the first is still held back; Release then delivers
  // what both are waiting for.
  Gate().StartIt();
  auth.results.Release();
  ASSERT_TRUE(runner.RunUntil([] { return Active() == kSplashSceneIndex; }, 1.0));
  // Two updates here would mean that the older run had gone on as well.
  EXPECT_EQ(database.updates.size(), 1u);
}

TEST_F(StartUpGateTest, ResultsThatComeAfterTheLoadingSceneHasGoneChangeNothing) {
  database.results.hold = true;
  Open();
  PlayUntil(8.1);
  ASSERT_EQ(Active(), kSplashSceneIndex);
  // Makes sure something really is waiting; otherwise the releases below would prove nothing.
  ASSERT_GT(database.results.kept(), 0u);
  database.results.Release();
  auth.results.Release();
  runner.Step(3);
  EXPECT_EQ(Active(), kSplashSceneIndex);
  // The late results must not raise a failure either, now that the scene which asked for them is
  // gone.
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(StartUpGateTest, TheRecheckFallsDueADayAfterTheGateRan) {
  platform::Application::SetInternetReachable(false);
  // The days after these starts cross into a leap day, 29 February 2024, into a new year, and from
  // before 1970 to its first day, where counting in days or in seconds since 1970 could go wrong.
  const std::vector<DateTime> starts = {{2024, 5, 6, 12, 0, 0, 0},
                                        {2024, 2, 28, 23, 59, 59, 999},
                                        {2023, 12, 31, 0, 0, 0, 0},
                                        {1969, 12, 31, 8, 30, 0, 0}};
  for (const DateTime& start : starts) {
    const std::string when = platform::ToText(start);
    // Clears the moment kept by the previous case, so that each start has to store its own.
    store.SetString("SetOpenTime", "0");
    LocalClock::SetNowForTests(start);
    Open();
    auto dueAt = [](const DateTime& at) {
      LocalClock::SetNowForTests(at);
      // A new object each time, so the moment it compares with comes from the store and not from
      // an earlier check.
      return CheckOpenTime().CheckIt();
    };
    EXPECT_FALSE(dueAt(start)) << when;
    // One second short of 86400 is not yet due and one second past it is; the exact second is left
    // open.
    EXPECT_FALSE(dueAt(platform::AddSeconds(start, 86400 - 1))) << when;
    EXPECT_TRUE(dueAt(platform::AddSeconds(start, 86400 + 1))) << when;
  }
  // A store that cannot keep the moment does not keep the player out.
  platform::PlayerPrefs::Install(nullptr);
  Open();
  runner.Step(1);
  EXPECT_EQ(Active(), kSplashSceneIndex);
  EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
}  // namespace okey::testing
