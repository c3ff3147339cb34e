#include "scenes/table_looks.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "hand/match_keys.h"
#include "hand/start_the_game.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/parse.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/table_layout.h"
#include "table/stone.h"
#include "table/stone_manager.h"
#include "tablemelds/row_slots.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Look;
using platform::Rgb;
namespace L = layout;

constexpr Rgb kPlainSpot{14, 70, 46, 255};
constexpr Rgb kTurnSpot{60, 170, 80, 255};
constexpr Rgb kWaitSpot{170, 50, 45, 255};
// Row and pair plates light the melds they belong to, so they only tint.
constexpr Rgb kPlate{255, 255, 200, 34};
constexpr Rgb kNoOutline{0, 0, 0, 0};

// Just in front of the table plane, so stones on their way to the rack pass
// in front of it; being farther than the rack's stones, it is made wide
// enough that the outer stones still lie on it in perspective.
constexpr platform::Vector3 kRackBoardAt{0.0f, (L::kRackTopY + L::kRackBottomY) / 2, -0.05f};
constexpr platform::Vector2 kRackBoardSize{static_cast<float>(L::kRackSlots) + 0.7f,
                                           L::kRackTopY - L::kRackBottomY + L::kStoneHeight + 0.4f};

bool Mentions(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool IsStoneTag(const std::string& tag) {
  for (const char* colour : kColours) {
    if (tag == colour) return true;
  }
  return tag == kFakeOk;
}

bool IsPairPlate(const std::string& name) { return name.ends_with("Bg") && name.starts_with("wpCollum"); }

// The number a face shows: an okey shows what it stands for once its value
// child carries a stone's number (not "101", standing for nothing),
// otherwise its own.
std::string FaceNumber(GameObject& stone) {
  if (IsOkey(stone)) {
    const GameObject& value = ValueChild(stone);
    const std::optional<int> number = platform::TryParseInt(value.name);
    if (number && *number >= 1 && *number <= 13) return value.name;
  }
  return stone.name;
}

bool TurnedOver(const GameObject& stone) {
  const float y = std::fmod(std::fabs(stone.transform().eulerAngles().y), 360.0f);
  return y > 90.0f && y < 270.0f;
}

// Only the rack's owner may know which of his turned stones is the okey;
// anywhere else (the pile above all) a turned okey is a plain back.
bool OnHumanRack(GameObject& stone) {
  const StoneManager* sm = StoneManager::stoneManager;
  return sm != nullptr && (sm->player1istakaTop.Contains(&stone) || sm->player1istakaBottom.Contains(&stone));
}

std::string FaceColourTag(GameObject& stone) {
  if (IsOkey(stone)) return ValueChild(stone).tag;
  return stone.tag;
}

void DressRowPlates(const WayPoints& slots, const SlotList& plates, const std::array<int, 12>& rows) {
  for (std::size_t j = 0; j < rows.size() && j < static_cast<std::size_t>(plates.Count()); ++j) {
    GameObject& plate = *plates[static_cast<int>(j)];
    Look* look = plate.GetComponent<Look>();
    if (look == nullptr) continue;
    look->fill = kPlate;
    look->outline = kNoOutline;
    look->art = art::kRowPlate;
    look->layer = 1;
    plate.AddComponent<RowPlateLook>().row = &slots.wpRow[rows[j]];
    plate.GetComponent<RowPlateLook>()->Refresh();
  }
}

void Tint(Look& look, Rgb fill, Rgb outline) {
  look.fill = fill;
  look.outline = outline;
}

}  // namespace

Rgb StoneColour(const std::string& colourTag) {
  if (colourTag == kRed) return {204, 32, 32, 255};
  if (colourTag == kYellow) return {176, 124, 0, 255};
  if (colourTag == kBlue) return {24, 84, 200, 255};
  return {24, 24, 24, 255};
}

void StoneLook::Refresh() {
  GameObject& stone = gameObject();
  Look* look = stone.GetComponent<Look>();
  if (look == nullptr || stone.transform().childCount() < 2) return;
  const bool highlighted = HighlightChild(stone).activeSelf();
  look->fill = highlighted ? kStoneHighlightFace : kStoneFace;
  look->art = highlighted ? art::kStoneHighlight : art::kStone;
  look->back = kStoneBack;
  look->backArt = art::kStoneBack;
  look->shadow = true;
  look->faceTextColor = StoneColour(FaceColourTag(stone));
  look->faceText = fakeOkey ? "" : FaceNumber(stone);
  look->markArt = fakeOkey ? art::kFakeOkeyMark : IsOkey(stone) ? art::kOkeyMark : "";
  // The rack keeps its okey turned over until the player turns it: its back
  // then carries the mark, so the player still knows which stone it is.
  look->hasBack = true;
  if (IsOkey(stone) && TurnedOver(stone) && OnHumanRack(stone)) {
    look->hasBack = false;
    look->fill = kStoneBack;
    look->art = art::kStoneBack;
    look->faceText.clear();
    look->markArt = art::kOkeyMark;
  }
}

