// The drag preview and the pair okey swap of AddManually.
#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "tablemelds/add_manually.h"
#include "tablemelds/lay_off.h"
#include "tablemelds/meld_grid.h"
#include "tablemelds/neighbours.h"
#include "tablemelds/row_slots.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kArrowRise = 1.5f;
constexpr float kArrowLow = 0.5f;
constexpr float kArrowDepth = 0.1f;
constexpr float kBounceSeconds = 0.4f;
constexpr float kOkeyHomeTop = 0.5f;
constexpr float kOkeyHomeBottom = 0.4f;
constexpr float kSwapFlight = 0.6f;

bool IsMeldNumber(int row) { return row >= 1 && row <= meld_grid::kSlots; }

// An okey's value child holds what it stands for: the number in its name, compared as an integer,
// and the tag. A child named "7" matches a stone of number 7 with the same tag.
bool StandsFor(Stone& okey, const Stone& stone) {
  // Plain stones have a value child too, so without this test an ordinary stone in a pair could
  // pass for an okey.
  if (!IsOkey(okey)) return false;
  const Stone& value = ValueChild(okey);
  return platform::ParseInt(value.name) == StoneNumber(stone) && value.tag == stone.tag;
}

// The pair slot holding `okey`, 0 for none.
int PairHolding(Stone* okey) {
  StoneManager& table = The(StoneManager::stoneManager);
  for (int k = 1; k <= meld_grid::kSlots; ++k) {
    if (table.openTwinPerLst[k].Contains(okey)) return k;
  }
  // Pair slots count from 1, which leaves 0 free to mean none.
  return 0;
}

}  // namespace

// An okey passes without a look at the melds. Other stones are compared by tag and name, not by
// identity, so a second stone of the same kind as a listed one passes too.
bool AddManually::CanItBeAdded(const Stone& touchGo) {
  return platform::Guarded(false, [&] {
    if (IsOkey(touchGo)) return true;
    for (const Stone* useful : neighbours::UsefulLst()) {
      if (useful->tag == touchGo.tag && useful->name == touchGo.name) return true;
    }
    return false;
  });
}

void AddManually::ShoweHide(bool b, int row) {
  platform::Guard([&] {
    if (!IsMeldNumber(row)) return;
    // A row without an open meld is never lit, so asking to show it hides its plate instead.
    const bool show = b && IsItFull(The(StoneManager::stoneManager).openPerLst[row]);
    meld_grid::RowPlate(The(WayPoints::wayPoints), row).SetActive(show);
    // Has to go with every lighting of a row plate, or ShoweHideAll would skip its pass and leave
    // the plate lit.
    if (show) rowPlateMayShow_ = true;
  });
}

void AddManually::ShoweHideAll() {
  platform::Guard([&] {
    // Asked at every touch, mostly with every plate hidden already: the
    // plates are looked at only after one was lit, or before the first
    // look, when the scene may have built them lit.
    if (rowPlateMayShow_) {
      WayPoints& slots = The(WayPoints::wayPoints);
      for (const SlotList* plates : {&slots.wpRow1BgLeftLst, &slots.wpRow1BgRightLst}) {
        for (GameObject* plate : *plates) {
          if (plate->activeSelf()) plate->SetActive(false);
        }
      }
      // Cleared only after both sides were gone through, so a pass that breaks off is made again
      // at the next call.
      rowPlateMayShow_ = false;
    }
    DoTiwinLoopKill();
    HideMarker();
  });
}

// The bounce loops without end, so it stops only by being killed. Dropping the handle makes a
// second call do nothing.
void AddManually::DoTiwinLoopKill() {
  if (tweener == nullptr) return;
  tweener->Kill();
  tweener.reset();
}

// A number outside the melds hides the marker. A valid row whose meld cannot take the stone leaves
// the marker as it was.
void AddManually::ShoweHideBookMark(const Stone& touchGo, int lst1) {
  platform::Guard([&] {
    if (!IsMeldNumber(lst1)) {
      neighbours::SetBmark(false);
      return HideMarker();
    }
    const StoneList& meld = The(StoneManager::stoneManager).openPerLst[lst1];
    if (lay_off::IsItUseful(&touchGo, meld)) BookmarkSetPos(meld, The(WayPoints::wayPoints).wpRow[lst1], touchGo);
  });
}

void AddManually::BookmarkSetPos(const StoneList& lst, const SlotList& wpLst, const Stone& touchGo) {
  // The very place the drop would lay it.
  ShowRowMarker(lay_off::StoneTarget(lst, wpLst, touchGo).slot);
}

// The okey itself is not looked at: whether the marker shows depends on the meld and the end asked
// for.
bool AddManually::ShoweHideBookMarkOk(const Stone&, int lst1, bool firstOrlast) {
  platform::Guard([&] {
    if (!IsMeldNumber(lst1)) {
      neighbours::SetBmark(false);
      return HideMarker();
    }
    const StoneList& meld = The(StoneManager::stoneManager).openPerLst[lst1];
    if (lay_off::CanTakeOkey(meld)) BookmarkSetPosOk(meld, The(WayPoints::wayPoints).wpRow[lst1], firstOrlast);
  });
  return false;
}

void AddManually::BookmarkSetPosOk(const StoneList& lst, const SlotList& wpLst, bool firstOrlast) {
  const lay_off::OkeyEnd end = firstOrlast ? lay_off::OkeyEnd::AfterLast : lay_off::OkeyEnd::BeforeElseAfter;
  ShowRowMarker(lay_off::OkeyTarget(lst, wpLst, end));
}

