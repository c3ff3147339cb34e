#include "platform/core/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/game_object.h"

namespace platform::testing {
namespace {

class CameraTest : public EngineTest {
 protected:
  CameraTest() : camera(Create("Main Camera").AddComponent<Camera>()) {
    camera.transform().SetPosition({0, 10, -20});
    engine.SetScreenSize(1920, 1080);
    Step();
  }

  GameObject& Box(const std::string& name, const Vector3& at) {
    GameObject& box = Create(name);
    box.transform().SetPosition(at);
    box.collider = BoxCollider{};
    return box;
  }

  Camera& camera;
};

TEST_F(CameraTest, TheFirstCameraIsMainUntilItsSceneUnloads) {
  Camera& second = Create("second").AddComponent<Camera>();
  Step();
  EXPECT_EQ(Camera::main(), &camera);
  EXPECT_NE(Camera::main(), &second);
  engine.LoadScene(1);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, APointOnTheAxisProjectsToTheScreenCentre) {
  const Vector3 screen = camera.WorldToScreenPoint({0, 10, 5});
  EXPECT_FLOAT_EQ(screen.x, 960.0f);
  EXPECT_FLOAT_EQ(screen.y, 540.0f);
  EXPECT_FLOAT_EQ(screen.z, 25.0f);
  const Vector3 viewport = camera.WorldToViewportPoint({0, 10, 5});
  EXPECT_FLOAT_EQ(viewport.x, 0.5f);
  EXPECT_FLOAT_EQ(viewport.y, 0.5f);
}

TEST_F(CameraTest, TheTopEdgeOfTheViewIsHalfTheFieldOfViewUp) {
  camera.fieldOfView = 90.0f;
  // tan(45 degrees) = 1: at depth 10 the top of the view is 10 above the axis.
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 20, -10}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(camera.WorldToViewportPoint({0, 0, -10}).y, 0.0f, 1e-5f);
  // Wider than tall: the side edge is aspect times farther out.
  EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
  EXPECT_NEAR(camera.WorldToViewportPoint({10 * 1920.0f / 1080.0f, 10, -10}).x, 1.0f, 1e-5f);
  engine.SetScreenSize(1000, 1000);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

TEST_F(CameraTest, ScreenToWorldAndBackRoundTripsAtADepth) {
  const Vector3 screens[] = {{100, 900, 12}, {960, 540, 3}, {0, 0, 30}, {1919, 1, 0.5f}};
  for (const Vector3& screen : screens) {
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(world.z - camera.transform().position().z, screen.z, 1e-4f);
    const Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-4f);
  }
}

TEST_F(CameraTest, ARayHitsTheNearestOfTwoOverlappingColliders) {
  // The nearest is neither the first nor the last object of the scene.
  GameObject& far = Box("far", {0, 10, 5});
  GameObject& near = Box("near", {0, 10, 4.5f});
  GameObject& farthest = Box("farthest", {0, 10, 5.5f});
  const Ray ray = camera.ScreenPointToRay({960, 540});
  EXPECT_NEAR(ray.direction.z, 1.0f, 1e-6f);

  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &near);
  EXPECT_NEAR(hit->point.z, 4.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 4.0f - (-20.0f + camera.nearClipPlane), 1e-3f);

  near.SetActive(false);
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &far);

  far.collider->enabled = false;
  hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &farthest);

  EXPECT_FALSE(Physics::Raycast(ray, hit->distance - 0.01f).has_value());
  farthest.collider.reset();
  EXPECT_FALSE(Physics::Raycast(ray).has_value());
}

TEST_F(CameraTest, ARayThroughAScreenPointHitsTheObjectDrawnThere) {
  GameObject& stone = Box("stone", {6, 3, 10});
  stone.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  const Vector3 screen = camera.WorldToScreenPoint({6, 3, 10});
  auto hit = Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y}));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &stone);

  // An inactive parent hides the child from rays too.
  GameObject& rack = Create("rack");
  stone.transform().SetParent(&rack.transform());
  rack.SetActive(false);
  EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y})).has_value());

  // A point beside it misses.
  rack.SetActive(true);
  EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({screen.x + 200, screen.y})).has_value());
}

