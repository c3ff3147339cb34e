#pragma once

#include "hand/add_indicator_stone.h"
#include "hand/add_ok_stone.h"
#include "hand/add_stons.h"
#include "hand/make_barren_per.h"
#include "hand/make_serial_per.h"
#include "hand/remove_stone.h"
#include "hand/share_out_mode_hard.h"
#include "hand/stone_mix.h"
#include "hand/take_random_per.h"
#include "table/divid_into_colors.h"
#include "table/stone.h"

namespace okey {

// The deal: turns a freshly reset table into a dealt hand in one call, then
// hands it to the deal presentation.
class StoneManagerStart {
 public:
  void StartIt();
  bool GetCount(const StoneList& lst, const Stone* og);

  DividIntoColors dividIntoColors;
  MakeSerialPer makeSerialPer;
  MakeBarrenPer makeBarrenPer;
  TakeRandomPer takeRandomPer;
  StoneMix stoneMix;
  AddStons addStons;
  AddIndicatorStone addIndicatorStone;
  AddOkStone addOkStone;
  ShareOutModeHard shareOutModeHard;
  RemoveStone removeStone;
  int cnt = 0;

 private:
  void HandOutReadyMelds();
  void DissolveInvalidReadyMelds();
  void DealAndTrim();
  void ArrangeComputerHand(int seat);
};

// How many ready-made melds the human is dealt in a game mode.
int HumanReadyMelds(int gameMode);

// Whether `meld` is plainly a meld, as every ready-made meld that is one
// is: three or more stones, none an okey, all named as numbers, and either
// of one colour with each number one above the last, or three or four of
// one number in colours all different. The meld judge takes each such list
// as a meld; any other list is the judge's to tell.
bool PlainlyAMeld(const StoneList& meld);

}  // namespace okey
