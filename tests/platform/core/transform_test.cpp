/*
 * Checks the tree that transforms form: child order, conversion between local and world values,
 * activity passed down from ancestors, and when a set counts as a change. Objects come from the
 * fixture's Create, optionally under a parent, and are then moved, scaled, switched or reparented.
 * The result is often read from another object than the one changed, such as a child's world place
 * after its parent moved.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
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
  // Attached after creation rather than through Create; both ways must append at the end of the
  // child list.
  third.transform().SetParent(&rack.transform());

  ASSERT_EQ(rack.transform().childCount(), 3);
  EXPECT_EQ(&rack.transform().GetChild(0), &first.transform());
  EXPECT_EQ(&rack.transform().GetChild(1), &second.transform());
  EXPECT_EQ(&rack.transform().GetChild(2), &third.transform());
  EXPECT_EQ(third.transform().GetSiblingIndex(), 2);

  // Taking out the middle child closes the gap: third slides from index 2 to 1 and the order of
  // the rest stays.
  second.transform().SetParent(nullptr);
  ASSERT_EQ(rack.transform().childCount(), 2);
  EXPECT_EQ(&rack.transform().GetChild(1), &third.transform());
  EXPECT_EQ(second.transform().parent(), nullptr);
}

TEST_F(TransformTest, GetChildOutOfRangeThrows) {
  GameObject& stone = Create("stone");
  Create("value", &stone);
  EXPECT_NO_THROW(stone.transform().GetChild(0));
  // With one child, index 1 equals the count and is the first one out of range.
  EXPECT_THROW(stone.transform().GetChild(1), std::out_of_range);
  EXPECT_THROW(stone.transform().GetChild(-1), std::out_of_range);
}

TEST_F(TransformTest, ChildPositionComposesWithTheParentsPositionAndScale) {
  GameObject& parent = Create("parent");
  parent.transform().SetPosition({10, 20, 30});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = Create("child", &parent);
  child.transform().SetLocalPosition({1, -3, 4});

  // Each axis is parent place + parent scale * local place: 10 + 2 * 1 = 12, 20 + 2 * -3 = 14, 30
  // + 1 * 4 = 34.
  EXPECT_EQ(child.transform().position(), (Vector3{12, 14, 34}));
  EXPECT_EQ(child.transform().lossyScale(), (Vector3{2, 2, 1}));

  parent.transform().SetPosition({0, 0, 0});
  EXPECT_EQ(child.transform().position(), (Vector3{2, -6, 4}));

  // Setting a world place runs the same sum backwards, with the parent now at the origin: 6 / 2, 6
  // / 2 and 6 / 1.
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
  // The new local place is the plain difference, 7 - 5, 1 - 5 and 2 - 0. The parent's quarter turn
  // about y does not enter into it.
  EXPECT_EQ(kept.transform().localPosition(), (Vector3{2, -4, 2}));
  EXPECT_EQ(kept.transform().eulerAngles(), (Vector3{0, 180, 0}));

  GameObject& moved = Create("moved");
  moved.transform().SetPosition({1, 1, 1});
  // With false the local numbers stay and the world place shifts by the parent's: 1 + 5, 1 + 5, 1
  // + 0.
  moved.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(moved.transform().localPosition(), (Vector3{1, 1, 1}));
  EXPECT_EQ(moved.transform().position(), (Vector3{6, 6, 1}));
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
  GameObject& root = Create("root");
  GameObject& child = Create("child", &root);
  EXPECT_THROW(root.transform().SetParent(&child.transform()), std::invalid_argument);
  EXPECT_THROW(root.transform().SetParent(&root.transform()), std::invalid_argument);
  // A refused call must leave the tree as it was; a link made before the check would close a
  // cycle.
  EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST_F(TransformTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  GameObject& panel = Create("panel");
  GameObject& row = Create("row", &panel);
  GameObject& button = Create("button", &row);

  panel.SetActive(false);
  // An object's own switch is separate from what its ancestors allow, so hiding the panel leaves
  // it on.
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

  // Both children show again: button was never switched off itself, and switchedOff had its own
  // switch turned on while hidden, which must count now.
  row.transform().SetParent(nullptr);
  EXPECT_TRUE(button.activeInHierarchy());
  EXPECT_TRUE(switchedOff.activeInHierarchy());

  row.transform().SetParent(&hidden.transform());
  // Activity must reach row and button through the link made by the reparenting, not only through
  // one made at creation.
  hidden.SetActive(true);
  EXPECT_TRUE(button.activeInHierarchy());
  row.SetActive(false);
  EXPECT_FALSE(button.activeInHierarchy());
  // Switching a child off works downwards only.
  EXPECT_TRUE(hidden.activeInHierarchy());
}

TEST_F(TransformTest, ObjectsHaveStableIdsAndAreFoundByName) {
  GameObject& a = Create("a");
  GameObject& b = Create("b");
  GameObject& twin = Create("a");
  EXPECT_EQ(a.id(), 0);
  EXPECT_EQ(b.id(), 1);
  EXPECT_EQ(twin.id(), 2);
  // Two objects share this name; the one created first is found.
  EXPECT_EQ(scene().Find("a"), &a);
  EXPECT_EQ(scene().Find("missing"), nullptr);
  EXPECT_EQ(a.tag, "Untagged");
  EXPECT_EQ(&a.transform().gameObject(), &a);
}

// A set that leaves every stored bit as it was is no change: the change
// count (and with it a collider's stale flag) stays. Any set that leaves
// other bits counts, even when the values compare equal (-0 for 0) or are
// not numbers at all, and the stored values are the ones given.
TEST_F(TransformTest, OnlyASetThatChangesStoredBitsCountsAsAChange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Setting the lowest bit of the fraction leaves it not a number, but with a different bit
  // pattern.
  const float otherNan = std::bit_cast<float>(std::bit_cast<std::uint32_t>(nan) | 1u);
  enum class Set { Place, LocalPlace, Scale };
  // One set under test: the object is first put at `from`, then `to` is set and `counts` says
  // whether the change count must rise. For a world place under a parent, `from` is local and `to`
  // is world, so {1, 2, 3} and {12, 24, 36} are the same place: 10 + 2 * 1, 20 + 2 * 2, 30 + 2 *
  // 3.
  struct Case {
    const char* what;
    Set set;
    bool underParent;
    Vector3 from;
    Vector3 to;
    bool counts;
  };
  const Case cases[] = {
      {"the same place", Set::Place, false, {1, 2, 3}, {1, 2, 3}, false},
      {"another place", Set::Place, false, {1, 2, 3}, {1, 2, 4}, true},
      {"-0 for 0", Set::Place, false, {0, 2, 3}, {-0.0f, 2, 3}, true},
      {"0 for -0 in z", Set::Place, false, {1, 2, -0.0f}, {1, 2, 0}, true},
      {"the same NaN", Set::Place, false, {nan, 2, 3}, {nan, 2, 3}, false},
      {"another NaN", Set::Place, false, {1, nan, 3}, {1, otherNan, 3}, true},
      {"the same local place", Set::LocalPlace, false, {4, 5, 6}, {4, 5, 6}, false},
      {"another local place", Set::LocalPlace, false, {4, 5, 6}, {4, 5.5f, 6}, true},
      {"the same scale", Set::Scale, false, {1, 1, 1}, {1, 1, 1}, false},
      {"another scale", Set::Scale, false, {1, 1, 1}, {1, 1, 2}, true},
      {"-0 scale for 0", Set::Scale, false, {0, 1, 1}, {-0.0f, 1, 1}, true},
      // Under a parent at (10, 20, 30) scaled by 2: the world place is
      // stored as a local one, which is what is compared.
      {"a child's same world place", Set::Place, true, {1, 2, 3}, {12, 24, 36}, false},
      {"a child's other world place", Set::Place, true, {1, 2, 3}, {12, 24, 38}, true},
      {"a child's same local place", Set::LocalPlace, true, {1, 2, 3}, {1, 2, 3}, false},
      {"a child's same scale", Set::Scale, true, {3, 3, 3}, {3, 3, 3}, false},
  };
  // Comparing the floats themselves would not do: -0 equals 0, and a NaN does not equal even
  // itself.
  const auto bits = [](const Vector3& v) {
    return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                      std::bit_cast<std::uint32_t>(v.z)};
  };
  GameObject& parent = Create("parent");
  parent.transform().SetPosition({10, 20, 30});
  parent.transform().SetLocalScale({2, 2, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object for each case, so neither its place nor its count carries over from the one
    // before.
    Transform& t = Create(c.what, c.underParent ? &parent : nullptr).transform();
    const auto set = [&](const Vector3& v) {
      switch (c.set) {
        case Set::Place:
          t.SetPosition(v);
          break;
        case Set::LocalPlace:
          t.SetLocalPosition(v);
          break;
        case Set::Scale:
          t.SetLocalScale(v);
          break;
      }
    };
    // Writing the local place directly fixes the stored bits, so the world set that follows is
    // compared against a known local value.
    if (c.underParent && c.set == Set::Place) {
      t.SetLocalPosition(c.from);
    } else {
      set(c.from);
    }
    // Read after the object is placed, so that only the set of `to` is measured.
    const std::uint64_t before = t.changeCount();
    set(c.to);
    EXPECT_EQ(t.changeCount(), c.counts ? before + 1 : before);
    if (c.set == Set::Scale) {
      EXPECT_EQ(bits(t.localScale()), bits(c.to));
    } else if (c.set == Set::LocalPlace || !c.underParent) {
      EXPECT_EQ(bits(t.localPosition()), bits(c.to));
    } else {
      // The world place is composed again from the stored local one. It matches bit for bit
      // because these numbers are exact in float: 38 is stored as (38 - 30) / 2 = 4 and read back
      // as 30 + 2 * 4.
      EXPECT_EQ(bits(t.position()), bits(c.to));
    }
  }
}

}  // namespace
}  // namespace platform::testing
