/*
 * Builds the table scene in code: camera, empty slots for rack, rows and pairs, stones, covers and
 * spots, at the coordinates of the layout header. Place makes the positioned objects; the builders
 * store their raw addresses in the lists of WayPoints and StoneManager, so the objects must
 * outlive those lists and keep their addresses. Names, tags, child order and list order matter as
 * much as positions, since AddTableLooks picks each object's dressing by them once the scene is
 * built. Nothing is dealt here: the stones are left on the pile.
 */
#include "scenes/table_scene.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "scenes/table_layout.h"
#include "table/per_control.h"
#include "table/set_discarded1.h"
#include "table/stone_manager.h"
#include "table/stone_manager_reset.h"
#include "table/way_points.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vector3;
namespace L = layout;

// Half a turn about y shows the back; 180 is the middle of the 90 to 270 range that the stone's
// look takes as turned over.
constexpr Vector3 kFaceDown{0.0f, 180.0f, 0.0f};

GameObject& Place(Scene& scene, std::string_view name, const Vector3& position, const char* tag = kUntagged) {
  GameObject& object = scene.CreateObject(name);
  object.tag = tag;
  object.transform().SetPosition(position);
  return object;
}

// AddTableLooks skips an object without a Look, so whatever is to be drawn needs this call. Only
// the size is set here; colours and pictures come later.
void AddLook(GameObject& object, float width, float height) {
  object.AddComponent<platform::Look>().size = {width, height};
}

// A stone with its value child first and its highlight child second, face
// down on the pile as a reset would leave it.
Stone& MakeStone(Scene& scene, std::string_view name, const char* tag) {
  Stone& stone = Place(scene, name, L::kPile, tag);
  stone.transform().SetEulerAngles(kFaceDown);
  stone.collider = platform::BoxCollider{{}, {L::kStoneWidth, L::kStoneHeight, L::kStoneThickness}};
  AddLook(stone, L::kStoneWidth, L::kStoneHeight);
  stone.GetComponent<platform::Look>()->hasBack = true;
  // An okey's shown number is read from this child's name. "101" lies outside 1..13, so until the
  // child is renamed the stone shows its own number.
  scene.CreateObject("101", &stone);
  // Must start inactive, because an active highlight child makes the stone draw its highlighted
  // face.
  scene.CreateObject("highlight", &stone).SetActive(false);
  return stone;
}

void BuildStones(Scene& scene, StoneManager& table) {
  // The order has to match kColours, two lists per colour: list 5 is defaultBlue2 and takes
  // kColours[5 / 2], that is kColours[2].
  StoneList* defaults[] = {&table.defaultRed1,  &table.defaultRed2,  &table.defaultYellow1, &table.defaultYellow2,
                           &table.defaultBlue1, &table.defaultBlue2, &table.defaultBlack1,  &table.defaultBlack2};
  for (int list = 0; list < 8; ++list) {
    for (int number = 1; number <= 13; ++number) {
      defaults[list]->Add(&MakeStone(scene, kNumberNames[static_cast<std::size_t>(number)], kColours[list / 2]));
    }
  }
  // With the 8 x 13 = 104 numbered stones this makes 106. The tag must still be kFakeOk when the
  // looks are added, as that is how a fake okey is recognised.
  for (int i = 0; i < 2; ++i) table.defaultFakeok.Add(&MakeStone(scene, kFakeOk, kFakeOk));
}

// Spacers are never moved or shown; they only close groups in a list.
GameObject& BuildSpacerPool(Scene& scene, const std::string& poolName) {
  GameObject& pool = scene.CreateObject(poolName);
  for (int i = 0; i < L::kSpacerPool; ++i) scene.CreateObject(kEmpty, &pool).tag = kEmpty;
  return pool;
}

void BuildRack(Scene& scene, WayPoints& slots) {
  // Both lists run from left to right, so index 0 is x -9 and index 18 is x 9, and the same index
  // in either list means the same column.
  for (int x = L::kRackFirstX; x <= L::kRackLastX; ++x) {
    const float slotX = static_cast<float>(x);
    slots.wpTopList.Add(&Place(scene, "wpTop" + std::to_string(x), {slotX, L::kRackTopY, L::kRackZ}, kEmpty));
    slots.wpBottomList.Add(&Place(scene, "wpBottom" + std::to_string(x), {slotX, L::kRackBottomY, L::kRackZ}, kEmpty));
  }
}

