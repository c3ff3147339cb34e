/*
 * Checks that the looks of the table scene follow the state of its objects. The fixture builds the
 * scene, adds the looks and wakes the StoneManager. Most tests then change a name, tag, angle,
 * list or material, call Refresh on the component that derives the look, and compare the resulting
 * Look. Changes to the state are followed by an explicit Refresh, as no frames are run here.
 */
#include "scenes/table_looks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "scenes/table_scene.h"
#include "table/stone.h"
#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Look;

class TableLooksTest : public ::testing::Test {
 protected:
  TableLooksTest() {
    // The order matters: the objects must exist before looks are added to them, and both before
    // the manager is looked up.
    BuildTableScene(scene_);
    AddTableLooks(scene_);
    // The table singleton registers as the scene would start it.
    scene_.Find("StoneManager")->GetComponent<StoneManager>()->Awake();
  }
  // The pointer is static and outlives the fixture. It is cleared before scene_ is destroyed, so
  // the next test does not start with a manager from a scene that is gone.
  ~TableLooksTest() override { StoneManager::stoneManager = nullptr; }

  // The first stone built with that name and tag.
  GameObject& StoneNamed(const std::string& name, const std::string& tag) {
    // Equal stones are told apart only by scene order. Asking for StoneLook passes over other
    // objects that share the name and tag.
    for (const auto& object : scene_.objects()) {
      if (object->name == name && object->tag == tag && object->GetComponent<StoneLook>()) return *object;
    }
    throw std::logic_error("no stone " + name + " " + tag);
  }

  // Makes `stone` the okey, standing for `number` of `colour`.
  static void StandFor(GameObject& stone, const std::string& number, const std::string& colour) {
    // The okey's own tag marks it as the okey, while the value child carries the number and colour
    // it shows. The stone's own name is left to the caller.
    stone.tag = kOk;
    ValueChild(stone).name = number;
    ValueChild(stone).tag = colour;
  }

  // The reference is to the component itself, not a snapshot, so a later refresh shows through a
  // result taken earlier.
  static const Look& Refreshed(GameObject& stone) {
    stone.GetComponent<StoneLook>()->Refresh();
    return *stone.GetComponent<Look>();
  }

  // Declared before scene_, so the engine is constructed first and destroyed last.
  platform::Engine engine_;
  platform::Scene scene_{kTableSceneIndex};
};

TEST_F(TableLooksTest, EveryStoneShowsItsNumberInItsColour) {
  int stones = 0;
  for (const auto& object : scene_.objects()) {
    if (!object->GetComponent<StoneLook>()) continue;
    const Look& look = Refreshed(*object);
    // Fake okeys carry a mark and no number, so the name and colour checks apply only to the other
    // stones.
    if (object->tag == kFakeOk) {
      EXPECT_EQ(look.faceText, "");
      EXPECT_EQ(look.markArt, art::kFakeOkeyMark);
    } else {
      EXPECT_EQ(look.faceText, object->name);
      EXPECT_EQ(look.faceTextColor, StoneColour(object->tag)) << object->tag;
    }
    EXPECT_TRUE(look.hasBack);
    EXPECT_EQ(look.art, art::kStone);
    EXPECT_EQ(look.backArt, art::kStoneBack);
    ++stones;
  }
  // Without the count the loop would also pass if no object had a StoneLook.
  EXPECT_EQ(stones, 106);
}

TEST_F(TableLooksTest, OkeyShowsWhatItStandsForWithItsMark) {
  GameObject& okey = StoneNamed("7", kBlue);
  StandFor(okey, "7", kBlue);
  // Face up is set explicitly, so the result does not depend on how the scene laid the stone.
  okey.transform().SetEulerAngles({0, 0, 0});
  const Look& faceUp = Refreshed(okey);
  EXPECT_EQ(faceUp.faceText, "7");
  EXPECT_EQ(faceUp.faceTextColor, StoneColour(kBlue));
  EXPECT_EQ(faceUp.markArt, art::kOkeyMark);

  // Laid into a run it takes the name of the stone it replaces.
  okey.name = std::string("9");
  StandFor(okey, "9", kRed);
  EXPECT_EQ(Refreshed(okey).faceText, "9");
  EXPECT_EQ(Refreshed(okey).faceTextColor, StoneColour(kRed));

  // Turned over on the rack, its back shows the mark instead of a blank.
  okey.transform().SetEulerAngles({0, 180, 0});
  // Both conditions are needed for the mark: the half turn about y and a place in one of the
  // human's rack lists. The next test makes the same turn with the stone in the pile and gets a
  // plain back.
  StoneManager::stoneManager->player1istakaBottom.Add(&okey);
  const Look& turned = Refreshed(okey);
  // The separate back is dropped and the back's art becomes the main art, which lets the mark be
  // drawn on it.
  EXPECT_FALSE(turned.hasBack);
  EXPECT_EQ(turned.art, art::kStoneBack);
  EXPECT_EQ(turned.faceText, "");
  EXPECT_EQ(turned.markArt, art::kOkeyMark);
}