// Between two casts a collider may move, grow, get a new box or follow a
// moved parent: each cast sees the box where it is now.
TEST_F(CameraTest, ARayFollowsACollidersMovesBetweenCasts) {
  const Ray centre = camera.ScreenPointToRay({960, 540});
  GameObject& stone = Box("stone", {0, 10, 5});
  ASSERT_EQ(Physics::Raycast(centre)->object, &stone);

  struct Change {
    std::function<void()> make;
    std::optional<float> hitZ;  // where the ray then enters, if it hits
  };
  const Change changes[] = {
      {[&] { stone.transform().SetPosition({3, 10, 5}); }, std::nullopt},
      {[&] { stone.transform().SetLocalPosition({3, 10, 5}); }, std::nullopt},
      {[&] { stone.transform().SetLocalScale({0.5f, 0.5f, 0.5f}); }, 4.75f},
      {[&] { stone.collider = BoxCollider{{3, 0, 0}, Vector3::One()}; }, std::nullopt},
  };
  for (const Change& change : changes) {
    stone.transform().SetPosition({0, 10, 5});
    stone.transform().SetLocalScale(Vector3::One());
    stone.collider = BoxCollider{};
    ASSERT_NEAR(Physics::Raycast(centre)->point.z, 4.5f, 1e-4f);
    change.make();
    const auto hit = Physics::Raycast(centre);
    ASSERT_EQ(hit.has_value(), change.hitZ.has_value());
    if (hit) {
      EXPECT_NEAR(hit->point.z, *change.hitZ, 1e-4f);
    }
  }

  GameObject& rack = Create("rack");
  stone.transform().SetPosition({0, 10, 5});
  stone.transform().SetLocalScale(Vector3::One());
  stone.collider = BoxCollider{};
  stone.transform().SetParent(&rack.transform());
  ASSERT_EQ(Physics::Raycast(centre)->object, &stone);
  rack.transform().SetPosition({3, 0, 0});
  EXPECT_FALSE(Physics::Raycast(centre).has_value());
  stone.transform().SetParent(nullptr);
  rack.transform().SetPosition({0, 0, 0});
  EXPECT_FALSE(Physics::Raycast(centre).has_value());
  stone.transform().SetPosition({0, 10, 5});
  EXPECT_EQ(Physics::Raycast(centre)->object, &stone);
}

// Within one frame the same ray may be cast several times (two parts of the
// game reading one touch). Whatever changed between two casts along it shows
// in the second: a box moved in front or away, switched off, taken away,
// given to an object made earlier, or a child carried by its parent.
TEST_F(CameraTest, TheSameRayCastTwiceSeesWhatChangedInBetween) {
  const Ray centre = camera.ScreenPointToRay({960, 540});
  GameObject& early = Create("early, boxed later");
  // Enough boxes beside the line of sight to fill several vectors of lanes.
  for (int i = 0; i < 20; ++i) Box("beside " + std::to_string(i), {static_cast<float>(3 + i), 10, 5});
  GameObject& far = Box("far", {0, 10, 6});
  GameObject& near = Box("near", {3, 10, 5});
  GameObject& rack = Create("rack");
  GameObject& child = Box("child", {3, 10, 4});
  child.transform().SetParent(&rack.transform());

  struct Step {
    const char* what;
    std::function<void()> make;
    const GameObject* hit;
  };
  const Step steps[] = {
      {"nothing changed", [] {}, &far},
      // Off the line of sight by less than half its width.
      {"a box moves in front", [&] { near.transform().SetPosition({0.4f, 10, 5}); }, &near},
      {"it is switched off", [&] { near.collider->enabled = false; }, &far},
      {"on again", [&] { near.collider->enabled = true; }, &near},
      {"its object is switched off", [&] { near.SetActive(false); }, &far},
      {"on again", [&] { near.SetActive(true); }, &near},
      {"it shrinks out of the way", [&] { near.transform().SetLocalScale({0.1f, 0.1f, 0.1f}); }, &far},
      {"it grows back", [&] { near.transform().SetLocalScale(Vector3::One()); }, &near},
      {"its box moves off its centre", [&] { near.collider = BoxCollider{{3, 0, 0}, Vector3::One()}; }, &far},
      {"its box comes back", [&] { near.collider = BoxCollider{}; }, &near},
      {"its box is taken away", [&] { near.collider.reset(); }, &far},
      {"an object made before all gets a box in front",
       [&] {
         early.transform().SetPosition({0, 10, 3});
         early.collider = BoxCollider{};
       },
       &early},
      {"it moves behind", [&] { early.transform().SetLocalPosition({0, 10, 8}); }, &far},
      {"a parent carries its child in front", [&] { rack.transform().SetPosition({-3, 0, 0}); }, &child},
      {"and away again", [&] { rack.transform().SetPosition({0, 0, 0}); }, &far},
      {"the far box goes away too", [&] { far.transform().SetPosition({0, -10, 6}); }, &early},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Physics::Raycast(centre);
    step.make();
    const auto hit = Physics::Raycast(centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, step.hit) << hit->object->name.str();
    EXPECT_EQ(Physics::Raycast(centre)->object, step.hit);
  }
}

