#pragma once

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "table/numbered.h"
#include "table/stone.h"

namespace okey {

// The human's 3D buttons beside the rack: what the table and the hand flow
// use of them so far (the opening state, the lay-off and take-back lists,
// the okey-claim flags). Reading the buttons and opening the hand come
// with the human player.
class ButtonClick3D : public platform::Component {
 public:
  static inline ButtonClick3D* buttonClick3D = nullptr;

  void Awake() override { buttonClick3D = this; }
  void OnDestroy() override {
    if (buttonClick3D == this) buttonClick3D = nullptr;
  }

  // Clears the okey-claim flags of the 48 meld numbers.
  void StartButtonClick3D();
  // Records a laid-off stone for take-back, newest first, and shows the
  // take-back button.
  void AddBackLst(Stone* ago);
  // Finds again, 0.3 s later, which rack stones can be laid off now.
  void AddStoneToUseful();
  void CloseTakeBack();

  // The highest opening count of the computer seats, rebuilt into
  // `openHandCntList` (highest first).
  int HighestOtherOpening();

  // 0 not opened in this hand, 1 opened in pairs, 2 in runs and sets.
  int seriOrTwin = 0;
  bool firstOpen = false;
  // Rack stones that can be laid off now, with the meld number each fits.
  StoneList usefulLst;
  platform::List<int> listName;
  StoneList takeBackLst;
  platform::List<int> openHandCntList;
  // One okey-claim flag per meld number.
  Numbered<bool, 1, 48> l;
  // The take-back button (scene), a 2D element.
  platform::GameObject* takeBackBtn = nullptr;

 private:
  platform::Routine FindUseful(StoneList stones);
  // Lists each plain stone of `stones` that `meld` (meld number
  // `meldNumber`) takes: on a pair only in place of an okey standing for it.
  void ListFitting(const StoneList& stones, const StoneList& meld, int meldNumber, bool pair);
  bool IsListed(const Stone& stone) const;

  platform::TweenPtr takeBackBob_;
};

}  // namespace okey
