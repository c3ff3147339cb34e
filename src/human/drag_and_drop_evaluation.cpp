// The recount of the human's rack: groups between free slots, their points,
// and the pairs. Okey identities are given by the full evaluation, which
// comes with the human player; the recount takes them as they are.
#include <cmath>
#include <string>

#include "hand/scene_instance.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/core/parse.h"
#include "platform/core/tween.h"
#include "table/per_control.h"
#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr int kGroupsPerRow = 23;
constexpr int kScanStart = -10;
constexpr int kScanEndWithoutFreeSlot = 10;
constexpr float kPointsCounterSeconds = 1.0f;
constexpr float kPairsCounterSeconds = 0.5f;
constexpr float kLayOffCounterSeconds = 0.5f;

// What an okey counts as in a run is in its value child; others by name.
int ValueOf(Stone& stone) {
  return IsOkey(stone) ? platform::ParseInt(ValueChild(stone).name) : StoneNumber(stone);
}

}  // namespace

void DragAndDrop::ScanRow(const StoneList& row, const platform::List<platform::GameObject*>& slots) {
  if (row.Empty()) return;
  int indexNext = kScanStart;
  for (int group = 0; group < kGroupsPerRow; ++group) {
    const platform::GameObject* start = nullptr;
    for (const platform::GameObject* slot : slots) {
      if (slot->tag == kFull && slot->transform().position().x > static_cast<float>(indexNext)) {
        start = slot;
        break;
      }
    }
    if (!start) return;
    const int indexStart = static_cast<int>(start->transform().position().x);
    int indexEnd = kScanEndWithoutFreeSlot;
    for (const platform::GameObject* slot : slots) {
      if (slot->tag == kEmpty && slot->transform().position().x > static_cast<float>(indexStart)) {
        indexEnd = static_cast<int>(slot->transform().position().x);
        break;
      }
    }
    indexNext = indexEnd;
    per1.Clear();
    for (int i = indexStart; i < indexEnd; ++i) {
      for (Stone* stone : row) {
        if (stone->transform().position().x == static_cast<float>(i)) {
          per1.Add(stone);
          break;
        }
      }
    }
    if (The(PerControl::perControl).ControlIt(per1)) {
      for (Stone* stone : per1) perCount += ValueOf(*stone);
      ++perCount1;
    }
    per1.Clear();
  }
}

void DragAndDrop::PerCount() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    per2.Clear();
    per2.AddRange(sm.player1istakaTop);
    per2.AddRange(sm.player1istakaBottom);
    for (Stone* stone : per2) {
      platform::Vector3 at = stone->transform().position();
      at.x = std::nearbyint(at.x);  // halves to the even neighbour
      stone->transform().SetPosition(at);
    }
    perCount = 0;
    perCount1 = 0;
    const WayPoints& wp = The(WayPoints::wayPoints);
    ScanRow(sm.player1istakaTop, wp.wpTopList);
    ScanRow(sm.player1istakaBottom, wp.wpBottomList);
    ShowCounter(perCountTxt, cntFloat, perCount, kPointsCounterSeconds);
  });
}

void DragAndDrop::TwinCount() {
  platform::Guard([&] {
    StoneManager& sm = The(StoneManager::stoneManager);
    tiwinCnt = 0;
    twinLst.Clear();
    for (bool okeys : {false, true}) {
      for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
        for (Stone* stone : *row) {
          if (IsOkey(*stone) == okeys) twinLst.Add(stone);
        }
      }
    }
    for (Stone* entry : twinLst) {
      const bool okey = IsOkey(*entry);
      const std::string& number = okey ? ValueChild(*entry).name : entry->name;
      const std::string& colour = okey ? ValueChild(*entry).tag : entry->tag;
      int equal = 0;
      for (const Stone* other : twinLst) {
        if (other != entry && other->tag == colour && other->name == number) ++equal;
      }
      if (equal == 1) tiwinCnt += okey ? 2 : 1;
    }
    if (tiwinCnt > 0) tiwinCnt /= 2;
    ShowCounter(twinCountTxt, cntFloat1, tiwinCnt, kPairsCounterSeconds);
  });
}

void DragAndDrop::AddStoneToPerCountCountCounter(int p) {
  platform::Guard([&] { ShowCounter(addStoneToPerCountTxt, cntFloat2, p, kLayOffCounterSeconds); });
}

void DragAndDrop::ShowCounter(std::array<platform::Text*, 2>& texts, float& value, int target, float seconds) {
  platform::ValueTo([&value] { return value; },
                    [&value, &texts](float step) {
                      value = step;
                      for (platform::Text* field : texts) {
                        if (field) field->text = std::to_string(static_cast<int>(step));
                      }
                    },
                    static_cast<float>(target), seconds)
      ->SetEase(platform::Ease::OutQuad);
}

}  // namespace okey
