#include "table/way_points.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/counted_objects.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "table/in_place.h"
#include "table/stone.h"

namespace okey {
namespace {

// The middle of a 13-slot row: where its plate sits.
constexpr float kRowPlateOffset = 6.0f;
// Half a pair column: its plate covers both slots.
constexpr float kColumnPlateOffset = 0.5f;
constexpr platform::Vector3 kColumnPlateScale{0.24f, 1.0f, 0.15f};
// A view of known length: every slot of the table is freed each deal.
constexpr std::string_view kEmptyTag = kEmpty;

void MarkEmptyAt(platform::GameObject& slot, const platform::Vector3& position) {
  slot.tag = kEmptyTag;
  PlaceAt(slot.transform(), position);
}

// Bit for bit: a start of -0 is not one of 0.
template <class Starts>
bool SameStarts(const Starts& a, const Starts& b) {
  static_assert(sizeof(Starts) == Starts::size * sizeof(platform::Vector3), "starts lie side by side");
  return std::memcmp(&a, &b, sizeof(Starts)) == 0;
}

}  // namespace

void WayPoints::PlaceRowPlates(const SlotList& plates, const std::array<int, 12>& rows, LastReset& lastReset) {
  // Fewer plates than rows fail at the first one missing, as ever.
  if (plates.Count() >= static_cast<int>(rows.size()) && lastReset.StillHolds(plates.items())) return;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const platform::Vector3 start = row[rows[j]];
    PlaceAt(plates[static_cast<int>(j)]->transform(), {start.x + kRowPlateOffset, start.y, start.z});
  }
  lastReset.Record(plates.items());
}

void WayPoints::Awake() {
  wayPoints = this;
  RecordStarts();
}

void WayPoints::OnDestroy() {
  Unhook();
  if (wayPoints == this) wayPoints = nullptr;
}

std::vector<const platform::GameObject*> WayPoints::SortedColliderObjects() const {
  const std::vector<platform::GameObject*>& listed = gameObject().scene().colliderObjects();
  std::vector<const platform::GameObject*> sorted(listed.begin(), listed.end());
  std::ranges::sort(sorted);
  return sorted;
}

// Slots outlive the rows' reports when this component goes first.
void WayPoints::Unhook() {
  const bool anyListedSince = gameObject().scene().colliderObjects().size() != collidersWhenHooked_;
  const std::vector<const platform::GameObject*> listed =
      anyListedSince ? SortedColliderObjects() : std::vector<const platform::GameObject*>{};
  for (platform::GameObject* slot : everHooked_) {
    if (std::ranges::binary_search(listed, slot)) continue;
    slot->transform().RaiseOnChange(nullptr);
    slot->tag.AlsoCountChangesIn(nullptr);
  }
  everHooked_.clear();
  hookedToById_.clear();
  for (RowReports& reports : rowReports_) reports.hooked.clear();
  fittingsTaken_ = false;
}

bool WayPoints::RowHeardNothing(int n) const {
  const RowReports& reports = rowReports_[n];
  const std::vector<platform::GameObject*>& slots = wpRow[n].items();
  return reports.moved == 0 && reports.tagChanges == reports.tagChangesHeard &&
         std::equal(reports.hooked.begin(), reports.hooked.end(), slots.begin(), slots.end());
}

void WayPoints::ListenToRow(int n, std::vector<const platform::GameObject*>& listed) {
  RowReports& reports = rowReports_[n];
  const std::vector<platform::GameObject*>& slots = wpRow[n].items();
  if (!std::equal(reports.hooked.begin(), reports.hooked.end(), slots.begin(), slots.end())) {
    reports.hooked.clear();
    // A row with a slot whose hooks serve the ray casts is read slot by slot.
    if (AnyServesRayCasts(slots, listed)) {
      reports.moved = 1;
      return;
    }
    for (platform::GameObject* slot : slots) Hook(*slot, reports, n);
    reports.hooked = slots;
    collidersWhenHooked_ = listed.size();
  }
  // A slot under a parent moves with it, which the slot does not tell: its
  // row is never taken as held.
  const bool roots = std::ranges::all_of(
      slots, [](const platform::GameObject* slot) { return slot->transform().parent() == nullptr; });
  reports.moved = roots ? 0 : 1;
  reports.tagChangesHeard = reports.tagChanges;
}

bool WayPoints::AnyServesRayCasts(std::span<platform::GameObject* const> objects,
                                  std::vector<const platform::GameObject*>& listed) const {
  if (listed.empty()) listed = SortedColliderObjects();
  return std::ranges::any_of(
      objects, [&](const platform::GameObject* object) { return std::ranges::binary_search(listed, object); });
}

