#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_fixture.h"
#include "platform/core/game_object.h"

namespace platform::testing {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildrenKeepTheOrderTheyWereAddedIn) {
  GameObject& rack = Create("rack");
  GameObject& first = Create("slot1", &rack);
  GameObject& second = Create("slot2", &rack);
  GameObject& third = Create("slot3");
  third.transform().SetParent(&rack.transform());

  ASSERT_EQ(rack.transform().childCount(), 3);
  EXPECT_EQ(&rack.transform().GetChild(0), &first.transform());
  EXPECT_EQ(&rack.transform().GetChild(1), &second.transform());
  EXPECT_EQ(&rack.transform().GetChild(2), &third.transform());
  EXPECT_EQ(third.transform().GetSiblingIndex(), 2);

  second.transform().SetParent(nullptr);
  ASSERT_EQ(rack.transform().childCount(), 2);
  EXPECT_EQ(&rack.transform().GetChild(1), &third.transform());
  EXPECT_EQ(second.transform().parent(), nullptr);
}

TEST_F(TransformTest, GetChildOutOfRangeThrows) {
  GameObject& stone = Create("stone");
  Create("value", &stone);
  EXPECT_NO_THROW(stone.transform().GetChild(0));
  EXPECT_THROW(stone.transform().GetChild(1), std::out_of_range);
  EXPECT_THROW(stone.transform().GetChild(-1), std::out_of_range);
}

TEST_F(TransformTest, ChildPositionComposesWithTheParentsPositionAndScale) {
  GameObject& parent = Create("parent");
  parent.transform().SetPosition({10, 20, 30});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = Create("child", &parent);
  child.transform().SetLocalPosition({1, -3, 4});

  EXPECT_EQ(child.transform().position(), (Vector3{12, 14, 34}));
  EXPECT_EQ(child.transform().lossyScale(), (Vector3{2, 2, 1}));

  parent.transform().SetPosition({0, 0, 0});
  EXPECT_EQ(child.transform().position(), (Vector3{2, -6, 4}));

  child.transform().SetPosition({6, 6, 6});
  EXPECT_EQ(child.transform().localPosition(), (Vector3{3, 3, 6}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPositionUnlessAskedNotTo) {
  GameObject& parent = Create("parent");
  parent.transform().SetPosition({5, 5, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  GameObject& kept = Create("kept");
  kept.transform().SetPosition({7, 1, 2});
  kept.transform().SetEulerAngles({0, 180, 0});

  kept.transform().SetParent(&parent.transform());
  EXPECT_EQ(kept.transform().position(), (Vector3{7, 1, 2}));
  EXPECT_EQ(kept.transform().localPosition(), (Vector3{2, -4, 2}));
  EXPECT_EQ(kept.transform().eulerAngles(), (Vector3{0, 180, 0}));

  GameObject& moved = Create("moved");
  moved.transform().SetPosition({1, 1, 1});
  moved.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(moved.transform().localPosition(), (Vector3{1, 1, 1}));
  EXPECT_EQ(moved.transform().position(), (Vector3{6, 6, 1}));
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
  GameObject& root = Create("root");
  GameObject& child = Create("child", &root);
  EXPECT_THROW(root.transform().SetParent(&child.transform()), std::invalid_argument);
  EXPECT_THROW(root.transform().SetParent(&root.transform()), std::invalid_argument);
  EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST_F(TransformTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  GameObject& panel = Create("panel");
  GameObject& row = Create("row", &panel);
  GameObject& button = Create("button", &row);

  panel.SetActive(false);
  EXPECT_TRUE(button.activeSelf());
  EXPECT_FALSE(button.activeInHierarchy());
  EXPECT_FALSE(row.activeInHierarchy());

  panel.SetActive(true);
  row.SetActive(false);
  EXPECT_TRUE(panel.activeInHierarchy());
  EXPECT_FALSE(button.activeInHierarchy());

  row.SetActive(true);
  EXPECT_TRUE(button.activeInHierarchy());
}

TEST_F(TransformTest, ReparentingCarriesTheNewParentsActivityDownTheSubtree) {
  GameObject& hidden = Create("hidden");
  hidden.SetActive(false);
  GameObject& row = Create("row");
  GameObject& button = Create("button", &row);
  GameObject& switchedOff = Create("switched off", &row);
  switchedOff.SetActive(false);

  row.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(row.activeInHierarchy());
  EXPECT_FALSE(button.activeInHierarchy());

  // Switched on while still under the hidden parent: it stays out of sight
  // until its ancestors are active.
  switchedOff.SetActive(true);
  EXPECT_FALSE(switchedOff.activeInHierarchy());

  row.transform().SetParent(nullptr);
  EXPECT_TRUE(button.activeInHierarchy());
  EXPECT_TRUE(switchedOff.activeInHierarchy());

  row.transform().SetParent(&hidden.transform());
  hidden.SetActive(true);
  EXPECT_TRUE(button.activeInHierarchy());
  row.SetActive(false);
  EXPECT_FALSE(button.activeInHierarchy());
  EXPECT_TRUE(hidden.activeInHierarchy());
}

TEST_F(TransformTest, ObjectsHaveStableIdsAndAreFoundByName) {
  GameObject& a = Create("a");
  GameObject& b = Create("b");
  GameObject& twin = Create("a");
  EXPECT_EQ(a.id(), 0);
  EXPECT_EQ(b.id(), 1);
  EXPECT_EQ(twin.id(), 2);
  EXPECT_EQ(scene().Find("a"), &a);
  EXPECT_EQ(scene().Find("missing"), nullptr);
  EXPECT_EQ(a.tag, "Untagged");
  EXPECT_EQ(&a.transform().gameObject(), &a);
}

}  // namespace
}  // namespace platform::testing