// Face down in the pile, or anywhere off the human's rack, an okey is a
// back like every other: the mark would give the okey away.
TEST_F(TableLooksTest, TurnedOkeyOffTheRackIsAPlainBack) {
  GameObject& okey = StoneNamed("4", kRed);
  StandFor(okey, "4", kRed);
  okey.transform().SetEulerAngles({0, 180, 0});
  StoneManager::stoneManager->stones.Add(&okey);
  const Look& look = Refreshed(okey);
  EXPECT_TRUE(look.hasBack);
  EXPECT_EQ(look.back, kStoneBack);
}

TEST_F(TableLooksTest, FakeOkeyKeepsItsFaceWhenTheDealRetagsIt) {
  // The lookup has to come before the retagging, since it finds the stone by the fake name and
  // tag. Afterwards the stone reads as a yellow 5, yet the look must still treat it as the fake.
  GameObject& fake = StoneNamed(kFakeOk, kFakeOk);
  fake.name = "5";
  fake.tag = kYellow;
  const Look& look = Refreshed(fake);
  EXPECT_EQ(look.faceText, "");
  EXPECT_EQ(look.markArt, art::kFakeOkeyMark);
}

TEST_F(TableLooksTest, HighlightChangesTheFace) {
  GameObject& stone = StoneNamed("3", kBlack);
  // The plain art is checked first, to show that the highlight child causes the change.
  EXPECT_EQ(Refreshed(stone).art, art::kStone);
  HighlightChild(stone).SetActive(true);
  EXPECT_EQ(Refreshed(stone).art, art::kStoneHighlight);
}

TEST_F(TableLooksTest, DiscardSpotShowsItsMaterial) {
  GameObject& spot = *scene_.Find("wpDiscardedP2");
  MaterialLook& spotLook = *spot.GetComponent<MaterialLook>();
  // Read before any Refresh in this test: the spot starts with its own art, and later takes the
  // material's name as its art.
  EXPECT_EQ(spot.GetComponent<Look>()->art, art::kDiscardSpot);
  spot.renderer->material = "discardedGreenMt";
  spotLook.Refresh();
  EXPECT_EQ(spot.GetComponent<Look>()->art, "discardedGreenMt");
  spot.renderer->material = "discardedRedMt";
  spotLook.Refresh();
  EXPECT_EQ(spot.GetComponent<Look>()->art, "discardedRedMt");
}

TEST_F(TableLooksTest, TheSurfaceShowsTheChosenBackground) {
  GameObject& background = *scene_.Find("background");
  // Held across the Refresh below, so the last check also shows that the same Look is updated in
  // place.
  const Look& look = *background.GetComponent<Look>();
  EXPECT_TRUE(look.backdrop);
  EXPECT_EQ(look.art, kFirstBackgroundMaterial);
  background.renderer->material = "background7Mt";
  background.GetComponent<MaterialLook>()->Refresh();
  EXPECT_EQ(look.art, "background7Mt");
}

// Empty rows show nothing; a row's plate appears with its first meld.
TEST_F(TableLooksTest, ARowPlateShowsOnlyWhileItsRowHoldsAMeld) {
  WayPoints& slots = *scene_.Find("WayPoints")->GetComponent<WayPoints>();
  for (GameObject* plate : slots.wpRow1BgLeftLst) {
    plate->GetComponent<RowPlateLook>()->Refresh();
    EXPECT_FALSE(plate->GetComponent<Look>()->enabled) << plate->name;
  }
  // The left side's third plate belongs to row 3.
  GameObject& plate = *slots.wpRow1BgLeftLst[2];
  // One full slot is enough to show the plate. Index 2 of the plate list goes with index 3 of
  // wpRow, as the plates count from 0 and the rows here from 1.
  slots.wpRow[3][12]->tag = kFull;
  plate.GetComponent<RowPlateLook>()->Refresh();
  EXPECT_TRUE(plate.GetComponent<Look>()->enabled);
  EXPECT_FALSE(slots.wpRow1BgLeftLst[3]->GetComponent<Look>()->enabled);
  // Emptying the slot again shows that the plate follows the current tags and does not stay on
  // once shown.
  slots.wpRow[3][12]->tag = kEmpty;
  plate.GetComponent<RowPlateLook>()->Refresh();
  EXPECT_FALSE(plate.GetComponent<Look>()->enabled);
}

TEST_F(TableLooksTest, TakeCoversAreNotDrawn) {
  // The covers are invisible but still present: the look is disabled while the collider stays. No
  // Refresh is needed, as this is how the fixture leaves them.
  for (const char* cover : {"stonesOn", "discardedP4On"}) {
    EXPECT_FALSE(scene_.Find(cover)->GetComponent<Look>()->enabled) << cover;
    EXPECT_TRUE(scene_.Find(cover)->collider.has_value()) << cover;
  }
}

}  // namespace
}  // namespace okey
