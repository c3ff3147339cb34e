#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/tween.h"
#include "table/stone.h"
#include "table/way_points.h"

namespace okey {

// Laying single stones and okeys off onto the open runs and sets, for the
// human (by drag) and for the computer seats; the drag preview with its
// marker; and the swap of a stone for the okey of an open pair.
class AddManually : public platform::Component {
 public:
  static inline AddManually* addManually = nullptr;

  void Awake() override { addManually = this; }
  void OnDestroy() override;

  // The lay-off marker on a row slot and the arrow bouncing above it.
  platform::GameObject* bookmark = nullptr;
  platform::GameObject* bookmarkAnim = nullptr;
  // The okey of an open pair the dragged stone may replace, chosen by the
  // pair preview and read by the drop on the pair columns.
  Stone* okGoChange = nullptr;
  // The current computer okey lay-off has placed its okey.
  bool added = false;
  // The marker's endless bounce.
  platform::TweenPtr tweener;

  // The lay-off rule and its small tests.
  bool IsItUseful(const Stone* touchGo, const StoneList& lst);
  bool IsItThereOk(const StoneList& openLst, int n, const std::string& t);
  bool GetCount(const StoneList& lst);
  bool IsItFull(const StoneList& lst);
  bool GetCount1(const StoneList& lst, Stone* og);

  // The human drops a stone of its rack on table row `lst1` (0: no row).
  // `touchPosX` is the x the stone was picked up at.
  void AddStoneManually(Stone& touchGo, float touchPosX, int lst1);
  void AddOkStoneManually(Stone& touchGo, float touchPosX, int lst1, bool firstOrlast);

  // Computer seat `plyr` (2..4) offers a stone of its loose list.
  void AddStoneManually1(Stone& touchGo, int plyr);
  // As AddStoneManually1, onto open meld `slot`, which the seat found to be
  // the first that takes the stone.
  void AddStoneManually1(Stone& touchGo, int plyr, int slot);
  void AddOkStoneManually1(Stone& touchGo, int plyr);

  // Drag preview.
  bool CanItBeAdded(const Stone& touchGo);
  void ShoweHide(bool b, int row);
  void ShoweHideAll();
  void ShoweHideBookMark(const Stone& touchGo, int lst1);
  bool ShoweHideBookMarkOk(const Stone& touchGo, int lst1, bool firstOrlast);
  void ShoweHideBookMarkTwin(const Stone& touchGo);
  void DoTiwinLoopKill();

  // The drop on the pair columns: the stone takes the chosen okey's place.
  void AddStoneTwin(Stone& touchGo, float touchPosX);

 private:
  void AddStone(StoneList& lst, SlotList& wpLst, Stone& touchGo, float touchPosX);
  void AddOkStone(StoneList& lst, SlotList& wpLst, Stone& touchGo, float touchPosX, bool firstOrlast);
  void AddStone1(StoneList& lst, SlotList& wpLst, Stone& touchGo, int plyr);
  void AddOkStone1(StoneList& lst, SlotList& wpLst, Stone& touchGo, int plyr);
  // The human's drop is refused: the stone flies home, with message 1 when
  // it was not the human's turn.
  bool RefusedOutOfTurn();
  void ReportPlaced(int plyr);

  void BookmarkSetPos(const StoneList& lst, const SlotList& wpLst, const Stone& touchGo);
  void BookmarkSetPosOk(const StoneList& lst, const SlotList& wpLst, bool firstOrlast);
  void ShowRowMarker(const platform::GameObject* target);
  void HideMarker();
  void Bounce(const platform::Vector3& over);
  // The okey that stands for `touchGo` among one pair list's okeys.
  Stone* FindOkInTiwinList(const StoneList& lst, const Stone& touchGo) const;
  // Whether `okey` still lies in an open pair standing for `touchGo`.
  bool IsSwapFor(Stone* okey, const Stone& touchGo) const;

  // Whether a table row's plate may be lit: the preview lights them one at
  // a time and nothing else does, so that after a pass that hid them all,
  // none is until the preview lights one again.
  bool rowPlateMayShow_ = true;
};

}  // namespace okey
