#pragma once

#include "hand/stone_manager_start.h"
#include "hand/stone_mix.h"
#include "hand/turn_field.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/look.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/ui/text.h"
#include "services/check_open_time.h"
#include "table/numbered.h"

namespace okey {

// The match controller. This part holds the shared turn state that every
// seat reads each frame, and the deal object of the hand starts.
class StartTheGame : public platform::Component {
 public:
  static inline StartTheGame* startTheGame = nullptr;

  void Awake() override {
    startTheGame = this;
    TellTurnStateChanged();
  }
  void OnDestroy() override {
    if (startTheGame != this) return;
    startTheGame = nullptr;
    TellTurnStateChanged();
  }

  StoneMix stoneMix;
  StoneManagerStart stoneManagerstart;

  // Play may proceed: the computer seats and the human's touches act only
  // while it is true.
  TurnField<bool> gameState = false;
  // Whose turn: 1 the human, 2 to 4 that computer seat, 0 before the first
  // match and while a computer seat is busy.
  TurnField<int> order = 0;
  // The dealer, 1 to 4 (0 before the first match); the next seat starts.
  int distributor = 0;
  // The pot of the running match, in gold.
  int putAmount = 0;
  // Extra stakes the human paid in this match after the first bet.
  int transferred = 0;
  // Raised at every hand start and every stop of play. A computer seat's
  // turn runs for seconds across timed waits; each step checks that the
  // generation it began in is still the current one, so that a turn of a
  // stopped or replaced hand never scores it or moves the next hand's
  // stones.
  int playGeneration = 0;

  void SetGameState();

  // ---- Match and hand flow: start_the_game_flow.cpp, start_the_game_scoreboard.cpp ----

  // Scene references: the pile and pot counters, the pile position.
  platform::Text* StonesCountTxt = nullptr;
  platform::GameObject* wpStones = nullptr;
  platform::Text* bowlsTxt = nullptr;
  // Scoreboard: seat N's total and the plate behind it, its name and avatar.
  Numbered<platform::Text*, 1, 4> pPuanTxt{};
  Numbered<platform::Look*, 1, 4> pPuanBg{};
  Numbered<platform::Text*, 1, 4> pNameTxt{};
  Numbered<platform::GameObject*, 1, 4> pAvatarAnim{};
  platform::Text* whichGameCountTxt = nullptr;

  CheckOpenTime checkOpenTime;
  // The values the pot and the pile counters show.
  float cnt2 = 0;
  float cnt = 0;
  // The next pile-counter update belongs to a hand start and ends by
  // letting play begin.
  bool cnter = false;
  // That count-up while it runs, so that stopping play can cancel it.
  platform::TweenPtr pileCounter;

  void Start() override;
  void StartANewGame();
  void StartContinueGame();
  void ReDistributionAgain();
  void OpenStartPnl();
  void ClearPs();
  void WriteStonesCountTxt();
  void PutAmountCounter();
  void StonesCountCounter();
  float GetCnt();
  void SetCnt(float x);
  float GetCnt1();
  void SetCnt1(float x);
  void DoubleBtnClick();
  platform::Routine Refresh1();
  void ReDistribution();
  // Stops play for the new-game and redeal controls: the play flag goes
  // false and a pile counter still counting can no longer set it again.
  void StopPlay();
  // What every hand start does first: the turns still running belong to
  // the old hand, and so do the open-meld grid's pending re-lays.
  void BeginHandGeneration();

  void WritePlayerPrefsPuan(bool p);
  void WritePlayerPrefsNames();
  void SetAvatar();

 private:
  // Steps 1 to 8 of every hand start; a new match leaves out the rack
  // layout and the advert request.
  void HandStart(bool newMatch);
  // The next dealer after `distributor`, and the seat after it to play.
  void RotateDealer();
};

}  // namespace okey
