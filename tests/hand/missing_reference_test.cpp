/*
 * Checks that a null scene reference ends in a recorded error whose text says what the scene
 * lacks, and not in a crash. Each parameter holds a callable that clears one pointer in a live
 * component and then calls a method that needs it. The fixture builds a new scene for each case,
 * so a cleared pointer does not reach the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hand/distribute_stones.h"
#include "hand/notification_manager.h"
#include "match_fixture.h"

namespace okey::testing {
namespace {

// A scene reference the builder did not fill, and the operation that
// reaches it.
struct MissingReference {
  // Serves both as the printed form of the parameter and as the suffix of the test's name, so it
  // must be unique and made of letters, digits or underscores.
  const char* name;
  // Runs inside the test body, after Begin has built the components it reaches.
  std::function<void()> dropAndUse;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const MissingReference& reference, std::ostream* out) { *out << reference.name; }

class MissingReferenceTest : public MatchTest, public ::testing::WithParamInterface<MissingReference> {
 protected:
  MissingReferenceTest() { Begin(); }
};

TEST_P(MissingReferenceTest, IsReportedInsteadOfCrashing) {
  // Makes sure the first report below comes from the dropped reference and not from building the
  // scene.
  ASSERT_TRUE(NothingFailed());
  GetParam().dropAndUse();
  // Gives work that the call left for later frames the chance to reach the missing reference.
  runner.Step(2);
  // Must be fatal, since front() on an empty list is undefined.
  ASSERT_FALSE(errors.reports.empty());
  EXPECT_THAT(errors.reports.front(), ::testing::HasSubstr("the scene has no"));
}

// The callables are not fixture members and cannot use its accessors. They are created before any
// scene exists, so the static pointer has to be read at the call, not captured.
StartTheGame& Match() { return *StartTheGame::startTheGame; }
FinishTheGame& Finish() { return *FinishTheGame::finishTheGame; }

INSTANTIATE_TEST_SUITE_P(
    HandComponents, MissingReferenceTest,
    ::testing::Values(
        MissingReference{"PotText",
                         [] {
                           Match().bowlsTxt = nullptr;
                           platform::PlayerPrefs::SetInt("betAmount", 50);
                           PanelControl::panelControl->OpenBetPnl();
                           Match().StartANewGame();
                         }},
        MissingReference{"PileCounterText",
                         [] {
                           Match().StonesCountTxt = nullptr;
                           Match().SetCnt(3);
                         }},
        MissingReference{"ScorePlate",
                         [] {
                           Match().pPuanBg[2] = nullptr;
                           Match().WritePlayerPrefsPuan(false);
                         }},
        MissingReference{"SeatAvatar",
                         [] {
                           Match().pAvatarAnim[3] = nullptr;
                           Match().SetAvatar();
                         }},
        MissingReference{"GoldText",
                         [] {
                           GoldManager::goldManager->goldCountTxt = nullptr;
                           GoldManager::goldManager->SetCnt(5);
                         }},
        MissingReference{"ContinueControl",
                         [] {
                           Finish().continueBtn = nullptr;
                           Finish().StartIt();
                         }},
        MissingReference{"ResultCell",
                         [] {
                           // Row 4, hand 6 is the last cell of the table, so the reset has to come
                           // through the whole grid to meet it.
                           Finish().playerHandScoreBg[4][6] = nullptr;
                           Finish().ResetScores();
                         }},
        MissingReference{"ToastText",
                         [] {
                           NotificationManager::notificationManager->notificationTxt = nullptr;
                           NotificationManager::notificationManager->ShowIt("x");
                         }},
        MissingReference{"SeatNamePlate",
                         [] {
                           DistributeStones::distributeStones->pNameBg[1] = nullptr;
                           DistributeStones::distributeStones->SetDistributeStones();
                         }}),
    [](const ::testing::TestParamInfo<MissingReference>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace okey::testing
