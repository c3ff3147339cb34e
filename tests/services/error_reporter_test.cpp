/*
 * Checks the records FirebaseSaveError writes, from the cutting of their texts to the path of a
 * guarded failure into the scripted database. The first two tests call MakeRecord directly and
 * need no engine. The others run on a fixture that has already played the loading scene offline
 * and moved on to another scene. There a throw inside Guard goes to whichever error sink is
 * installed, and with GameErrorSink that leads to a record under "errorLog" and a quit request.
 * The device facts are static members of FirebaseDeviceControl, so a test sets them before it
 * provokes a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "scenes/loading_scene.h"
#include "services/build_settings.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"
#include "services/game_error_sink.h"
#include "services/services_fixture.h"

namespace okey::testing {
namespace {

using Tree = platform::CloudDatabase::Tree;

TEST(ErrorRecord, CutsItsTextsInUtf16UnitsWithoutSplittingACharacter) {
  struct Case {
    std::string text;
    std::string kept;
  };
  const std::string twoBytes = "\xC3\xBC";        // one unit
  const std::string astral = "\xF0\x9F\x98\x80";  // a surrogate pair: two units
  // The limit is 100 units, not bytes. 99 letters and a pair make 101 units, and a cut at 100
  // would halve the pair, so the whole character goes and 99 letters stay. 98 letters and a pair
  // fill the 100 exactly, and so do 99 letters and the two-byte character, although that text has
  // 101 bytes.
  const std::vector<Case> cases = {{std::string(100, 'n'), std::string(100, 'n')},
                                   {std::string(101, 'n'), std::string(100, 'n')},
                                   {std::string(99, 'n') + astral, std::string(99, 'n')},
                                   {std::string(98, 'n') + astral + "x", std::string(98, 'n') + astral},
                                   {std::string(99, 'n') + twoBytes + "x", std::string(99, 'n') + twoBytes}};
  for (const Case& c : cases) {
    const Tree record = FirebaseSaveError::MakeRecord(c.text, c.text, "m", 3);
    EXPECT_EQ(record["name"], c.kept) << c.text.size();
    EXPECT_EQ(record["model"], c.kept) << c.text.size();
  }
  // The message has its own limit of 5000 units: 4999 letters and a pair would need 5001, so again
  // the pair is dropped whole.
  const std::string almost(4999, 'e');
  const std::vector<Case> messages = {{std::string(5000, 'e'), std::string(5000, 'e')},
                                      {std::string(5001, 'e'), std::string(5000, 'e')},
                                      {almost + astral, almost}};
  for (const Case& c : messages) {
    EXPECT_EQ(FirebaseSaveError::MakeRecord("", "", c.text, 0)["errMsg"], c.kept) << c.text.size();
  }
}

TEST(ErrorRecord, HoldsItsSixFieldsInOrderWithTheVersionAsANumberAndAnEighteenDigitLocalDate) {
  platform::LocalClock::SetNowForTests(platform::DateTime{2024, 3, 9, 7, 5, 4, 321});
  const Tree record = FirebaseSaveError::MakeRecord("name", "model", "boom", 123);
  // The test clock is static and this test has no fixture to put it back, so it is released as
  // soon as the record is made.
  platform::LocalClock::SetNowForTests(std::nullopt);
  std::vector<std::string> keys;
  for (const auto& field : record.items()) keys.push_back(field.key());
  // This order is not alphabetical, so it holds only while the tree keeps its fields as they were
  // inserted.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "model", "errMsg", "version", "date", "token"}));
  EXPECT_TRUE(record["version"].is_number_integer());
  EXPECT_EQ(record["version"], 123);
  // The date and time down to the second take fourteen digits, 20240309070504, and the 321 ms fill
  // the last four as 3210.
  EXPECT_EQ(record["date"], "202403090705043210");
  EXPECT_EQ(record["token"], build_settings::RecordToken());
  EXPECT_EQ(record["token"].get<std::string>().size(), 26u);
  // A missing name is refused with an exception, while the empty one in the test above is
  // accepted.
  EXPECT_THROW(FirebaseSaveError::MakeRecord(std::nullopt, "model", "boom", 1), std::invalid_argument);
}

// The loading scene's reporter, then a scene of the table's kind: reports
// are made long after the loading scene has gone.
class ErrorReporterTest : public ServicesTest {
 protected:
  // The offline start lets the loading scene create its reporter but leaves the device facts
  // unset, so each test decides which facts exist.
  ErrorReporterTest() {
    engine.RegisterScene(kLoadingSceneIndex, BuildLoadingScene);
    engine.RegisterScene(1, [](platform::Scene&) {});
    engine.RegisterScene(2, [](platform::Scene&) {});
    platform::Application::SetInternetReachable(false);
    engine.LoadScene(kLoadingSceneIndex);
    runner.Step(1);
    engine.LoadScene(2);
    runner.Step(1);
  }

  Tree Records() const { return database.ValueAt("errorLog"); }
  std::vector<Tree> RecordList() const {
    std::vector<Tree> list;
    // The copy has to be named: items() only refers to its tree, and a temporary could be gone
    // before the loop reads it.
    const Tree all = Records();
    if (all.is_object()) {
      for (const auto& child : all.items()) list.push_back(child.value());
    }
    return list;
  }
};

TEST_F(ErrorReporterTest, AGuardedFailureInALaterSceneWritesOneRecordAndQuits) {
  FirebaseDeviceControl::deviceName1 = "desk";
  FirebaseDeviceControl::deviceModel1 = "x86_64";
  FirebaseDeviceControl::appv = 100;
  GameErrorSink sink;
  // Replaces the fixture's recording sink until the test ends. The sink is declared first, so it
  // outlives the scope that points to it.
  platform::ScopedErrorSink installed(sink);
  platform::Guard([] { throw std::out_of_range("index 7"); });
  ASSERT_EQ(RecordList().size(), 1u);
  const Tree record = RecordList()[0];
  EXPECT_EQ(record["name"], "desk");
  EXPECT_EQ(record["model"], "x86_64");
  EXPECT_EQ(record["version"], 100);
  // The exception's type decides the prefix: an out_of_range gets this one, a plain logic_error is
  // written as "Exception: ".
  EXPECT_EQ(record["errMsg"], "ArgumentOutOfRangeException: index 7");
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(ErrorReporterTest, AFailingReportMakesExactlyOneFurtherRecordFromTheGatesFacts) {
  FirebaseDeviceControl::deviceName1 = "desk";
  FirebaseDeviceControl::deviceModel1 = "x86_64";
  FirebaseDeviceControl::appv = 7;
  // The missing name makes this report fail. The record that follows takes its version from the
  // static facts, 7 and not the 99 handed in, and carries "SaveItError" in place of the first
  // message.
  FirebaseSaveError::firebaseSaveError->SaveIt(std::nullopt, "handed in", "the first failure", 99);
  const std::vector<Tree> records = RecordList();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["errMsg"], "SaveItError");
  EXPECT_EQ(records[0]["name"], "desk");
  EXPECT_EQ(records[0]["version"], 7);
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(ErrorReporterTest, WithoutTheFactsOrTheDatabaseNothingIsWrittenAndTheGameStillQuits) {
  GameErrorSink sink;
  platform::ScopedErrorSink installed(sink);
  // An offline start leaves the facts unset.
  platform::Guard([] { throw std::runtime_error("before the facts"); });
  EXPECT_TRUE(Records().is_null());
  EXPECT_TRUE(platform::Application::quitRequested());

  // Clears the quit request of the first half, which would otherwise satisfy the last check by
  // itself.
  platform::Application::ResetForTests();
  FirebaseDeviceControl::deviceName1 = "desk";
  FirebaseDeviceControl::deviceModel1 = "x86_64";
  // Now the facts are there and only the reporter's database reference is missing.
  FirebaseSaveError::firebaseSaveError->reference.reset();
  platform::Guard([] { throw std::runtime_error("no database"); });
  EXPECT_TRUE(Records().is_null());
  EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(ErrorReporterTest, EveryStartOfTheLoadingSceneLogsOneLoginEventAndMakesNoSecondReporter) {
  EXPECT_EQ(analytics.events, std::vector<std::string>{"login"});
  engine.LoadScene(kLoadingSceneIndex);
  runner.Step(1);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"login", "login"}));
  int reporters = 0;
  // Each comparison adds 0 or 1, so the sum counts the reporters among the objects that outlast a
  // scene change.
  for (const auto& object : engine.lastingScene().objects()) reporters += object->name == "FirebaseSaveError";
  EXPECT_EQ(reporters, 1);

  // No game sink is installed here, so the failing login event shows up as one report in the
  // fixture's own list.
  analytics.fails = true;
  engine.LoadScene(kLoadingSceneIndex);
  runner.Step(1);
  EXPECT_EQ(errors.reports.size(), 1u);
}

}  // namespace
}  // namespace okey::testing
