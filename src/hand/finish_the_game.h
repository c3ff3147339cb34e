#pragma once

#include "platform/core/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/particles.h"
#include "platform/core/routine.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/numbered.h"
#include "table/stone.h"

namespace okey {

// Colours of a result-table cell.
inline constexpr platform::Color kCellGreen{33.0f / 255.0f, 1.0f, 0.0f, 1.0f};
inline constexpr platform::Color kCellRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr platform::Color kCellGrey{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

// The end of a hand and of a match: the result table on the finish panel,
// the award, the stakes given back, the celebration.
class FinishTheGame : public platform::Component {
 public:
  static inline FinishTheGame* finishTheGame = nullptr;

  void Awake() override { finishTheGame = this; }
  void OnDestroy() override {
    if (finishTheGame == this) finishTheGame = nullptr;
  }

  // Scene references of the finish panel. Row r (1 to 4) shows place r of
  // the standings; number 0 of the names and avatars is the banner of the
  // hand's finisher.
  platform::GameObject* continueBtn = nullptr;
  platform::GameObject* newAGameBtn = nullptr;
  Numbered<platform::GameObject*, 2, 6> title{};
  Numbered<platform::Text*, 1, 6> titleTxt1{};
  platform::GameObject* player0Bg = nullptr;
  Numbered<platform::Text*, 0, 4> playerNameTxt{};
  Numbered<platform::Text*, 1, 4> playerScoreTxt{};
  Numbered<platform::Image*, 0, 4> avatar{};
  // Row r's cell of hand k, its text and its background.
  Numbered<Numbered<platform::Text*, 1, 6>, 1, 4> playerHandScoreTxt{};
  Numbered<Numbered<platform::Image*, 1, 6>, 1, 4> playerHandScoreBg{};
  platform::ParticleSystem* confettiPs = nullptr;
  platform::AudioSource* applauseAs = nullptr;

  // The last match award, 4 times the bet.
  int awardWon = 0;

  // The hand ends with the pile empty (the callers pass plyr 0).
  void FinishPlayer(const Stone* go1, int plyr);
  // The one sequence every hand end runs, whoever ends the hand: score,
  // stop play, rank, show the result table, and end the match after its
  // last hand.
  void EndHand(int finishPlayer, bool ok, bool twinOrSeri, bool firstPlay);
  // The statistics and the match end as one commit, then the balance shown.
  void EndMatch();
  // Clears the stakes, pays the award to the human at place 1 and gives the
  // dealer stakes `StartTheGame.transferred` back while the pot is above 0,
  // all in one commit, whichever way the last hand ended. Those stakes are
  // the human's own extra bets: whether they come back cannot hang on which
  // opponent ended the last hand. A hand end pays no refund of its own; a
  // second payment would find `transferred` at 0.
  void FinishIt();
  void WriteResult(int p);
  void StartIt();
  void ResetScores();

 private:
  void WriteRow(int row, int handsPlayed);
  void ShowWinHeadings();
  platform::Routine ConfettiTimeout();
};

}  // namespace okey