// The rows of one side step down in their search order; plate j of the
// side belongs to the side's j-th row.
void BuildRowSide(Scene& scene, WayPoints& slots, const std::array<int, 12>& rows, float startX, SlotList& plates) {
  static_assert(L::kRowSlots < static_cast<int>(kNumberNames.size()), "a row's slots are named by their numbers");
  for (std::size_t j = 0; j < rows.size(); ++j) {
    // n is the row's own number and picks its slot list; j is only its place in the side's search
    // order and sets its height. With j 3 the row lies at y 16 - 2 x 3 = 10, whatever n is.
    const int n = rows[j];
    const Vector3 start{startX, L::kFirstRowY - L::kRowStepY * static_cast<float>(j), L::kRowZ};
    for (int i = 0; i < L::kRowSlots; ++i) {
      // Slot i is named i + 1, so names run 1..13. They repeat in every row and among the stones,
      // so a slot is reached through wpRow, not by its name.
      const std::string_view number = kNumberNames[static_cast<std::size_t>(i + 1)];
      slots.wpRow[n].Add(&Place(scene, number, {start.x + static_cast<float>(i), start.y, start.z}, kEmpty));
    }
    // Slot 6 is the middle of 0..12. On the left side that is x -12.25, and the 13.5 wide plate
    // spans -19 to -5.5, past the outer stones' edges at -18.7 and -5.8.
    GameObject& plate = Place(scene, "wpRow" + std::to_string(n) + "Bg", {start.x + 6.0f, start.y, start.z});
    AddLook(plate, L::kRowPlateWidth, L::kRowPlateHeight);
    plates.Add(&plate);
  }
}

void BuildPairSide(Scene& scene, Numbered<SlotList, 1, 12>& columns, float startX, SlotList& plates,
                   const std::string& side) {
  for (int k = 1; k <= 12; ++k) {
    // Columns count from 1, hence k - 1: column 1 lies at y 16 and column 12 at 16 - 1.6 x 11 =
    // -1.6.
    const Vector3 start{startX, L::kFirstPairY - L::kPairStepY * static_cast<float>(k - 1), L::kPairZ};
    const std::string name = "wpCollum" + side + std::to_string(k);
    columns[k].Add(&Place(scene, name + "_0", start, kEmpty));
    columns[k].Add(&Place(scene, name + "_1", {start.x + 1.0f, start.y, start.z}, kEmpty));
    // Half a unit along is midway between the two slots. The name must start with "wpCollum" and
    // end with "Bg", or AddTableLooks does not dress it as a pair plate.
    GameObject& plate = Place(scene, name + "Bg", {start.x + 0.5f, start.y, start.z});
    plate.transform().SetLocalScale(L::kColumnPlateScale);
    plate.SetActive(false);
    // Drawn at its scale: 2.4 x 1.5 at the start scale.
    AddLook(plate, L::kColumnPlateMesh, L::kColumnPlateHeight);
    plates.Add(&plate);
  }
}

GameObject& MakeCover(Scene& scene, std::string_view name, const Vector3& position, const char* tag) {
  GameObject& cover = Place(scene, name, position, tag);
  // The collider is what makes a cover work. AddTableLooks switches off the look of a collider
  // object that is no stone and has no face text, so the cover is touched but not seen.
  cover.collider = platform::BoxCollider{{}, {L::kCoverWidth, L::kCoverHeight, L::kCoverThickness}};
  AddLook(cover, L::kCoverWidth, L::kCoverHeight);
  return cover;
}