void MaterialLook::Refresh() {
  GameObject& object = gameObject();
  Look* look = object.GetComponent<Look>();
  if (look == nullptr) return;
  const std::string material = object.renderer ? object.renderer->material : std::string();
  look->art = material.empty() ? plainArt : material;
  // The game names its materials after their colour ("discardedGreen...").
  if (Mentions(material, "Green") || Mentions(material, "green")) {
    Tint(*look, kTurnSpot, {230, 255, 230, 255});
  } else if (Mentions(material, "Red") || Mentions(material, "red")) {
    Tint(*look, kWaitSpot, {60, 20, 20, 255});
  } else {
    Tint(*look, kPlainSpot, {10, 50, 32, 255});
  }
}

void RowPlateLook::Refresh() {
  Look* look = gameObject().GetComponent<Look>();
  if (look != nullptr && row != nullptr) look->enabled = CountFull(*row) > 0;
}

namespace {

// Placing a plate only matters to a drawing backend (headless, nothing reads
// a look), and finding a 2D element's place every frame is not free, so the
// scoreboard's plates follow their scores only where the table is drawn.
void KeepScorePlatesBehindScores(platform::Scene& scene) {
  const GameObject* holder = scene.Find("StartTheGame");
  const StartTheGame* controller = holder ? holder->GetComponent<StartTheGame>() : nullptr;
  if (controller == nullptr) return;
  for (int seat = 1; seat <= kSeats; ++seat) {
    Look* plate = controller->pPuanBg[seat];
    const platform::Text* score = controller->pPuanTxt[seat];
    if (plate == nullptr || score == nullptr) continue;
    plate->gameObject().AddComponent<ScreenPlate>().behind = score->gameObject().GetComponent<platform::RectTransform>();
  }
}

}  // namespace

bool ScreenPlate::Same(const View& a, const View& b) {
  return a.camera == b.camera && a.cameraAt == b.cameraAt && a.fieldOfView == b.fieldOfView &&
         a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.depth == b.depth &&
         a.rect.min == b.rect.min && a.rect.size == b.rect.size;
}

void ScreenPlate::Place() {
  // The look lives as long as its object; it is looked up once.
  if (look_ == nullptr) look_ = gameObject().GetComponent<Look>();
  Look* look = look_;
  const platform::Camera* camera = platform::Camera::main();
  if (look == nullptr || camera == nullptr || behind == nullptr) return;
  if (!behind->gameObject().activeInHierarchy()) {
    look->size = {};
    placedFrom_.reset();
    return;
  }
  const platform::Engine& engine = platform::Engine::Current();
  const View view{camera,
                  camera->transform().position(),
                  camera->fieldOfView,
                  engine.screenWidth(),
                  engine.screenHeight(),
                  depth,
                  platform::ScreenRectOf(*behind)};
  if (placedFrom_ && Same(*placedFrom_, view)) return;
  placedFrom_ = view;
  const platform::UiRect& rect = view.rect;
  const platform::Vector3 low = camera->ScreenToWorldPoint({rect.min.x, rect.min.y, depth});
  const platform::Vector3 high =
      camera->ScreenToWorldPoint({rect.min.x + rect.size.x, rect.min.y + rect.size.y, depth});
  transform().SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2});
  look->size = {std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

void AddTableLooks(platform::Scene& scene) {
  KeepScorePlatesBehindScores(scene);
  // Objects made below are not looked at again.
  const std::size_t built = scene.objects().size();
  for (std::size_t i = 0; i < built; ++i) {
    GameObject& object = *scene.objects()[i];
    Look* look = object.GetComponent<Look>();
    if (look == nullptr) continue;
    if (IsStoneTag(object.tag) && object.transform().childCount() >= 2) {
      object.AddComponent<StoneLook>().fakeOkey = object.tag == kFakeOk;
      object.GetComponent<StoneLook>()->Refresh();
    } else if (object.name.starts_with("wpDiscardedP")) {
      object.AddComponent<MaterialLook>().plainArt = art::kDiscardSpot;
      object.GetComponent<MaterialLook>()->Refresh();
    } else if (object.name == "background") {
      look->backdrop = true;
      look->fill = kTableSurface;
      object.AddComponent<MaterialLook>().plainArt = art::kFirstBackground;
      object.GetComponent<MaterialLook>()->Refresh();
    } else if (IsPairPlate(object.name)) {
      Tint(*look, kPlate, kNoOutline);
      look->art = art::kPairPlate;
      look->layer = 1;
    } else if (object.GetComponent<ScreenPlate>()) {
      look->art = art::kPlate;
      look->tinted = true;
    } else if (object.collider && !look->faceText.empty()) {
      // A 3D button beside the rack, its caption on its face.
      look->art = object.tag.starts_with("reOrder") ? art::kSortButton : art::kOpenButton;
      look->shadow = true;
    } else if (object.collider) {
      // The take-covers only keep touches off what they guard.
      look->enabled = false;
    }
  }
  if (GameObject* holder = scene.Find("WayPoints")) {
    if (const WayPoints* slots = holder->GetComponent<WayPoints>()) {
      DressRowPlates(*slots, slots->wpRow1BgLeftLst, kLeftSideRows);
      DressRowPlates(*slots, slots->wpRow1BgRightLst, kRightSideRows);
    }
  }
  GameObject& rack = scene.CreateObject("rackBoard");
  rack.transform().SetPosition(kRackBoardAt);
  Look& rackLook = rack.AddComponent<Look>();
  rackLook.size = kRackBoardSize;
  rackLook.fill = kRackBoard;
  rackLook.outline = kNoOutline;
  rackLook.art = art::kRack;
  rackLook.shadow = true;
}

}  // namespace okey
