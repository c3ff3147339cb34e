/*
 * Checks the gold text through the GoldManager singleton, both when an amount is set directly and
 * when the counter runs up to the stored balance.
 */
#include <utility>
#include <vector>

#include "match_fixture.h"

namespace okey::testing {
namespace {

class GoldDisplayTest : public MatchTest {
 protected:
  GoldDisplayTest() { Begin(); }
};

TEST_F(GoldDisplayTest, ShowsTheWholePartTowardZero) {
  // A float holds 24 significant bits, so 16777217 is already 16777216 and 2147483647 already
  // 2147483648 before SetCnt sees them.
  const std::vector<std::pair<float, const char*>> cases = {
      {1234.9f, "1234"}, {-5.5f, "-5"}, {0.0f, "0"}, {16777217.0f, "16777216"}, {2147483647.0f, "2147483648"}};
  for (const auto& [value, shown] : cases) {
    GoldManager::goldManager->SetCnt(value);
    EXPECT_EQ(GoldManager::goldManager->goldTxt->text, shown);
    EXPECT_EQ(GoldManager::goldManager->goldCountTxt->text, shown);
  }
  EXPECT_TRUE(NothingFailed());
}

TEST_F(GoldDisplayTest, TheCounterEndsOnTheBalance) {
  SetInt("goldCount", 4321);
  GoldManager::goldManager->SetCnt(0);
  GoldManager::goldManager->GoldCountCounter();
  runner.Advance(0.5);
  // Halfway through, the text must still differ from the balance.
  EXPECT_NE(GoldManager::goldManager->goldTxt->text, "4321");
  runner.Advance(0.6);
  EXPECT_EQ(GoldManager::goldManager->goldTxt->text, "4321");
}

}  // namespace
}  // namespace okey::testing
