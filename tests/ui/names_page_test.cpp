#include <gtest/gtest.h>

#include <string>

#include "scenes/art_names.h"
#include "hand/start_the_game.h"
#include "ui/settings_fixture.h"

namespace okey::testing {
namespace {

using platform::PlayerPrefs;

class NamesPageTest : public SettingsTest {
 protected:
  void ShowNames() {
    OpenWindow();
    buttons().namesBtnClick();
  }
  platform::InputField& input(int seat) { return *settings().inputPlayerName[seat]; }
  int LastAvatar() { return buttons().spLst.Count() - 1; }
};

// Each seat's avatar buttons and the window's close button show their
// arrows and cross, whatever the language.
TEST_F(NamesPageTest, TheAvatarButtonsShowArrowsAndTheWindowACross) {
  platform::Scene& scene = *engine.activeScene();
  for (const std::string n : {"1", "2", "3", "4"}) {
    SCOPED_TRACE("seat " + n);
    EXPECT_EQ(scene.Find("previousBtn" + n + "Txt")->GetComponent<platform::Text>()->text, "◀");
    EXPECT_EQ(scene.Find("nextBtn" + n + "Txt")->GetComponent<platform::Text>()->text, "▶");
  }
  EXPECT_EQ(scene.Find("closeSettingsBtnTxt")->GetComponent<platform::Text>()->text, "✕");
}

struct AvatarCase {
  int stored;
  bool next;
  int shown;
};

class AvatarButtonTest : public NamesPageTest, public ::testing::WithParamInterface<AvatarCase> {};

// Next wraps from the last avatar to avatar 0; previous stops at 0.
TEST_P(AvatarButtonTest, TheButtonsStepThroughTheAvatarsWithoutStoring) {
  const AvatarCase& c = GetParam();
  const int stored = c.stored < 0 ? LastAvatar() : c.stored;
  PlayerPrefs::SetInt("player2Avatar", stored);
  ShowNames();
  const std::string table = SpriteOf(match().pAvatarAnim[2]);
  if (c.next) {
    buttons().nextAvatarBtnClick(2);
  } else {
    buttons().previousAvatarBtnClick(2);
  }
  const std::string expected = art_names::kAvatars[static_cast<std::size_t>(c.shown)];
  EXPECT_EQ(SpriteOf(settings().avatar[2]), expected);
  EXPECT_EQ(AnimationOf(settings().avatar[2]), expected);
  EXPECT_EQ(Int("player2Avatar"), stored);
  EXPECT_EQ(SpriteOf(match().pAvatarAnim[2]), table);
  EXPECT_TRUE(NothingFailed());
}

INSTANTIATE_TEST_SUITE_P(Presses, AvatarButtonTest,
                         ::testing::Values(AvatarCase{-1, true, 0}, AvatarCase{0, false, 0}, AvatarCase{1, false, 0},
                                           AvatarCase{3, true, 4}, AvatarCase{5, false, 4}));

TEST_F(NamesPageTest, AChosenAvatarIsStoredAndShownOnTheTableOnlyBySave) {
  PlayerPrefs::SetInt("player3Avatar", 4);
  ShowNames();
  buttons().nextAvatarBtnClick(3);
  buttons().nextAvatarBtnClick(3);
  // Shown again without Save: the stored avatar comes back.
  buttons().namesBtnClick();
  EXPECT_EQ(SpriteOf(settings().avatar[3]), std::string(art_names::kAvatars[4]));
  buttons().nextAvatarBtnClick(3);
  settings().SaveNames();
  EXPECT_EQ(Int("player3Avatar"), 5);
  EXPECT_EQ(SpriteOf(match().pAvatarAnim[3]), std::string(art_names::kAvatars[5]));
  EXPECT_EQ(AnimationOf(match().pAvatarAnim[3]), std::string(art_names::kAvatars[5]));
  EXPECT_TRUE(NothingFailed());
}

struct NameCase {
  const char* label;
  std::string typed;
  std::string stored;
};

class NameCutTest : public NamesPageTest, public ::testing::WithParamInterface<NameCase> {};

// A name is kept to 10 UTF-16 units; the field keeps what was typed until
// the page is shown again.
TEST_P(NameCutTest, SaveKeepsTheFirstTenUnitsWithoutSplittingACharacter) {
  ShowNames();
  input(1).SetText(GetParam().typed);
  settings().SaveNames();
  EXPECT_EQ(PlayerPrefs::GetString("Name"), GetParam().stored);
  EXPECT_EQ(SettingsControl::n[1], GetParam().stored);
  EXPECT_EQ(match().pNameTxt[1]->text, GetParam().stored);
  EXPECT_EQ(input(1).text(), GetParam().typed);
  buttons().namesBtnClick();
  EXPECT_EQ(input(1).text(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameCutTest,
    ::testing::Values(NameCase{"twelve", "Abcdefghijkl", "Abcdefghij"}, NameCase{"ten", "Abcdefghij", "Abcdefghij"},
                      // Turkish letters are one unit each.
                      NameCase{"turkish", "ĞüşİöçĞüşİöç", "ĞüşİöçĞüşİ"},
                      // The tenth unit would be the first half of the pair.
                      NameCase{"pair", "Abcdefghi😀x", "Abcdefghi"},
                      NameCase{"pairFits", "Abcdefgh😀x", "Abcdefgh😀"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NamesPageTest, AnEmptiedNameKeepsTheStoredOneAndTwoSeatsMayShareAName) {
  PlayerPrefs::SetString("P2Name", "Ayşe");
  ShowNames();
  input(2).SetText("");
  input(3).SetText("Ayşe");
  settings().SaveNames();
  EXPECT_EQ(PlayerPrefs::GetString("P2Name"), "Ayşe");
  EXPECT_EQ(PlayerPrefs::GetString("P3Name"), "Ayşe");
  EXPECT_EQ(match().pNameTxt[2]->text, "Ayşe");
  EXPECT_EQ(input(2).text(), "");
}

TEST_F(NamesPageTest, MissingNamesShowTheSeatsDefaultsInTheLanguage) {
  PlayerPrefs::DeleteKey("P3Name");
  UseLanguage("Turkish");
  ShowNames();
  EXPECT_EQ(input(3).text(), "Oyuncu 3");
  EXPECT_EQ(settings().playerNameTxt[3]->text, "Oyuncu 3 isim :");
  UseLanguage("English");
  buttons().namesBtnClick();
  EXPECT_EQ(input(3).text(), "Player 3");
  EXPECT_EQ(settings().playerNameTxt[4]->text, "Player 4 name :");
}

// A stored avatar number the lists do not have (a store from a build with
// more avatars) would fail every new match and every showing of the page;
// it shows avatar 0 instead, and saving the page repairs the key.
TEST_F(NamesPageTest, AStoredAvatarOutsideTheListsShowsAvatarZeroAndReportsNothing) {
  PlayerPrefs::SetInt("player4Avatar", 99);
  PlayerPrefs::SetInt("player1Avatar", -2);
  match().SetAvatar();
  EXPECT_EQ(SpriteOf(match().pAvatarAnim[4]), std::string(art_names::kAvatars[0]));
  EXPECT_EQ(SpriteOf(match().pAvatarAnim[1]), std::string(art_names::kAvatars[0]));
  ShowNames();
  EXPECT_EQ(SpriteOf(settings().avatar[4]), std::string(art_names::kAvatars[0]));
  buttons().statisticsBtnClick();
  EXPECT_EQ(settings().statisticsPnlAvatar[4]->sprite.name, std::string(art_names::kAvatars[0]));
  buttons().namesBtnClick();
  settings().SaveNames();
  EXPECT_EQ(Int("player4Avatar"), 0);
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey::testing
