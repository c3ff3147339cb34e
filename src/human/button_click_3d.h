#pragma once

#include <functional>
#include <string>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/input.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "table/numbered.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// The human's five 3D buttons beside the rack, told apart by their tags:
// sorting the rack, opening it in runs and sets or in pairs, laying off.
// Also the opening state of the hand, the lay-off and take-back lists and
// the okey-claim flags.
class ButtonClick3D : public platform::Component {
 public:
  static inline ButtonClick3D* buttonClick3D = nullptr;

  void Awake() override { buttonClick3D = this; }
  void OnDestroy() override {
    if (buttonClick3D == this) buttonClick3D = nullptr;
  }

  // Per frame: the hand-start lock-out, then a new touch presses the
  // button under it and a lifted one lets it go.
  void Update() override;
  void PressIt();
  void CancelIt();
  void SerialButtonClick();
  void TwinButtonClick();
  // Lays every listed stone off (the lay-off button).
  void AddStoneToPerBtnClick();
  // The full evaluation of the rack again.
  void PerCountAndTwinCount();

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

  // Opening's working lists: the group laid, the stones left on the rack,
  // the stones not yet paired, those paired two by two, the pair laid.
  StoneList per1Lst;
  StoneList lst1;
  StoneList twinLst;
  StoneList twinLst1;
  StoneList twinLst3;
  // The button the current touch pressed, none once released.
  platform::GameObject* btnGo = nullptr;
  Stone* okGo3 = nullptr;
  Stone* okGo4 = nullptr;
  platform::Vector3 pos{};
  platform::Touch touch{};
  int perCnt = 0;
  int totalCnt = 0;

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
  // Stones still flying to their rack slot land there at once, so that an
  // opening reads and lays the rack the player sees it will be.
  void SettleRack();
  // The groups of both rows, the upper first, that the meld judge accepts,
  // each with its row and the row's slots.
  using GroupHandler = std::function<void(StoneList& group, StoneList& row, const SlotList& slots)>;
  void ForEachValidGroup(const GroupHandler& handle);
  void LayGroup(StoneList& group, StoneList& row, const SlotList& slots);
  // Pairs the rack's stones into `twinLst1`.
  void PairStones();
  // The hand is open, `how` as in `seriOrTwin`: the row pointers show and
  // the rack is searched for stones to lay off.
  void MarkOpened(int how);
  void Refuse(int message, const std::string& text = "");

  platform::TweenPtr takeBackBob_;
};

}  // namespace okey
