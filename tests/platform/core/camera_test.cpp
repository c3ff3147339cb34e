#include "platform/core/camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

}  // namespace
}  // namespace platform::testing