void WayPoints::Hook(platform::GameObject& slot, RowReports& reports, int hooker) {
  slot.transform().RaiseOnChange(&reports.moved);
  slot.tag.AlsoCountChangesIn(&reports.tagChanges);
  const auto id = static_cast<std::size_t>(slot.id());
  if (id >= hookedToById_.size()) hookedToById_.resize(id + 1, 0);
  int& hookedTo = hookedToById_[id];
  if (hookedTo == 0) {
    everHooked_.push_back(&slot);
  } else if (hookedTo != hooker) {
    // The group it told before hooks it again when next found.
    if (hookedTo == kFittingsHooked) {
      fittingsTaken_ = false;
    } else {
      rowReports_[hookedTo].hooked.clear();
    }
  }
  hookedTo = hooker;
}

void WayPoints::RecordStarts() {
  platform::Guard([&] {
    for (int n = row.first; n <= row.last; ++n) row[n] = wpRow[n][0]->transform().position();
    for (int k = collumLeft.first; k <= collumLeft.last; ++k) {
      collumLeft[k] = wpCollumLeft[k][0]->transform().position();
      collumRight[k] = wpCollumRight[k][0]->transform().position();
    }
  });
}

bool WayPoints::CountEmptyRightOf(const SlotList& slots, float x) {
  cnt = 0;
  for (const platform::GameObject* slot : slots) {
    if (slot->transform().position().x > x && slot->tag == kEmpty) ++cnt;
  }
  return cnt > 0;
}

bool WayPoints::isEmptyTop(float x) {
  return platform::Guarded(false, [&] { return CountEmptyRightOf(wpTopList, x); });
}

bool WayPoints::isEmptyBottom(float x) {
  return platform::Guarded(false, [&] { return CountEmptyRightOf(wpBottomList, x); });
}

void WayPoints::ResetWayPoints() {
  platform::Guard([&] {
    for (platform::GameObject* slot : wpTopList) slot->tag = kEmptyTag;
    for (platform::GameObject* slot : wpBottomList) slot->tag = kEmptyTag;
  });
}

void WayPoints::ForgetResetsIfStartsMoved() {
  if (SameStarts(row, resetFrom_.row) && SameStarts(collumLeft, resetFrom_.collumLeft) &&
      SameStarts(collumRight, resetFrom_.collumRight)) {
    return;
  }
  for (LastReset* group : {&collumLeftPlatesReset_, &collumRightPlatesReset_, &rowLeftPlatesReset_,
                           &rowRightPlatesReset_}) {
    group->Forget();
  }
  for (LastReset& group : rowResets_) group.Forget();
  for (RowReports& reports : rowReports_) reports.moved = 1;
  fittingsTaken_ = false;
  resetFrom_ = {row, collumLeft, collumRight};
}

void WayPoints::ResetRow(int n) {
  const SlotList& slots = wpRow[n];
  LastReset& lastReset = rowResets_[n];
  const platform::Vector3 start = row[n];
  // Whole steps, which a float counts exactly.
  float step = 0.0f;
  for (platform::GameObject* slot : slots) {
    MarkEmptyAt(*slot, {start.x + step, start.y, start.z});
    step += 1.0f;
  }
  lastReset.Record(slots.items());
}

void WayPoints::ResetColumns(const Numbered<SlotList, 1, 12>& columns, const Numbered<platform::Vector3, 1, 12>& starts,
                             const SlotList& plates) {
  for (int k = columns.first; k <= columns.last; ++k) {
    const SlotList& column = columns[k];
    const platform::Vector3 start = starts[k];
    // A plate or slot missing fails where it is first wanted, as ever.
    platform::GameObject& plate = *plates[k - 1];
    MarkEmptyAt(*column[0], start);
    MarkEmptyAt(*column[1], {start.x + 1.0f, start.y, start.z});
    PlaceAt(plate.transform(), {start.x + kColumnPlateOffset, start.y, start.z});
  }
}

