#include "table/in_place.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "support/table_fixture.h"
#include "table/stone.h"

namespace okey {
namespace {

using platform::Vector3;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

class InPlaceTest : public testing::TableTest {};

// What a reset leaves must be what the setters leave, bit for bit: a value
// equal as a number but not in its bits (-0 for 0) is set, and a child,
// whose stored values are relative to its parent, is always set.
TEST_F(InPlaceTest, LeavesOnlyTheBitsAlreadyThere) {
  platform::GameObject& root = scene().CreateObject("root");
  root.transform().SetPosition({0.0f, 2.0f, 3.0f});
  const auto countBefore = root.transform().changeCount();
  PlaceAt(root.transform(), {0.0f, 2.0f, 3.0f});
  EXPECT_EQ(root.transform().changeCount(), countBefore);

  PlaceAt(root.transform(), {-0.0f, 2.0f, 3.0f});
  EXPECT_EQ(Bits(root.transform().position().x), Bits(-0.0f));
  EXPECT_GT(root.transform().changeCount(), countBefore);

  root.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  TurnTo(root.transform(), {0.0f, 180.0f, -0.0f});
  EXPECT_EQ(Bits(root.transform().eulerAngles().z), Bits(-0.0f));

  ScaleTo(root.transform(), {1.0f, 1.0f, -0.0f});
  EXPECT_EQ(Bits(root.transform().localScale().z), Bits(-0.0f));
  ScaleTo(root.transform(), Vector3::One());
  EXPECT_EQ(root.transform().localScale(), Vector3::One());

  // A child whose local values happen to equal the asked world values still
  // moves and turns by its parent.
  platform::GameObject& child = scene().CreateObject("child", &root);
  child.transform().SetLocalPosition({0.0f, 2.0f, 3.0f});
  child.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  PlaceAt(child.transform(), {0.0f, 2.0f, 3.0f});
  TurnTo(child.transform(), {0.0f, 180.0f, 0.0f});
  EXPECT_EQ(child.transform().position(), (Vector3{0.0f, 2.0f, 3.0f}));
  EXPECT_EQ(child.transform().eulerAngles(), (Vector3{0.0f, 180.0f, 0.0f}));
  EXPECT_EQ(child.transform().localPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
}

// A stone's reset sets its angles, place and scale in one step, which must
// leave what the three steps one by one leave, bit for bit and in the
// transform's count of changes, for a root and for a stone under a turned
// and moved parent, from states that differ from the target in every way.
TEST_F(InPlaceTest, OneStepRestLeavesWhatTheThreeStepsLeave) {
  const Vector3 angles{0.0f, 180.0f, 0.0f};
  const Vector3 place{1.0f, -2.0f, 0.5f};
  const Vector3 scale = Vector3::One();
  struct Start {
    const char* what;
    Vector3 position;
    Vector3 angles;
    Vector3 scale;
  };
  const Start starts[] = {
      {"already there", place, angles, scale},
      {"elsewhere, face up and grown", {4.0f, 4.0f, 4.0f}, Vector3::Zero(), {2.0f, 2.0f, 2.0f}},
      {"off by -0 only", {1.0f, -2.0f, 0.5f}, {-0.0f, 180.0f, -0.0f}, {1.0f, 1.0f, -0.0f}},
      {"turned only", place, {0.0f, 90.0f, 0.0f}, scale},
  };
  platform::GameObject& parent = scene().CreateObject("parent");
  parent.transform().SetPosition({3.0f, 1.0f, 0.0f});
  parent.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  for (platform::GameObject* under : {static_cast<platform::GameObject*>(nullptr), &parent}) {
    for (const Start& start : starts) {
      SCOPED_TRACE(std::string(start.what) + (under ? ", under a parent" : ", a root"));
      platform::GameObject& oneStep = scene().CreateObject("oneStep", under);
      platform::GameObject& threeSteps = scene().CreateObject("threeSteps", under);
      for (platform::GameObject* object : {&oneStep, &threeSteps}) {
        object->transform().SetLocalPosition(start.position);
        object->transform().SetLocalEulerAngles(start.angles);
        object->transform().SetLocalScale(start.scale);
      }
      RestAt(oneStep.transform(), angles, place, scale);
      TurnTo(threeSteps.transform(), angles);
      PlaceAt(threeSteps.transform(), place);
      ScaleTo(threeSteps.transform(), scale);
      const platform::Transform& got = oneStep.transform();
      const platform::Transform& want = threeSteps.transform();
      for (const auto& [gotValue, wantValue] :
           {std::pair{got.localPosition(), want.localPosition()},
            std::pair{got.localEulerAngles(), want.localEulerAngles()},
            std::pair{got.localScale(), want.localScale()}}) {
        EXPECT_TRUE(platform::SameBits(gotValue, wantValue));
      }
      EXPECT_EQ(got.changeCount(), want.changeCount());
    }
  }
}

// The resets skip what is already in place: a second reset in a row must
// give the same table as the first, and one after stones and slots were
// moved off by -0 steps must put back the pile's and the slots' own bits.
TEST_F(InPlaceTest, AResetPutsBackEveryBitOfThePlacesItSkipsOtherwise) {
  ResetTable();
  Stone& stone = *table().defaultRed1[0];
  platform::GameObject& slot = *slots().wpRow[3][4];
  const Vector3 pile = stone.transform().position();
  const Vector3 slotPlace = slot.transform().position();
  const Vector3 angles = stone.transform().eulerAngles();
  stone.transform().SetPosition({pile.x == 0.0f ? -0.0f : pile.x, pile.y, pile.z == 0.0f ? -0.0f : pile.z});
  stone.transform().SetEulerAngles({-0.0f, angles.y, -0.0f});
  slot.transform().SetPosition({slotPlace.x, slotPlace.y == 0.0f ? -0.0f : slotPlace.y, slotPlace.z + 0.5f});
  slot.tag = kFull;
  ValueChild(stone).SetActive(false);
  HighlightChild(stone).SetActive(true);

  ResetTable();
  const Vector3 stoneNow = stone.transform().position();
  const Vector3 anglesNow = stone.transform().eulerAngles();
  const Vector3 slotNow = slot.transform().position();
  EXPECT_EQ(Bits(stoneNow.x), Bits(pile.x));
  EXPECT_EQ(Bits(stoneNow.z), Bits(pile.z));
  EXPECT_EQ(Bits(anglesNow.x), Bits(angles.x));
  EXPECT_EQ(Bits(anglesNow.z), Bits(angles.z));
  EXPECT_EQ(Bits(slotNow.y), Bits(slotPlace.y));
  EXPECT_EQ(Bits(slotNow.z), Bits(slotPlace.z));
  EXPECT_EQ(slot.tag, kEmpty);
  EXPECT_TRUE(ValueChild(stone).activeSelf());
  EXPECT_FALSE(HighlightChild(stone).activeSelf());
  EXPECT_TRUE(NothingFailed());
}

}  // namespace
}  // namespace okey