// Casts test colliders a group at a time and work out again only the ones
// that moved: each of the colliders around and across group boundaries is
// seen moving into the line of sight and out again, alone and with others
// of its group moving at the same time.
TEST_F(CameraTest, EachColliderOfAGroupIsSeenMovingInAndOut) {
  const Ray centre = camera.ScreenPointToRay({960, 540});
  constexpr int kCount = 37;  // two whole groups of lanes and a part of one
  std::vector<GameObject*> boxes;
  for (int i = 0; i < kCount; ++i) boxes.push_back(&Box("box " + std::to_string(i), {5, 10, 5}));
  ASSERT_FALSE(Physics::Raycast(centre).has_value());
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    GameObject& box = *boxes[static_cast<std::size_t>(i)];
    box.transform().SetPosition({0, 10, 5});
    // Others move too, in its group and in the others, out of sight.
    const float aside = 5.0f + 0.5f * static_cast<float>(i % 2);
    for (int other = i % 3; other < kCount; other += 3) {
      if (other != i) boxes[static_cast<std::size_t>(other)]->transform().SetPosition({5, 10, aside});
    }
    const auto hit = Physics::Raycast(centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &box);
    box.transform().SetPosition({5, 10, 5});
    EXPECT_FALSE(Physics::Raycast(centre).has_value());
  }
}

// Objects take their colliders in any order: mostly each the last made so
// far, going last, sometimes one made earlier, going among the others, and
// now and then the lanes' storage grows and moves. After every join each
// box given a collider is seen where it moves.
TEST_F(CameraTest, EveryBoxFollowsItsMovesWhateverOrderTheyJoinIn) {
  const Ray centre = camera.ScreenPointToRay({960, 540});
  constexpr int kCount = 70;  // the lanes' storage grows several times
  std::vector<GameObject*> boxes;
  for (int i = 0; i < kCount; ++i) {
    boxes.push_back(&Create("box " + std::to_string(i)));
    boxes.back()->transform().SetPosition({5, 10, 5});
  }
  // First every box but each fourth, in the order made; then the fourth
  // ones, each going among those made after it.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < kCount; ++i) {
    if (i % 4 != 1) order.push_back(i);
  }
  for (std::size_t i = 1; i < kCount; i += 4) order.push_back(i);
  std::vector<GameObject*> joined;
  for (std::size_t next : order) {
    boxes[next]->collider = BoxCollider{};
    joined.push_back(boxes[next]);
    SCOPED_TRACE(joined.size());
    for (GameObject* box : joined) {
      box->transform().SetPosition({0, 10, 5});
      const auto hit = Physics::Raycast(centre);
      ASSERT_TRUE(hit.has_value()) << box->name.str();
      EXPECT_EQ(hit->object, box) << hit->object->name.str() << " for " << box->name.str();
      box->transform().SetPosition({5, 10, 5});
    }
    EXPECT_FALSE(Physics::Raycast(centre).has_value());
  }
}

