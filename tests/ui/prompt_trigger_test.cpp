/*
 * Plays a discard of the human seat at the moment all three prompts are due and checks which of
 * them appear on each platform. Each case names the platform, the installed packages and the
 * expected prompts; the test applies the first two before the discard, then reads the store's
 * request count, the scales of both panels and the stored counters. The store is installed for the
 * test's lifetime only, because the platform services are static and outlive the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "human/human_turn_fixture.h"
#include "platform/services/application.h"
#include "platform/services/package_manager.h"
#include "platform/services/store_review.h"
#include "ui/panel_control.h"
#include "ui/store_links.h"

namespace okey::testing {
namespace {

// A store that counts the review flows asked of it.
class CountingStore : public platform::ReviewBackend {
 public:
  int requests = 0;
  void Request(const std::shared_ptr<platform::ReviewOperation>& request) override {
    ++requests;
    // Answered at once with NoStore, so the flow ends here and the count alone shows that it was
    // begun.
    request->Complete(platform::ReviewErrorCode::NoStore);
  }
  void Launch(const platform::ReviewInfo&, const std::shared_ptr<platform::ReviewOperation>& launch) override {
    launch->Complete(platform::ReviewErrorCode::NoError);
  }
};

struct PlatformCase {
  const char* platform;
  std::vector<std::string> installed;
  bool review;
  bool share;
  bool otherGames;
};

// GoogleTest picks this up to describe a case, for example "Android with 6".
void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.platform << " with " << c.installed.size(); }

// The first discard of a match at which all three prompts are due.
class PromptTriggerTest : public HumanTurnTest, public ::testing::WithParamInterface<PlatformCase> {
 protected:
  PromptTriggerTest() { platform::ReviewManager::Install(&store); }
  ~PromptTriggerTest() override {
    // Taken out before the member store is destroyed, since the manager was given its address.
    platform::ReviewManager::Install(nullptr);
    platform::Application::ResetForTests();
    platform::PackageManager::ResetForTests();
  }
  CountingStore store;
};

TEST_P(PromptTriggerTest, TheDuePromptsStartAsThePlatformAllows) {
  platform::Application::SetPlatform(GetParam().platform);
  platform::PackageManager::SetInstalledApplications(GetParam().installed);
  // All four numbers are equal, which makes every prompt due on this discard.
  for (const char* key : {"gameCount", "showRatePanel", "showSharePanel", "showOtherPanel"}) SetInt(key, 3);
  touches.ToOwnDiscard(*table().player1istakaTop[0]);
  Settle();
  EXPECT_EQ(store.requests, GetParam().review ? 1 : 0);
  EXPECT_EQ(panels().giveUsRatePnl->transform().localScale(), GetParam().share ? platform::Vector3::One() : platform::Vector3{});
  EXPECT_EQ(panels().otherOurGamesPnl->transform().localScale(),
            GetParam().otherGames ? platform::Vector3::One() : platform::Vector3{});
  // The counters move on from 3 to 5, 7 and 9 in every case, even on Linux, where none of the
  // prompts is shown.
  EXPECT_EQ(Int("showRatePanel"), 5);
  EXPECT_EQ(Int("showSharePanel"), 7);
  EXPECT_EQ(Int("showOtherPanel"), 9);
  EXPECT_TRUE(NothingFailed());
}

std::vector<std::string> AllSix() {
  std::vector<std::string> all;
  for (const OtherGame& game : kOtherGames) all.emplace_back(game.storeId);
  return all;
}

// The two Android cases differ only in the packages: with all six games installed the other-games
// panel stays shut, while review and share still come.
INSTANTIATE_TEST_SUITE_P(Platforms, PromptTriggerTest,
                         ::testing::Values(PlatformCase{"Linux", {}, false, false, false},
                                           PlatformCase{"Android", {}, true, true, true},
                                           PlatformCase{"Android", AllSix(), true, true, false}));

}  // namespace
}  // namespace okey::testing