void AddManually::ShowRowMarker(const GameObject* target) {
  if (target == nullptr) {
    neighbours::SetBmark(false);
    return HideMarker();
  }
  // Bounce overwrites the handle, so the old bounce must be stopped first. Otherwise two would
  // move the same arrow and the older could no longer be reached to kill it.
  DoTiwinLoopKill();
  The(bookmark).transform().SetPosition(target->transform().position());
  The(bookmark).SetActive(true);
  The(bookmarkAnim).SetActive(true);
  Bounce(target->transform().position());
  neighbours::SetBmark(true);
}

// Either object may be unset and is then skipped. The bounce is not stopped here; DoTiwinLoopKill
// does that.
void AddManually::HideMarker() {
  if (bookmark != nullptr) bookmark->SetActive(false);
  if (bookmarkAnim != nullptr) bookmarkAnim->SetActive(false);
}

// The arrow starts 1.5 above the spot and swings down to 0.5 above it and back. Over a slot at y 2
// it moves between 3.5 and 2.5, taking 0.4 seconds each way, with z 0.1 less than the slot's. The
// caller must have stopped the previous bounce.
void AddManually::Bounce(const Vector3& over) {
  The(bookmarkAnim).transform().SetPosition({over.x, over.y + kArrowRise, over.z - kArrowDepth});
  tweener = platform::MoveYTo(The(bookmarkAnim).transform(), over.y + kArrowLow, kBounceSeconds);
  tweener->SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo);
}

void AddManually::ShoweHideBookMarkTwin(const Stone& touchGo) {
  platform::Guard([&] {
    // Forgets the last choice first, so that when no pair matches, a drop finds none and the stone
    // is sent back.
    okGoChange = nullptr;
    StoneManager& table = The(StoneManager::stoneManager);
    for (int k = 1; k <= meld_grid::kSlots; ++k) {
      Stone* okey = FindOkInTiwinList(table.openTwinPerLst[k], touchGo);
      if (okey == nullptr) continue;
      // The lowest numbered pair with a fitting okey wins, and AddStoneTwin reads this choice at
      // the drop.
      okGoChange = okey;
      DoTiwinLoopKill();
      The(bookmarkAnim).SetActive(true);
      Bounce(okey->transform().position());
      return;
    }
  });
}

Stone* AddManually::FindOkInTiwinList(const StoneList& lst, const Stone& touchGo) const {
  for (Stone* stone : lst) {
    if (StandsFor(*stone, touchGo)) return stone;
  }
  return nullptr;
}

bool AddManually::IsSwapFor(Stone* okey, const Stone& touchGo) const {
  // The null test must come first, as StandsFor needs a stone. PairHolding then rules out an okey
  // that has already left the open pairs.
  return okey != nullptr && PairHolding(okey) != 0 && StandsFor(*okey, touchGo);
}

void AddManually::AddStoneTwin(Stone& touchGo, float touchPosX) {
  platform::Guard([&] {
    if (RefusedOutOfTurn()) return;
    // The choice may come from a preview of another stone, or be an okey
    // already swapped out: only an okey that still stands for this stone in
    // an open pair is taken.
    if (!IsSwapFor(okGoChange, touchGo)) return neighbours::SendBack();
    Stone& okey = *okGoChange;
    // Given up before the swap, so that a later drop cannot use the same choice; the reference
    // above still names the okey.
    okGoChange = nullptr;
    // Never 0 here, since IsSwapFor has just found the okey in a pair.
    const int k = PairHolding(&okey);
    StoneList& pair = The(StoneManager::stoneManager).openTwinPerLst[k];
    // Where the okey lies once its pair is laid out (first stone on the
    // column's second slot, second stone one unit left of it), also while
    // it is still flying there.
    const Vector3 second = meld_grid::PairColumn(The(WayPoints::wayPoints), k)[1]->transform().position();
    // With the second slot at x 5, an okey first in the list lies at 5 and one after it at 4. This
    // must be worked out before the okey is removed from the pair below, while its index can still
    // be found.
    const Vector3 place = pair.IndexOf(&okey) == 0 ? second : second - Vector3{1.0f, 0.0f, 0.0f};

    StoneManager& table = The(StoneManager::stoneManager);
    WayPoints& slots = The(WayPoints::wayPoints);
    // The okey replaces the stone one for one, so the rack keeps its count and the slot ends up
    // full. Without a vacated slot the okey still joins the rack list but does not fly.
    auto takeRackPlace = [&](StoneList& rackRow, const SlotList& rackSlots, float okeyFlight) {
      rackRow.Remove(&touchGo);
      rackRow.Add(&okey);
      GameObject* go3 = VacatedRackSlot(rackSlots, touchPosX);
      if (go3 == nullptr) return;
      // The okey may still be flying to its pair. MoveStone ends that flight, which could
      // otherwise carry it back to the table.
      MoveStone(okey, go3->transform().position(), okeyFlight);
      go3->tag = kFull;
    };
    if (table.player1istakaTop.Contains(&touchGo)) {
      takeRackPlace(table.player1istakaTop, slots.wpTopList, kOkeyHomeTop);
    } else if (table.player1istakaBottom.Contains(&touchGo)) {
      takeRackPlace(table.player1istakaBottom, slots.wpBottomList, kOkeyHomeBottom);
    }
    pair.Remove(&okey);
    pair.Add(&touchGo);
    ValueChild(touchGo).SetActive(true);
    HighlightChild(touchGo).SetActive(false);
    // The useful stones are refreshed when the stone lands. A newer move of the same stone kills
    // this flight without its completion, and then this refresh does not run.
    MoveStone(touchGo, place, kSwapFlight)->OnComplete([] { platform::Guard([] { neighbours::AddStoneToUseful(); }); });
  });
}

}  // namespace okey