// The answer of a plain walk over every collider, nearest first, the first
// listed of equals: what a cast must give, however it gets there. Only the
// colliders tagged `tag`, when one is given.
std::optional<RaycastHit> EveryColliderInTurn(const Scene& scene, const Ray& ray, float maxDistance,
                                              const char* tag = nullptr) {
  std::optional<RaycastHit> best;
  for (GameObject* object : scene.colliderObjects()) {
    if (!object->collider || !object->collider->enabled || !object->activeInHierarchy()) continue;
    if (tag != nullptr && object->tag != tag) continue;
    const Vector3 scale = object->transform().lossyScale();
    const Vector3 centre = object->transform().position() + object->collider->center.Scaled(scale);
    const Vector3 half = object->collider->size.Scaled(scale) * 0.5f;
    const Vector3 extent{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Vector3 low = centre - extent;
    const Vector3 high = centre + extent;
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    float tMin = 0.0f;
    float tMax = 1e30f;
    bool missed = false;
    for (int axis = 0; axis < 3 && !missed; ++axis) {
      if (std::fabs(d[axis]) < 1e-12f) {
        missed = o[axis] < lo[axis] || o[axis] > hi[axis];
        continue;
      }
      float t1 = (lo[axis] - o[axis]) / d[axis];
      float t2 = (hi[axis] - o[axis]) / d[axis];
      if (t1 > t2) std::swap(t1, t2);
      tMin = std::max(tMin, t1);
      tMax = std::min(tMax, t2);
      missed = tMin > tMax;
    }
    if (missed || tMin > maxDistance) continue;
    if (!best || tMin < best->distance) best = RaycastHit{object, ray.origin + ray.direction * tMin, tMin};
  }
  return best;
}

// A cast gives the plain walk's object, point and distance to the bit.
void ExpectTheWalksHit(const Scene& scene, const Ray& ray, float maxDistance) {
  const auto want = EveryColliderInTurn(scene, ray, maxDistance);
  const auto got = Physics::Raycast(ray, maxDistance);
  ASSERT_EQ(got.has_value(), want.has_value());
  if (!want) return;
  EXPECT_EQ(got->object, want->object) << got->object->name.str() << " for " << want->object->name.str();
  EXPECT_EQ(std::bit_cast<std::uint32_t>(got->distance), std::bit_cast<std::uint32_t>(want->distance));
  const float gotPoint[3] = {got->point.x, got->point.y, got->point.z};
  const float wantPoint[3] = {want->point.x, want->point.y, want->point.z};
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(gotPoint[axis]), std::bit_cast<std::uint32_t>(wantPoint[axis]));
  }
}