void BuildSpots(Scene& scene) {
  const std::pair<const char*, Vector3> discardSpots[] = {{"wpDiscardedP1", L::kDiscardP1},
                                                          {"wpDiscardedP2", L::kDiscardP2},
                                                          {"wpDiscardedP3", L::kDiscardP3},
                                                          {"wpDiscardedP4", L::kDiscardP4}};
  // A spot's material marks the seat to move, so each has a renderer.
  for (const auto& [name, position] : discardSpots) {
    GameObject& spot = Place(scene, name, position);
    spot.renderer = platform::Renderer{};
    // A fifth larger than a stone, 1.08 x 1.44, so a rim of the spot's colour stays visible around
    // a stone lying squarely on it.
    AddLook(spot, L::kStoneWidth * 1.2f, L::kStoneHeight * 1.2f);
  }
  const std::pair<const char*, Vector3> seats[] = {{"player1Pos", L::kPlayer1Pos},
                                                   {"player2Pos", L::kPlayer2Pos},
                                                   {"player3Pos", L::kPlayer3Pos},
                                                   {"player4Pos", L::kPlayer4Pos}};
  // Bare points without a Look, so nothing is drawn at the seats.
  for (const auto& [name, position] : seats) Place(scene, name, position);
}

// The table's surface; the settings choose its material among ten.
void BuildBackground(Scene& scene) {
  GameObject& background = Place(scene, "background", L::kBackground);
  // Starts with a material, unlike the discard spots, so the surface has a picture before the
  // settings choose one.
  background.renderer = platform::Renderer{kFirstBackgroundMaterial};
  AddLook(background, L::kBackgroundWidth, L::kBackgroundHeight);
}

void BuildCamera(Scene& scene) {
  GameObject& object = Place(scene, "Main Camera", L::kCameraStart, "MainCamera");
  auto& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = L::kCameraFieldOfView;
  camera.nearClipPlane = L::kCameraNear;
  // The far plane has to stay beyond the table's surface, which at z 40 is 49.9 in front of the
  // lens at z -9.9.
  camera.farClipPlane = L::kCameraFar;
}

}  // namespace

void BuildTableScene(Scene& scene) {
  BuildCamera(scene);

  // AddTableLooks finds the row slots and their plates by this object name; renamed, the row
  // plates would go undressed.
  GameObject& slotsObject = scene.CreateObject("WayPoints");
  WayPoints& slots = slotsObject.AddComponent<WayPoints>();
  slotsObject.AddComponent<SetDiscarded1>();
  BuildRack(scene, slots);
  BuildRowSide(scene, slots, kLeftSideRows, L::kLeftRowX, slots.wpRow1BgLeftLst);
  BuildRowSide(scene, slots, kRightSideRows, L::kRightRowX, slots.wpRow1BgRightLst);
  BuildPairSide(scene, slots.wpCollumLeft, L::kLeftPairX, slots.wpCollumLeftBgLst, "Left");
  BuildPairSide(scene, slots.wpCollumRight, L::kRightPairX, slots.wpCollumRightBgLst, "Right");

  GameObject& tableObject = scene.CreateObject("StoneManager");
  StoneManager& table = tableObject.AddComponent<StoneManager>();
  tableObject.AddComponent<StoneManagerReset>();
  tableObject.AddComponent<PerControl>();
  // The same point at which MakeStone puts the stones.
  table.wpStones = &Place(scene, "wpStones", L::kPile);
  table.WpindicatorStone = &Place(scene, "WpindicatorStone", L::kIndicator);
  table.stonesOn = &MakeCover(scene, "stonesOn", L::kPileCover, kUntagged);
  // Touching this cover tells the human why seat 4's discard cannot be taken.
  table.discardedP4On = &MakeCover(scene, "discardedP4On", L::kLeftDiscardCover, "taken");
  BuildStones(scene, table);
  const GameObject& tablePool = BuildSpacerPool(scene, "goEmpty");
  // The list takes the spacers in child order, so the pool must be filled first.
  for (int i = 0; i < tablePool.transform().childCount(); ++i) {
    table.goEmpty.Add(&tablePool.transform().GetChild(i).gameObject());
  }
  // The human's layout keeps a pool of its own beside the table's.
  BuildSpacerPool(scene, "player1GoEmpty");

  BuildSpots(scene);
  BuildBackground(scene);
}

void RegisterTableScene(platform::Engine& engine) { engine.RegisterScene(kTableSceneIndex, BuildTableScene); }

}  // namespace okey
