/*
 * Closes a hand and, after the last one, the match. EndHand has the hand scored and ranked, opens
 * the finish panel and, when the scores say the match is over, runs EndMatch, which saves the
 * statistics and settles the gold through FinishIt. WriteResult fills the result table from the
 * same standings that FinishIt pays by and then empties. StartIt and ResetScores put the buttons
 * and the cells back to their starting look.
 */
#include "hand/finish_the_game.h"

#include <string>
#include <string_view>

#include "hand/gold_manager.h"
#include "hand/match_keys.h"
#include "hand/number_text.h"
#include "hand/play_manager.h"
#include "hand/save_statistics.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "hand/texts.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/store/player_prefs.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {

using platform::PlayerPrefs;

// A null stone or player 0 ends the hand as a plain finish. This route never sets the pairs or
// first-play flags.
void FinishTheGame::FinishPlayer(const Stone* go1, int plyr) {
  platform::Guard([&] {
    const bool ok = plyr != 0 && go1 != nullptr && go1->tag == kOk;
    EndHand(plyr, ok, false, false);
  });
}

void FinishTheGame::EndHand(int finishPlayer, bool ok, bool twinOrSeri, bool firstPlay) {
  platform::Guard([&] {
    PlayManager& scores = The(PlayManager::playManager);
    scores.RemainingNumber(finishPlayer, ok, twinOrSeri, firstPlay);
    The(StartTheGame::startTheGame).gameState = false;
    scores.winningPlayer();
    The(PanelControl::panelControl).OpenFinisPnl(finishPlayer);
    // The match end comes last because it empties the standings the result rows are read from.
    if (scores.isFinish()) EndMatch();
  });
}

// The batch in FinishIt runs inside this one. The balance is read after both, so the display jumps
// straight to the settled figure.
void FinishTheGame::EndMatch() {
  platform::Guard([&] {
    // A kill lands either before the whole match end (the stakes come back
    // at the next start) or after it, never in between.
    PlayerPrefs::Batch([&] {
      The(SaveStatistics::saveStatistics).SaveIt();
      FinishIt();
    });
    The(GoldManager::goldManager).SetCnt(static_cast<float>(PlayerPrefs::GetInt("goldCount")));
  });
}

void FinishTheGame::FinishIt() {
  platform::Guard([&] {
    PlayManager& scores = The(PlayManager::playManager);
    StartTheGame& match = The(StartTheGame::startTheGame);
    // Read before anything is written, so that a match end without
    // standings leaves the stakes for the refund.
    const bool humanTops = scores.winning[0].seat == 1;
    // With a bet of 500, a pot above 0 and 300 transferred, a human in first place gets 4 * 500 =
    // 2000 plus 300, so a balance of 1000 becomes 3300. In any other place only the 300 comes
    // back.
    const int award = humanTops ? 4 * PlayerPrefs::GetInt("betAmount") : 0;
    const int stakesBack = match.putAmount > 0 ? match.transferred : 0;
    PlayerPrefs::Batch([&] {
      PlayerPrefs::SetInt("returnTheGold", 0);
      PlayerPrefs::SetInt("goldCount", PlayerPrefs::GetInt("goldCount") + award + stakesBack);
      PlayerPrefs::SetInt("gameCount", PlayerPrefs::GetInt("gameCount") + 1);
    });
    // Taking off just what was paid leaves 0 after a refund, and leaves the amount alone when the
    // pot was empty.
    match.transferred -= stakesBack;
    if (humanTops) {
      awardWon = award;
      ShowWinHeadings();
      The(PanelControl::panelControl).OpenWinPnl(awardWon);
      The(confettiPs).Play();
      StartCoroutine(ConfettiTimeout());
      if (PlayerPrefs::GetInt("sound") == 1) The(applauseAs).PlayOneShot(The(applauseAs).clip, 0.8f);
    }
    match.gameState = false;
    The(continueBtn).SetActive(false);
    The(newAGameBtn).SetActive(true);
    // Emptied only after first place has been read. Until the standings hold more than two entries
    // again, WriteResult leaves its rows as they are.
    scores.winning.Clear();
  });
}