// Random tables of boxes, some touching, stacked, flat, turned inside out,
// without numbers, switched off or children, and rays from the camera, along
// the axes, from inside boxes and from nowhere: every cast gives the plain
// walk's object, point and distance to the bit, also cast twice in a row
// and after a few boxes moved; and a ray may hit a tagged object exactly
// when the walk over those alone meets one, however far.
TEST_F(CameraTest, ACastGivesWhatAWalkOverEveryColliderGives) {
  std::mt19937 random(20);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  std::vector<GameObject*> boxes;
  GameObject& rack = Create("rack");
  for (int i = 0; i < 70; ++i) {
    // Whole places make touching faces and equal distances common.
    GameObject& box = Box("box " + std::to_string(i),
                          {static_cast<float>(whole(-4, 4)), static_cast<float>(whole(6, 14)),
                           static_cast<float>(whole(0, 6))});
    switch (i % 10) {
      case 1: box.transform().SetLocalScale({1, 1, 0}); break;
      case 2: box.transform().SetLocalScale({-1, 2, 0.5f}); break;
      case 3: box.collider->enabled = false; break;
      case 4: box.transform().SetParent(&rack.transform()); break;
      case 5: box.collider = BoxCollider{{0.5f, 0, 0}, {2, 1, 0.1f}}; break;
      case 6: if (i == 6) box.transform().SetLocalScale({kNaN, 1, 1}); break;
      case 7: box.SetActive(false); break;
      default: break;
    }
    if (i % 3 == 0) box.tag = "ok";
    boxes.push_back(&box);
  }
  std::vector<Ray> rays;
  for (int i = 0; i < 150; ++i) rays.push_back(camera.ScreenPointToRay({uniform(0, 1920), uniform(0, 1080)}));
  for (int i = 0; i < 60; ++i) {
    // Along an axis (the others exactly zero) from a whole or half place.
    const int axis = whole(0, 2);
    Vector3 direction{};
    (axis == 0 ? direction.x : axis == 1 ? direction.y : direction.z) = whole(0, 1) == 0 ? 1.0f : -1.0f;
    const Vector3 origin{static_cast<float>(whole(-8, 8)) * 0.5f, static_cast<float>(whole(10, 30)) * 0.5f,
                         static_cast<float>(whole(-4, 12)) * 0.5f};
    rays.push_back({origin, direction});
  }
  rays.push_back({{0, 10, 3}, {0.6f, 0, 0.8f}});
  rays.push_back({{kNaN, 10, 3}, {0, 0, 1}});
  rays.push_back({{0, 10, -20}, {0, 0, std::numeric_limits<float>::infinity()}});

  auto expectSame = [&](const Ray& ray, float maxDistance) {
    ExpectTheWalksHit(scene(), ray, maxDistance);
    EXPECT_EQ(Physics::MayHitTagged(ray, "ok"), EveryColliderInTurn(scene(), ray, 1e30f, "ok").has_value());
  };
  for (int round = 0; round < 3; ++round) {
    for (const Ray& ray : rays) {
      SCOPED_TRACE(round);
      expectSame(ray, 1e30f);
      expectSame(ray, 1e30f);
      expectSame(ray, uniform(0, 30));
    }
    for (int moved = 0; moved < 10; ++moved) {
      GameObject& box = *boxes[static_cast<std::size_t>(whole(0, static_cast<int>(boxes.size()) - 1))];
      box.transform().SetLocalPosition(box.transform().localPosition() + Vector3{0, 0, -1});
    }
    rack.transform().SetPosition({0.5f * static_cast<float>(round + 1), 0, 0});
  }
}

