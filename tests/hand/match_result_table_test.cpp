/*
 * Fills the store with four seats' totals, hand scores and avatars, ranks the seats, and checks
 * the result table drawn from them. WriteResult takes the finishing seat, or 0 for none, and fills
 * rows 1 to 4 by standing, while index 0 of the name and avatar arrays belongs to the finisher's
 * banner. The standings must be computed after the totals are stored and before the table is
 * written.
 */
#include <array>

#include "scenes/art_names.h"
#include "hand/match_keys.h"
#include "match_fixture.h"
#include "ui/button_control.h"

namespace okey::testing {
namespace {

class ResultTableTest : public MatchTest {
 protected:
  ResultTableTest() {
    Begin();
    // Seat 3 leads, then seats 1, 2 and 4.
    const std::array<int, 4> totals = {150, 150, 90, 200};
    // Seats and hands count from 1 but the arrays from 0, hence the - 1. Each seat scores 1 in
    // hand 2 and 0 elsewhere; seat 3 then gets -101 in hand 1.
    for (int seat = 1; seat <= 4; ++seat) {
      const SeatKeys& keys = KeysOfSeat(seat);
      SetInt(keys.total, totals[seat - 1]);
      for (int hand = 1; hand <= 6; ++hand) SetInt(keys.hands[hand - 1], hand == 2 ? 1 : 0);
      SetInt(keys.avatar, seat);
    }
    SetInt(KeysOfSeat(3).hands[0], -101);
    store.SetString("P3Name", "Deniz");
    // Ranks the seats by the totals just stored; the lowest leads, so seat 3 with 90 takes row 1
    // and seat 4 with 200 takes row 4.
    scores().winningPlayer();
  }
  // Rows run from 1 to 4 and hands from 1 to 6, as the arrays are indexed.
  platform::Color Cell(int row, int hand) { return finish().playerHandScoreBg[row][hand]->color; }
};

TEST_F(ResultTableTest, RowsFollowTheStandingsAndCellsTheirScores) {
  SetInt("whichPartGame", 3);
  SetInt("numberOfStarts", 5);
  finish().WriteResult(3);
  EXPECT_EQ(finish().playerNameTxt[1]->text, "Deniz");
  EXPECT_EQ(finish().playerScoreTxt[1]->text, "90");
  EXPECT_EQ(finish().playerHandScoreTxt[1][1]->text, "-101");
  EXPECT_EQ(finish().avatar[1]->sprite.name, art_names::kAvatars[3]);
  EXPECT_EQ(finish().playerScoreTxt[4]->text, "200");
  // Cell 1 by its score, cells 2 and 3 played, 4 to 6 not yet.
  const std::array<platform::Color, 6> expected = {kCellGreen, kCellRed, kCellGreen, kCellGrey, kCellGrey, kCellGrey};
  for (int row = 1; row <= 4; ++row) {
    for (int hand = 1; hand <= 6; ++hand) {
      // This cell holds the leader's -101 rather than 0, so it is checked by itself below: a
      // negative score is green too.
      if (row == 1 && hand == 1) continue;
      EXPECT_EQ(Cell(row, hand), expected[hand - 1]) << row << "," << hand;
    }
  }
  EXPECT_EQ(Cell(1, 1), kCellGreen);
  // Column titles follow the match length, not the hands played: with 5 hands, title 5 shows and
  // title 6 is hidden.
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(finish().title[k]->activeSelf(), k <= 5) << k;
  EXPECT_EQ(finish().titleTxt1[4]->text, "4. GAME");
  EXPECT_TRUE(finish().player0Bg->activeSelf());
  EXPECT_EQ(finish().playerNameTxt[0]->text, "Deniz");
  EXPECT_EQ(finish().avatar[0]->sprite.name, art_names::kAvatars[3]);
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ResultTableTest, WithoutAFinisherTheBannerHidesAndKeepsItsName) {
  finish().playerNameTxt[0]->text = "before";
  store.SetString("Language", "Turkish");
  const int countdown = Int("rateTheGameShowPnl");
  finish().WriteResult(0);
  EXPECT_FALSE(finish().player0Bg->activeSelf());
  EXPECT_EQ(finish().playerNameTxt[0]->text, "before");
  EXPECT_EQ(finish().titleTxt1[1]->text, "1. OYUN");
  // Each written result lowers this stored counter by one, with or without a finisher.
  EXPECT_EQ(Int("rateTheGameShowPnl"), countdown - 1);
}

TEST_F(ResultTableTest, EmptyStandingsLeaveTheRowsAsTheyWere) {
  scores().winning.Clear();
  finish().playerNameTxt[2]->text = "kept";
  finish().WriteResult(0);
  EXPECT_EQ(finish().playerNameTxt[2]->text, "kept");
  EXPECT_TRUE(NothingFailed());
}

TEST_F(ResultTableTest, ResetShowsZerosOnGreen) {
  // Writes the table first, so that the reset has to replace results already there.
  finish().WriteResult(0);
  finish().ResetScores();
  for (int row = 1; row <= 4; ++row) {
    for (int hand = 1; hand <= 6; ++hand) {
      EXPECT_EQ(finish().playerHandScoreTxt[row][hand]->text, "0");
      EXPECT_EQ(Cell(row, hand), kCellGreen);
    }
  }
}

}  // namespace
}  // namespace okey::testing
