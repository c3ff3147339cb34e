#include "platform/store/player_prefs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/store/memory_preferences.h"

namespace platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Install(nullptr); }
};

TEST_F(PlayerPrefsTest, UseWithoutABackendIsALogicError) {
  PlayerPrefs::Install(nullptr);
  EXPECT_THROW(PlayerPrefs::Current(), std::logic_error);
  EXPECT_THROW(PlayerPrefs::GetInt("goldCount"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::SetInt("goldCount", 1), std::logic_error);
}

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledBackend) {
  MemoryPreferences backend;
  PlayerPrefs::Install(&backend);
  PlayerPrefs::SetInt("goldCount", 1000);
  PlayerPrefs::SetFloat("GameFast", 1.0f);
  PlayerPrefs::SetString("Language", "Turkish");
  EXPECT_EQ(backend.GetInt("goldCount"), 1000);
  EXPECT_EQ(PlayerPrefs::GetFloat("GameFast"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "Turkish");
  EXPECT_EQ(PlayerPrefs::GetInt("betAmount", 50), 50);

  EXPECT_THROW(PlayerPrefs::Batch([] {
    PlayerPrefs::SetInt("goldCount", 0);
    PlayerPrefs::DeleteKey("Language");
    throw std::runtime_error("failed");
  }),
               std::runtime_error);
  EXPECT_EQ(PlayerPrefs::GetInt("goldCount"), 1000);
  EXPECT_TRUE(PlayerPrefs::HasKey("Language"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(backend.HasKey("goldCount"));
}

}  // namespace
}  // namespace platform