// Exactly one of the two headings is active afterwards, chosen by language, and both broken-set
// backgrounds are hidden.
void FinishTheGame::ShowWinHeadings() {
  DragAndDrop& human = The(DragAndDrop::dragAndDrop);
  The(human.putBrokenBg).SetActive(false);
  The(human.putBrokenBg1).SetActive(false);
  const bool turkish = IsTurkish();
  The(human.winTheGameBg).SetActive(turkish);
  The(human.winTheGameBg1).SetActive(!turkish);
}

platform::Routine FinishTheGame::ConfettiTimeout() {
  co_await platform::Wait{15.0f};
  // The guard covers only the part after the wait, which runs 15 seconds later, when the confetti
  // may already have ended by itself.
  platform::Guard([&] {
    if (The(confettiPs).isPlaying()) The(confettiPs).Stop(true);
  });
}

// p is the finishing seat, and 0 hides the banner. Each call also lowers the rating countdown by
// one, so calling it again just to refresh the table would count twice.
void FinishTheGame::WriteResult(int p) {
  platform::Guard([&] {
    The(player0Bg).SetActive(p != 0);
    // Longer than a string holds in place: made once, not twice a hand.
    static const std::string kRatingCountdown = "rateTheGameShowPnl";
    PlayManager::SetIntBesideStandings(kRatingCountdown, PlayerPrefs::GetInt(kRatingCountdown) - 1);
    const std::string_view word = IsTurkish() ? ". OYUN" : ". GAME";
    std::string handTitle;
    for (int hand = 1; hand <= kMaxHands; ++hand) {
      handTitle.clear();
      AppendWholeNumber(handTitle, hand);
      handTitle += word;
      ShowText(The(titleTxt1[hand]), handTitle);
    }
    const platform::List<Winning>& winning = The(PlayManager::playManager).winning;
    if (winning.Count() > 2) {
      const int handsPlayed = PlayerPrefs::GetInt("whichPartGame");
      for (int row = 1; row <= kSeats; ++row) {
        WriteRow(row, handsPlayed);
        // The headings are the same for all rows, so they are set once. With 3 starts, headings 2
        // and 3 show and later ones hide; heading 1 has no switch.
        if (row == 1) {
          const int hands = PlayerPrefs::GetInt("numberOfStarts");
          for (int k = 2; k <= kMaxHands; ++k) The(title[k]).SetActive(hands >= k);
        }
      }
    }
    if (p >= 1 && p <= kSeats) {
      const SeatKeys& keys = KeysOfSeat(p);
      The(playerNameTxt[0]).text = PlayerPrefs::GetString(keys.name);
      The(avatar[0]).sprite = The(ButtonControl::buttonControl).spLst[PlayerPrefs::GetInt(keys.avatar)];
    }
  });
}

// Hand 1 is always coloured by its score; a later hand is grey until it
// has been played.
void FinishTheGame::WriteRow(int row, int handsPlayed) {
  // Rows count from 1 and standings from 0, so row 1 shows the leader.
  const Winning& place = The(PlayManager::playManager).winning[row - 1];
  The(playerNameTxt[row]).text = place.name;
  ShowWholeNumber(The(playerScoreTxt[row]), place.puan);
  The(avatar[row]).sprite = The(ButtonControl::buttonControl).spLst[place.avartarName];
  for (int k = 1; k <= kMaxHands; ++k) {
    const int score = place.handScore(k);
    ShowWholeNumber(The(playerHandScoreTxt[row][k]), score);
    // With 2 hands played, cells 1 and 2 take their colour from the score and cell 3 on is grey. A
    // score of 0 or -101 is green, 1 or more is red.
    const bool played = k == 1 || handsPlayed >= k;
    The(playerHandScoreBg[row][k]).color = !played ? kCellGrey : score < 1 ? kCellGreen : kCellRed;
  }
}

void FinishTheGame::StartIt() {
  platform::Guard([&] {
    The(continueBtn).SetActive(true);
    The(newAGameBtn).SetActive(false);
  });
}

// Names, totals and avatars keep their last values until WriteResult writes the rows again.
void FinishTheGame::ResetScores() {
  platform::Guard([&] {
    for (int row = 1; row <= kSeats; ++row) {
      for (int k = 1; k <= kMaxHands; ++k) {
        The(playerHandScoreTxt[row][k]).text = "0";
        The(playerHandScoreBg[row][k]).color = kCellGreen;
      }
    }
  });
}

}  // namespace okey