// A ray cast again after its hit changed meets what lies there now: a box
// switched on, or moved, in front of the hit, the hit pushed behind another
// or beyond the cast's reach, and the first listed of two boxes the ray
// enters at one distance.
TEST_F(CameraTest, ACastAlongTheLastRayMeetsWhatChangedInFrontOfItsHit) {
  const Ray centre = camera.ScreenPointToRay({960, 540});
  const auto by = [](GameObject& box, const Vector3& step) {
    box.transform().SetPosition(box.transform().position() + step);
  };
  struct Table {
    GameObject& first;
    GameObject& hit;
    GameObject& behind;
  };
  const struct {
    const char* what;
    // Sets the boxes out before the first cast, which must hit `hit`.
    std::function<void(Table&)> before;
    std::function<void(Table&)> change;
    // The limit of both casts beyond the first hit's distance.
    float reach;
    const char* then;
  } cases[] = {
      {"the box in front switched on", [](Table& t) { t.first.collider->enabled = false; },
       [](Table& t) { t.first.collider->enabled = true; }, 1e30f, "first"},
      {"the object in front switched on", [](Table& t) { t.first.SetActive(false); },
       [](Table& t) { t.first.SetActive(true); }, 1e30f, "first"},
      {"a box moved in front as the hit is lifted", [&](Table& t) { by(t.first, {4, 0, 0}); },
       [&](Table& t) {
         by(t.hit, {0, 0, -0.4f});
         by(t.first, {-4, 0, 0});
       }, 1e30f, "first"},
      {"the hit lifted", [&](Table& t) { by(t.first, {4, 0, 0}); }, [&](Table& t) { by(t.hit, {0, 0, -0.4f}); }, 1e30f,
       "hit"},
      {"the hit pushed behind another", [&](Table& t) { by(t.first, {4, 0, 0}); },
       [&](Table& t) { by(t.hit, {0, 0, 6}); }, 1e30f, "behind"},
      {"the hit pushed beyond the reach", [&](Table& t) { by(t.first, {4, 0, 0}); },
       [&](Table& t) { by(t.hit, {0, 0, 1}); }, 0.5f, nullptr},
      {"the hit pushed a little farther", [&](Table& t) { by(t.first, {4, 0, 0}); },
       [&](Table& t) { by(t.hit, {0, 0, 0.5f}); }, 1e30f, "hit"},
      {"the hit lifted within the reach", [&](Table& t) { by(t.first, {4, 0, 0}); },
       [&](Table& t) { by(t.hit, {0, 0, -1}); }, 0.5f, "hit"},
      {"the hit onto a box listed before it", [&](Table& t) { by(t.first, {0, 0, 4}); },
       [&](Table& t) { by(t.hit, {0, 0, 2}); }, 1e30f, "first"},
      {"the hit onto a box switched on, listed before it", [](Table& t) { t.first.collider->enabled = false; },
       [&](Table& t) {
         t.first.collider->enabled = true;
         by(t.hit, {0, 0, -2});
       }, 1e30f, "first"},
      {"the hit onto a box listed after it", [&](Table& t) {
         by(t.first, {4, 0, 0});
         by(t.behind, {0, 0, -2});
       }, [&](Table& t) { by(t.hit, {0, 0, 2}); }, 1e30f, "hit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Table table{Box("first", {0, 10, 3}), Box("hit", {0, 10, 5}), Box("behind", {0, 10, 9})};
    c.before(table);
    const auto first = Physics::Raycast(centre);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->object, &table.hit);
    const float limit = first->distance + c.reach;
    ASSERT_EQ(Physics::Raycast(centre, limit)->object, &table.hit);
    c.change(table);
    const auto then = Physics::Raycast(centre, limit);
    ASSERT_EQ(then.has_value(), c.then != nullptr);
    if (then) {
      EXPECT_EQ(then->object->name.str(), c.then);
    }
    ExpectTheWalksHit(scene(), centre, limit);
    // Within the first hit's distance, which that hit may now lie beyond.
    ExpectTheWalksHit(scene(), centre, first->distance + 0.1f);
    // Out of the way of the next cases' rays, and off.
    for (GameObject* box : {&table.first, &table.hit, &table.behind}) {
      by(*box, {50, 0, 0});
      box->SetActive(false);
    }
  }
}

// What a cast tells lies behind its hit is the plain walk's hit over every
// other collider, within the same limit, the first listed of equals; and
// with only the hit's box moved, off the ray or along it, a cast along the
// same ray meets that box or what lies behind it. Random stacks of boxes at
// whole places, some switched off, flat or children, make equal distances,
// boxes behind the limit and boxes that take no part common.
TEST_F(CameraTest, WhatACastTellsLiesBehindItsHitIsWhatItMeetsWhenTheHitMovesAway) {
  std::mt19937 random(33);
  auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  GameObject& rack = Create("rack");
  rack.transform().SetPosition({0.5f, 0, 0});
  for (int i = 0; i < 40; ++i) {
    GameObject& box = Box("box " + std::to_string(i), {static_cast<float>(whole(-2, 2)),
                                                        static_cast<float>(whole(8, 12)),
                                                        static_cast<float>(whole(0, 4))});
    switch (i % 6) {
      case 1: box.collider->enabled = false; break;
      case 2: box.SetActive(false); break;
      case 3: box.transform().SetLocalScale({1, 1, 0}); break;
      case 4: box.transform().SetParent(&rack.transform()); break;
      default: break;
    }
  }
  int alone = 0;
  int withOneBehind = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const Ray ray = camera.ScreenPointToRay({static_cast<float>(whole(850, 1070)), static_cast<float>(whole(430, 650))});
    const float limit = whole(0, 2) == 0 ? static_cast<float>(whole(20, 26)) : 1e30f;
    const auto hit = Physics::Raycast(ray, limit);
    if (!hit) continue;
    ASSERT_TRUE(hit->behind.known);
    ++(hit->behind.object == nullptr ? alone : withOneBehind);
    GameObject& box = *hit->object;
    box.collider->enabled = false;
    const auto want = EveryColliderInTurn(scene(), ray, limit);
    box.collider->enabled = true;
    EXPECT_EQ(hit->behind.object, want ? want->object : nullptr);
    const Vector3 at = box.transform().position();
    box.transform().SetPosition(at + Vector3{40, 0, 0});
    const auto away = Physics::Raycast(ray, limit);
    EXPECT_EQ(away ? away->object : nullptr, hit->behind.object);
    box.transform().SetPosition(at + Vector3{0, 0, static_cast<float>(whole(-2, 2))});
    const auto moved = Physics::Raycast(ray, limit);
    ASSERT_TRUE(moved.has_value() || hit->behind.object == nullptr);
    if (moved) {
      EXPECT_TRUE(moved->object == &box || moved->object == hit->behind.object);
    }
    box.transform().SetPosition(at);
  }
  // Rays meet lone boxes and stacks alike.
  EXPECT_GT(alone, 20);
  EXPECT_GT(withOneBehind, 20);
}

