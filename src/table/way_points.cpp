#include "table/way_points.h"

#include <string_view>

#include "platform/core/guard.h"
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

void ResetColumn(const SlotList& column, const platform::Vector3& start, platform::GameObject& plate) {
  MarkEmptyAt(*column[0], start);
  MarkEmptyAt(*column[1], {start.x + 1.0f, start.y, start.z});
  PlaceAt(plate.transform(), {start.x + kColumnPlateOffset, start.y, start.z});
}

}  // namespace

void WayPoints::PlaceRowPlates(const SlotList& plates, const std::array<int, 12>& rows) {
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const platform::Vector3 start = row[rows[j]];
    PlaceAt(plates[static_cast<int>(j)]->transform(), {start.x + kRowPlateOffset, start.y, start.z});
  }
}

void WayPoints::Awake() {
  wayPoints = this;
  RecordStarts();
}

void WayPoints::OnDestroy() {
  if (wayPoints == this) wayPoints = nullptr;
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

void WayPoints::ResetWayRowPoints() {
  platform::Guard([&] {
    for (int n = row.first; n <= row.last; ++n) {
      const platform::Vector3 start = row[n];
      // Whole steps, which a float counts exactly.
      float step = 0.0f;
      for (platform::GameObject* slot : wpRow[n]) {
        MarkEmptyAt(*slot, {start.x + step, start.y, start.z});
        step += 1.0f;
      }
    }
    for (int k = collumLeft.first; k <= collumLeft.last; ++k) {
      ResetColumn(wpCollumLeft[k], collumLeft[k], *wpCollumLeftBgLst[k - 1]);
    }
    for (int k = collumRight.first; k <= collumRight.last; ++k) {
      ResetColumn(wpCollumRight[k], collumRight[k], *wpCollumRightBgLst[k - 1]);
    }
    for (SlotList* plates : {&wpCollumRightBgLst, &wpCollumLeftBgLst}) {
      for (platform::GameObject* plate : *plates) {
        plate->SetActive(false);
        ScaleTo(plate->transform(), kColumnPlateScale);
      }
    }
    PlaceRowPlates(wpRow1BgLeftLst, kLeftSideRows);
    PlaceRowPlates(wpRow1BgRightLst, kRightSideRows);
  });
}

}  // namespace okey