namespace {

// Calls `visit` with each of the fittings in turn: each pair column's two
// slots and its plate, left side first, then the row plates of the left
// side and of the right; false, with nothing visited after, at a column
// short of its slots or its plate, a side short of its row plates, or when
// `visit` says false.
template <class Visit>
bool ForEachFitting(const WayPoints& w, Visit&& visit) {
  for (const auto& [columns, plates] :
       {std::pair{&w.wpCollumLeft, &w.wpCollumLeftBgLst}, std::pair{&w.wpCollumRight, &w.wpCollumRightBgLst}}) {
    const std::vector<platform::GameObject*>& plateObjects = plates->items();
    for (int k = columns->first; k <= columns->last; ++k) {
      const std::vector<platform::GameObject*>& slots = (*columns)[k].items();
      const std::size_t plate = static_cast<std::size_t>(k - columns->first);
      if (slots.size() < 2 || plate >= plateObjects.size()) return false;
      if (!visit(*slots[0]) || !visit(*slots[1]) || !visit(*plateObjects[plate])) return false;
    }
  }
  for (const SlotList* plates : {&w.wpRow1BgLeftLst, &w.wpRow1BgRightLst}) {
    if (plates->Count() < static_cast<int>(kLeftSideRows.size())) return false;
    for (std::size_t j = 0; j < kLeftSideRows.size(); ++j) {
      if (!visit(*plates->items()[j])) return false;
    }
  }
  return true;
}

}  // namespace

bool WayPoints::FittingsStillHeld() const {
  if (!fittingsTaken_ || fittingsReports_.moved != 0 ||
      fittingsReports_.tagChanges != fittingsReports_.tagChangesHeard || fittings_.size() != kFittings) {
    return false;
  }
  // The same objects still make the fittings, in the order they were
  // hooked: a walk that goes through visits each of them once, no more
  // than were hooked.
  static_assert(decltype(wpCollumLeft)::size == kPairColumns && kLeftSideRows.size() == kRowPlates);
  const platform::GameObject* const* held = fittings_.data();
  return ForEachFitting(*this, [&](const platform::GameObject& object) { return &object == *held++; });
}

// Once every fitting was set. A fitting under a parent moves with it, which
// it does not tell, and one whose hooks serve the ray casts cannot tell the
// fittings' report: the group is then not taken.
void WayPoints::RecordFittings(std::vector<const platform::GameObject*>& listed) {
  fittings_.clear();
  fittingsTaken_ = false;
  const bool roots = ForEachFitting(*this, [&](platform::GameObject& object) {
    if (object.transform().parent() != nullptr) return false;
    fittings_.push_back(&object);
    return true;
  });
  if (!roots || AnyServesRayCasts(fittings_, listed)) return;
  for (platform::GameObject* object : fittings_) Hook(*object, fittingsReports_, kFittingsHooked);
  collidersWhenHooked_ = listed.size();
  fittingsReports_.moved = 0;
  fittingsReports_.tagChangesHeard = fittingsReports_.tagChanges;
  fittingsTaken_ = true;
}

void WayPoints::ResetWayRowPoints() {
  platform::Guard([&] {
    ForgetResetsIfStartsMoved();
    // An object listed for ray casts since the rows were hooked may have
    // taken a slot's hooks: every row is then read and hooked again.
    if (gameObject().scene().colliderObjects().size() != collidersWhenHooked_) {
      for (RowReports& reports : rowReports_) reports.hooked.clear();
      fittingsTaken_ = false;
    }
    // The check in the loop, the setting apart: most rows are held.
    std::vector<const platform::GameObject*> listed;
    for (int n = row.first; n <= row.last; ++n) {
      if (RowHeardNothing(n)) continue;
      if (!rowResets_[n].StillHolds(wpRow[n].items())) ResetRow(n);
      ListenToRow(n, listed);
    }
    // The plates are switched off every time; the rest of the fittings are
    // set, and the row plates placed, only when they heard of a change. The
    // pair plates keep the scale the last reset gave them while held.
    const bool fittingsHeld = FittingsStillHeld();
    if (!fittingsHeld) {
      ResetColumns(wpCollumLeft, collumLeft, wpCollumLeftBgLst);
      ResetColumns(wpCollumRight, collumRight, wpCollumRightBgLst);
    }
    for (auto [plates, lastReset] : {std::pair{&wpCollumRightBgLst, &collumRightPlatesReset_},
                                     std::pair{&wpCollumLeftBgLst, &collumLeftPlatesReset_}}) {
      const bool scaled = (fittingsHeld && plates->Count() == kPairColumns) || lastReset->StillHolds(plates->items());
      for (platform::GameObject* plate : *plates) {
        if (plate->activeSelf()) plate->SetActive(false);
        if (!scaled) ScaleTo(plate->transform(), kColumnPlateScale);
      }
      if (!scaled) lastReset->Record(plates->items());
    }
    if (fittingsHeld) return;
    PlaceRowPlates(wpRow1BgLeftLst, kLeftSideRows, rowLeftPlatesReset_);
    PlaceRowPlates(wpRow1BgRightLst, kRightSideRows, rowRightPlatesReset_);
    RecordFittings(listed);
  });
}

}  // namespace okey
