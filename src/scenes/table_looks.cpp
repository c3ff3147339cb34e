#include "scenes/table_looks.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/parse.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"
#include "scenes/table_layout.h"
#include "table/stone.h"
#include "table/stone_manager.h"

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

// Far behind everything on the table (the meld grid's sides move back by
// up to 6 x 4 units from z 12) and wide enough for any screen shape.
constexpr platform::Vector3 kSurfaceAt{0.0f, 3.8f, 60.0f};
constexpr platform::Vector2 kSurfaceSize{600.0f, 300.0f};
// Just in front of the table plane, so stones on their way to the rack pass
// in front of it; being farther than the rack's stones, it is made wide
// enough that the outer stones still lie on it in perspective.
constexpr platform::Vector3 kRackBoardAt{0.0f, (L::kRackTopY + L::kRackBottomY) / 2, -0.05f};
constexpr platform::Vector2 kRackBoardSize{static_cast<float>(L::kRackSlots) + 0.6f,
                                           L::kRackTopY - L::kRackBottomY + L::kStoneHeight + 0.3f};

bool Mentions(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool IsStoneTag(const std::string& tag) {
  for (const char* colour : kColours) {
    if (tag == colour) return true;
  }
  return tag == kFakeOk;
}

bool IsPlate(const std::string& name) {
  return name.ends_with("Bg") && (name.starts_with("wpRow") || name.starts_with("wpCollum"));
}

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

void AddFlat(platform::Scene& scene, const std::string& name, platform::Vector3 at, platform::Vector2 size, Rgb fill) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(at);
  Look& look = object.AddComponent<Look>();
  look.size = size;
  look.fill = fill;
  look.outline = kNoOutline;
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
  look->back = kStoneBack;
  look->faceTextColor = StoneColour(FaceColourTag(stone));
  look->faceText = fakeOkey ? kFakeOkeyFace : FaceNumber(stone);
  look->badge = IsOkey(stone) ? kOkeyMark : "";
  look->badgeColor = kOkeyMarkColour;
  // The rack keeps its okey turned over until the player turns it: its back
  // then carries the mark, so the player still knows which stone it is.
  look->hasBack = true;
  if (IsOkey(stone) && TurnedOver(stone) && OnHumanRack(stone)) {
    look->hasBack = false;
    look->fill = kStoneBack;
    look->faceText = kOkeyMark;
    look->faceTextColor = kOkeyMarkColour;
    look->badge.clear();
  }
}

void SpotLook::Refresh() {
  GameObject& spot = gameObject();
  Look* look = spot.GetComponent<Look>();
  if (look == nullptr) return;
  const std::string material = spot.renderer ? spot.renderer->material : std::string();
  // The game names its materials after their colour ("discardedGreen...").
  if (Mentions(material, "Green") || Mentions(material, "green")) {
    Tint(*look, kTurnSpot, {230, 255, 230, 255});
  } else if (Mentions(material, "Red") || Mentions(material, "red")) {
    Tint(*look, kWaitSpot, {60, 20, 20, 255});
  } else {
    Tint(*look, kPlainSpot, {10, 50, 32, 255});
  }
}

void ScreenPlate::Place() {
  Look* look = gameObject().GetComponent<Look>();
  const platform::Camera* camera = platform::Camera::main();
  if (look == nullptr || camera == nullptr || behind == nullptr) return;
  if (!behind->gameObject().activeInHierarchy()) {
    look->size = {};
    return;
  }
  const platform::UiRect rect = platform::ScreenRectOf(*behind);
  const platform::Vector3 low = camera->ScreenToWorldPoint({rect.min.x, rect.min.y, depth});
  const platform::Vector3 high =
      camera->ScreenToWorldPoint({rect.min.x + rect.size.x, rect.min.y + rect.size.y, depth});
  transform().SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2});
  look->size = {std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

void AddTableLooks(platform::Scene& scene) {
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
      object.AddComponent<SpotLook>().Refresh();
    } else if (IsPlate(object.name)) {
      Tint(*look, kPlate, {255, 255, 200, 60});
      look->layer = 1;
    } else if (object.collider && look->faceText.empty()) {
      // A take-cover; the 3D buttons carry their caption and keep their face.
      Tint(*look, kTakeCover, kNoOutline);
    }
  }
  AddFlat(scene, "tableSurface", kSurfaceAt, kSurfaceSize, kTableSurface);
  AddFlat(scene, "rackBoard", kRackBoardAt, kRackBoardSize, kRackBoard);
}

}  // namespace okey