// A touch is cast twice, with what the first cast hit lifted in between:
// the second cast along the same ray gives the plain walk's answer whatever
// changed, the hit's box alone or others' too, and so does a third. The
// boxes stand at whole places, so that other boxes' faces often lie where
// the hit's moves to.
TEST_F(CameraTest, ACastAlongTheLastRayAfterItsHitChangedGivesTheWalksHit) {
  std::mt19937 random(28);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 60; ++i) {
    GameObject& box = Box("box " + std::to_string(i),
                          {static_cast<float>(whole(-3, 3)), static_cast<float>(whole(7, 13)),
                           static_cast<float>(whole(0, 5))});
    if (i % 7 == 3) box.collider->enabled = false;
    if (i % 7 == 5) box.SetActive(false);
    boxes.push_back(&box);
  }
  const auto any = [&]() -> GameObject& { return *boxes[static_cast<std::size_t>(whole(0, 59))]; };
  const auto by = [](GameObject& box, const Vector3& step) {
    box.transform().SetPosition(box.transform().position() + step);
  };
  const struct {
    const char* what;
    std::function<void(GameObject&)> change;
  } changes[] = {
      {"nothing", [](GameObject&) {}},
      {"lifted and grown", [&](GameObject& hit) {
         by(hit, {0, 0, -0.4f});
         hit.transform().SetLocalScale({1.3f, 1.3f, 1});
       }},
      {"a whole step nearer", [&](GameObject& hit) { by(hit, {0, 0, -1}); }},
      {"a whole step farther", [&](GameObject& hit) { by(hit, {0, 0, 1}); }},
      {"far behind the others", [&](GameObject& hit) { by(hit, {0, 0, 8}); }},
      {"out of the ray's way", [&](GameObject& hit) { by(hit, {6, 0, 0}); }},
      {"shrunk", [](GameObject& hit) { hit.transform().SetLocalScale({0.2f, 0.2f, 0.2f}); }},
      {"its scale no number", [](GameObject& hit) {
         hit.transform().SetLocalScale({1, std::numeric_limits<float>::quiet_NaN(), 1});
       }},
      {"switched off", [](GameObject& hit) { hit.SetActive(false); }},
      {"its box off", [](GameObject& hit) { hit.collider->enabled = false; }},
      {"its box replaced", [](GameObject& hit) { hit.collider = BoxCollider{{0, 0, 2}, {1, 1, 1}}; }},
      {"every box on", [&](GameObject&) {
         for (GameObject* box : boxes) {
           box->SetActive(true);
           box->collider->enabled = true;
         }
       }},
      {"another moved too", [&](GameObject& hit) {
         by(hit, {0, 0, -0.4f});
         by(any(), {0, 0, -1});
       }},
      {"one of another group put in front", [&](GameObject& hit) {
         const auto at = std::ranges::find(boxes, &hit) - boxes.begin();
         GameObject& other = *boxes[static_cast<std::size_t>(at + 16) % boxes.size()];
         other.SetActive(true);
         other.collider->enabled = true;
         other.transform().SetPosition(hit.transform().position() + Vector3{0, 0, -1});
       }},
      {"another switched on", [&](GameObject& hit) {
         by(hit, {0, 0, -0.4f});
         GameObject& other = any();
         other.SetActive(true);
         other.collider->enabled = true;
       }},
  };
  for (int round = 0; round < 400; ++round) {
    const auto& change = changes[static_cast<std::size_t>(round) % std::size(changes)];
    SCOPED_TRACE(change.what);
    const Ray ray = camera.ScreenPointToRay({uniform(700, 1220), uniform(300, 780)});
    ExpectTheWalksHit(scene(), ray, 1e30f);
    const auto hit = Physics::Raycast(ray);
    if (!hit) continue;
    change.change(*hit->object);
    ExpectTheWalksHit(scene(), ray, 1e30f);
    ExpectTheWalksHit(scene(), ray, 1e30f);
    ExpectTheWalksHit(scene(), ray, uniform(0, 30));
    // Boxes switched off come back now and then, so that rays keep meeting
    // boxes that are off.
    if (round % 20 == 19) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->SetActive(i % 7 != 5);
        boxes[i]->collider->enabled = i % 7 != 3;
      }
    }
  }
}

