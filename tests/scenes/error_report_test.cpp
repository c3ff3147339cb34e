/*
 * Checks how an error record is filled and that a guarded failure makes the game quit. The first
 * test builds records directly and looks at the length limits of their texts. The second installs
 * an error sink, provokes a failure in the table code and reads the application's quit flag, first
 * without and then with the reporter component in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/application.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"
#include "services/game_error_sink.h"
#include "support/table_fixture.h"

namespace okey {
namespace {

TEST(ErrorRecord, CutsTextsToTheirLengthInUtf16Units) {
  struct Case {
    std::string text;
    int limit;
    std::string kept;
  };
  const std::string bmp = "\xC3\xBC";             // one unit
  const std::string astral = "\xF0\x9F\x98\x80";  // two units
  // Around the limit of 100 units: 99 letters and a two-unit character make 101, so that character
  // goes whole and 99 units remain, while 98 letters and the same character fit exactly.
  const Case cases[] = {{std::string(100, 'n'), 100, std::string(100, 'n')},
                        {std::string(101, 'n'), 100, std::string(100, 'n')},
                        {std::string(99, 'n') + astral, 100, std::string(99, 'n')},
                        {std::string(98, 'n') + astral, 100, std::string(98, 'n') + astral},
                        {std::string(99, 'n') + bmp + "x", 100, std::string(99, 'n') + bmp}};
  for (const Case& c : cases) {
    const ErrorRecord record = FirebaseSaveError::MakeRecord(c.text, c.text, "m", 3);
    EXPECT_EQ(record.name, c.kept);
    EXPECT_EQ(record.model, c.kept);
  }
  EXPECT_EQ(FirebaseSaveError::MakeRecord("", "", std::string(5000, 'e'), 0).errMsg.size(), 5000u);
  EXPECT_EQ(FirebaseSaveError::MakeRecord("", "", std::string(5001, 'e'), 0).errMsg.size(), 5000u);
  const ErrorRecord record = FirebaseSaveError::MakeRecord("a", "b", "c", 123);
  EXPECT_EQ(record.version, 123);
  EXPECT_EQ(record.date.size(), 18u);
  EXPECT_EQ(record.token.size(), 26u);
}

class GameErrorSinkTest : public testing::TableTest {
 protected:
  // The quit flag is static and outlives a test, so it is cleared before and after each one.
  void SetUp() override { platform::Application::ResetForTests(); }
  void TearDown() override { platform::Application::ResetForTests(); }
};

TEST_F(GameErrorSinkTest, AGuardedFailureQuitsTheGameWithOrWithoutTheReporter) {
  GameErrorSink sink;
  platform::ScopedErrorSink installed(sink);
  StoneList tooShort;
  judge().PerCount(tooShort);  // no failure: nothing happens
  EXPECT_FALSE(platform::Application::quitRequested());
  // With its top rack list emptied, ResetIt fails inside its guard, and the sink turns that
  // failure into a quit request. The list stays empty, so the second ResetIt below fails as well.
  slots().wpTopList.Clear();
  StoneManagerReset::stoneManagerReset->ResetIt();
  EXPECT_TRUE(platform::Application::quitRequested());

  platform::Application::ResetForTests();
  platform::GameObject& gate = scene().CreateObject("gate");
  gate.AddComponent<FirebaseDeviceControl>().deviceName1 = "device";
  gate.AddComponent<FirebaseSaveError>();
  scene().StartPending();
  ASSERT_NE(FirebaseSaveError::firebaseSaveError, nullptr);
  StoneManagerReset::stoneManagerReset->ResetIt();
  EXPECT_TRUE(platform::Application::quitRequested());
}

}  // namespace
}  // namespace okey
