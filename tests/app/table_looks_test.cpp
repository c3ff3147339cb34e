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

namespace okey {
namespace {

using platform::GameObject;
using platform::Look;

class TableLooksTest : public ::testing::Test {
 protected:
  TableLooksTest() {
    BuildTableScene(scene_);
    AddTableLooks(scene_);
    // The table singleton registers as the scene would start it.
    scene_.Find("StoneManager")->GetComponent<StoneManager>()->Awake();
  }
  ~TableLooksTest() override { StoneManager::stoneManager = nullptr; }

  // The first stone built with that name and tag.
  GameObject& StoneNamed(const std::string& name, const std::string& tag) {
    for (const auto& object : scene_.objects()) {
      if (object->name == name && object->tag == tag && object->GetComponent<StoneLook>()) return *object;
    }
    throw std::logic_error("no stone " + name + " " + tag);
  }

  // Makes `stone` the okey, standing for `number` of `colour`.
  static void StandFor(GameObject& stone, const std::string& number, const std::string& colour) {
    stone.tag = kOk;
    ValueChild(stone).name = number;
    ValueChild(stone).tag = colour;
  }

  static const Look& Refreshed(GameObject& stone) {
    stone.GetComponent<StoneLook>()->Refresh();
    return *stone.GetComponent<Look>();
  }

  platform::Engine engine_;
  platform::Scene scene_{kTableSceneIndex};
};

TEST_F(TableLooksTest, EveryStoneShowsItsNumberInItsColour) {
  int stones = 0;
  for (const auto& object : scene_.objects()) {
    if (!object->GetComponent<StoneLook>()) continue;
    const Look& look = Refreshed(*object);
    if (object->tag == kFakeOk) {
      EXPECT_EQ(look.faceText, kFakeOkeyFace);
    } else {
      EXPECT_EQ(look.faceText, object->name);
      EXPECT_EQ(look.faceTextColor, StoneColour(object->tag)) << object->tag;
    }
    EXPECT_TRUE(look.hasBack);
    ++stones;
  }
  EXPECT_EQ(stones, 106);
}

TEST_F(TableLooksTest, OkeyShowsWhatItStandsForWithItsMark) {
  GameObject& okey = StoneNamed("7", kBlue);
  StandFor(okey, "7", kBlue);
  okey.transform().SetEulerAngles({0, 0, 0});
  const Look& faceUp = Refreshed(okey);
  EXPECT_EQ(faceUp.faceText, "7");
  EXPECT_EQ(faceUp.faceTextColor, StoneColour(kBlue));
  EXPECT_EQ(faceUp.badge, kOkeyMark);

  // Laid into a run it takes the name of the stone it replaces.
  okey.name = std::string("9");
  StandFor(okey, "9", kRed);
  EXPECT_EQ(Refreshed(okey).faceText, "9");
  EXPECT_EQ(Refreshed(okey).faceTextColor, StoneColour(kRed));

  // Turned over on the rack, its back shows the mark instead of a blank.
  okey.transform().SetEulerAngles({0, 180, 0});
  StoneManager::stoneManager->player1istakaBottom.Add(&okey);
  const Look& turned = Refreshed(okey);
  EXPECT_FALSE(turned.hasBack);
  EXPECT_EQ(turned.faceText, kOkeyMark);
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
  GameObject& fake = StoneNamed(kFakeOk, kFakeOk);
  fake.name = "5";
  fake.tag = kYellow;
  const Look& look = Refreshed(fake);
  EXPECT_EQ(look.faceText, kFakeOkeyFace);
  EXPECT_EQ(look.faceTextColor, StoneColour(kYellow));
}

TEST_F(TableLooksTest, HighlightChangesTheFace) {
  GameObject& stone = StoneNamed("3", kBlack);
  EXPECT_EQ(Refreshed(stone).fill, kStoneFace);
  HighlightChild(stone).SetActive(true);
  EXPECT_EQ(Refreshed(stone).fill, kStoneHighlightFace);
}

TEST_F(TableLooksTest, DiscardSpotShowsItsMaterial) {
  GameObject& spot = *scene_.Find("wpDiscardedP2");
  SpotLook& spotLook = *spot.GetComponent<SpotLook>();
  spot.renderer->material = "discardedGreen";
  spotLook.Refresh();
  const platform::Rgb turn = spot.GetComponent<Look>()->fill;
  spot.renderer->material = "discardedRed";
  spotLook.Refresh();
  const platform::Rgb waiting = spot.GetComponent<Look>()->fill;
  EXPECT_NE(turn, waiting);
  EXPECT_GT(turn.g, turn.r);
  EXPECT_GT(waiting.r, waiting.g);
}

}  // namespace
}  // namespace okey