// Where the vector test of a group has already entered a box, a cast takes
// its distance only where that is the exact one: a box whose corners are
// not numbers is entered as the plain walk enters it (its axis without
// numbers left out), not where the stand-in box every ray hits would be.
TEST_F(CameraTest, ACastEntersEachBoxAtThePlainWalksDistanceToTheBit) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    Vector3 at;
    Vector3 scale;
    Ray ray;
  } cases[] = {
      {"a box without numbers across", {0, 10, 5}, {kNaN, 1, 1}, camera.ScreenPointToRay({960, 540})},
      {"a box without numbers in depth", {0, 10, 5}, {1, 1, kNaN}, camera.ScreenPointToRay({960, 540})},
      {"a ray from within a box", {0, 10, 5}, {1, 1, 1}, {{0.25f, 10, 5}, {0.6f, 0.8f, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& box = Box(c.what, c.at);
    box.transform().SetLocalScale(c.scale);
    // Twice: what the first cast leaves behind must not change the
    // second's answer.
    ExpectTheWalksHit(scene(), c.ray, 1e30f);
    ExpectTheWalksHit(scene(), c.ray, 1e30f);
    ASSERT_TRUE(Physics::Raycast(c.ray).has_value());
    box.SetActive(false);
  }
}

// Whether a cast may hit an object of a tag follows every way a listed
// collider's tag can change, and every object that joins the colliders,
// whichever tag was asked about last.
TEST_F(CameraTest, TheLooseTagTestSeesEveryChangeOfTheCollidersTags) {
  GameObject& under = Box("under", {0, 10, 5});
  GameObject& later = Create("later");
  later.transform().SetPosition({0, 10, 6});
  later.tag = "ok";
  GameObject& elsewhere = Box("elsewhere", {8, 3, 5});
  elsewhere.tag = "ok";
  const Label plain = "plain";
  const Ray ray = camera.ScreenPointToRay({960, 540});
  ASSERT_EQ(Physics::Raycast(ray)->object, &under);
  const struct {
    const char* change;
    std::function<void()> make;
    const char* asked;
    bool may;
  } steps[] = {
      {"nothing under the ray is tagged so", [] {}, "ok", false},
      {"a text", [&] { under.tag = "ok"; }, "ok", true},
      {"another label's text", [&] { under.tag = plain; }, "ok", false},
      {"a moved string", [&] { under.tag = std::string("ok"); }, "ok", true},
      {"cleared", [&] { under.tag.clear(); }, "ok", false},
      {"a box for an object tagged so", [&] { later.collider = BoxCollider{}; }, "ok", true},
      {"that object's tag", [&] { later.tag = "plain"; }, "ok", false},
      {"its tag asked about", [] {}, "plain", true},
      {"the first tag asked about again", [] {}, "ok", false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    EXPECT_EQ(Physics::MayHitTagged(ray, step.asked), step.may);
  }
}

}  // namespace
}  // namespace platform::testing
