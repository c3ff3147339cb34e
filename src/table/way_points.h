#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/vector.h"
#include "table/last_reset.h"
#include "table/numbered.h"

namespace okey {

// A slot is a scene object whose position is a place for a stone and whose
// tag ("Empty" or "Full") says whether a stone lies there.
using SlotList = platform::List<platform::GameObject*>;

// The table rows of each side in the order the side fills and is searched;
// element j is also the row of the side's plate j.
inline constexpr std::array<int, 12> kLeftSideRows = {1, 2, 3, 4, 5, 6, 13, 15, 17, 19, 21, 23};
inline constexpr std::array<int, 12> kRightSideRows = {7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};

// Every slot of the table: the human's two rack rows, the 24 table rows of
// the open runs and sets, the 24 pair columns and the plates behind them.
class WayPoints : public platform::Component {
 public:
  static inline WayPoints* wayPoints = nullptr;

  // Registers the instance and records where the rows and columns start.
  // Done on waking, not at start, so that a reset run from any component's
  // start finds the start positions already recorded.
  void Awake() override;
  void OnDestroy() override;

  // Scene data, filled by the scene builder.
  SlotList wpTopList;
  SlotList wpBottomList;
  Numbered<SlotList, 1, 24> wpRow;
  Numbered<SlotList, 1, 12> wpCollumLeft;
  Numbered<SlotList, 1, 12> wpCollumRight;
  SlotList wpRow1BgLeftLst;
  SlotList wpRow1BgRightLst;
  SlotList wpCollumLeftBgLst;
  SlotList wpCollumRightBgLst;

  // Start positions (slot 0) of every table row and pair column.
  Numbered<platform::Vector3, 1, 24> row;
  Numbered<platform::Vector3, 1, 12> collumLeft;
  Numbered<platform::Vector3, 1, 12> collumRight;
  int cnt = 0;

  // True when the row has a slot tagged "Empty" strictly right of x.
  bool isEmptyTop(float x);
  bool isEmptyBottom(float x);
  // Frees every rack slot; no stone moves.
  void ResetWayPoints();
  // Table rows, pair columns and their plates back to their start state.
  void ResetWayRowPoints();

 private:
  // The starts the table's resets were last worked out from.
  struct Starts {
    Numbered<platform::Vector3, 1, 24> row;
    Numbered<platform::Vector3, 1, 12> collumLeft;
    Numbered<platform::Vector3, 1, 12> collumRight;
  };

  // What a table row's slots tell the row of their own changes, through
  // the hooks an object with no collider leaves unused: a move, a scale or
  // a new parent raises `moved`, a tag's change counts in `tagChanges`.
  // Those are the changes the row's LastReset reads from every slot, so a
  // row that heard of none since it was last found held still is, without
  // a read of its slots.
  struct RowReports {
    std::uint8_t moved = 1;
    std::uint64_t tagChanges = 0;
    std::uint64_t tagChangesHeard = 0;
    // The row's slots as they were hooked, each telling this row.
    std::vector<platform::GameObject*> hooked;
  };

  bool CountEmptyRightOf(const SlotList& slots, float x);
  bool RowHeardNothing(int n) const;
  // Row n was just found held or set: it listens from now on. `listed` is
  // what SortedColliderObjects gives, worked out by the first group hooked.
  void ListenToRow(int n, std::vector<const platform::GameObject*>& listed);
  bool AnyServesRayCasts(std::span<platform::GameObject* const> objects,
                         std::vector<const platform::GameObject*>& listed) const;
  // `slot` tells `reports` from now on, the reports of row `hooker` or of
  // the fittings (kFittingsHooked); the group it told before hears of it no
  // more and is hooked again when next found.
  void Hook(platform::GameObject& slot, RowReports& reports, int hooker);
  // Objects listed for the ray casts keep their hooks for them.
  std::vector<const platform::GameObject*> SortedColliderObjects() const;
  void Unhook();
  void RecordStarts();
  void ForgetResetsIfStartsMoved();
  // Sets row n's slots from its start, for a row found no longer held.
  void ResetRow(int n);
  // Sets every pair column of a side, slots and plates, from its start.
  void ResetColumns(const Numbered<SlotList, 1, 12>& columns, const Numbered<platform::Vector3, 1, 12>& starts,
                    const SlotList& plates);
  void PlaceRowPlates(const SlotList& plates, const std::array<int, 12>& rows, LastReset& lastReset);
  // Whether the fittings are still as they were last set: they heard of no
  // change since.
  bool FittingsStillHeld() const;
  void RecordFittings(std::vector<const platform::GameObject*>& listed);

  // Most of the table's 400-odd slots and plates are still as the last
  // reset left them when the next hand is dealt: a hand opens few melds.
  Starts resetFrom_;
  Numbered<LastReset, 1, 24> rowResets_;
  LastReset collumLeftPlatesReset_;
  LastReset collumRightPlatesReset_;
  LastReset rowLeftPlatesReset_;
  LastReset rowRightPlatesReset_;
  Numbered<RowReports, 1, 24> rowReports_;
  // Many deals open no pairs and move no plate: the fittings, each pair
  // column's two slots and plate in turn, left then right, and the row
  // plates, left then right, are one group, all telling one report through
  // their hooks as a row's slots do, and a group that heard of a change is
  // set whole, most of it to what it already holds.
  static constexpr int kPairColumns = 12;
  static constexpr std::size_t kRowPlates = 12;
  static constexpr std::size_t kFittings = 2 * kPairColumns * 3 + 2 * kRowPlates;
  // What a slot told by the fittings' report is hooked to, beside rows 1 to 24.
  static constexpr int kFittingsHooked = 25;
  std::vector<platform::GameObject*> fittings_;
  RowReports fittingsReports_;
  bool fittingsTaken_ = false;
  // Every slot hooked, for the hooks to be taken off when this goes, and
  // by object id the row each slot tells (0 for none): a slot listed in two
  // rows tells only the row that hooked it last, and the other row then
  // hooks it again. And how many objects the scene listed for ray casts
  // then: an object listed since may have taken a slot's hooks.
  std::vector<platform::GameObject*> everHooked_;
  std::vector<int> hookedToById_;
  std::size_t collidersWhenHooked_ = 0;
};

}  // namespace okey
