#include "platform/core/touch_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"

namespace platform::testing {
namespace {

// A camera and a box that follows finger 0 at its own depth, the way a
// dragged stone does: position = world point of the finger at the box's
// depth + the offset taken at the press.
class TouchScriptTest : public EngineTest {
 protected:
  TouchScriptTest() : camera(Create("Main Camera").AddComponent<Camera>()) {
    camera.transform().SetPosition({0, 3.8f, -9.9f});
    camera.fieldOfView = 73.0f;
    engine.SetScreenSize(1920, 1080);
    box.transform().SetPosition({7.0f, -0.5f, -0.7f});
    AddScript("follower").onUpdate = [this] {
      seen.clear();
      for (int i = 0; i < Input::touchCount(); ++i) seen.push_back(Input::GetTouch(i));
      if (Input::touchCount() != 1) return;
      const Touch t = Input::GetTouch(0);
      const float depth = box.transform().position().z - camera.transform().position().z;
      const Vector3 finger = camera.ScreenToWorldPoint({t.position.x, t.position.y, depth});
      if (t.phase == TouchPhase::Began) offset = box.transform().position() - finger;
      if (t.phase == TouchPhase::Moved) box.transform().SetPosition(finger + offset);
    };
    Step();
  }

  Camera& camera;
  GameObject& box = Create("box");
  Vector3 offset{};
  std::vector<Touch> seen;
  int frames = 0;
  TouchScript script{[this] {
    ++frames;
    Step();
  }};
};

TEST_F(TouchScriptTest, APressLandsOnTheScreenPointOfTheWorldPoint) {
  script.Press({2, 3, 4});
  const Vector3 screen = camera.WorldToScreenPoint({2, 3, 4});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(seen[0].position.x, screen.x);
  EXPECT_FLOAT_EQ(seen[0].position.y, screen.y);
  EXPECT_EQ(frames, 1);
}

TEST_F(TouchScriptTest, CarryBringsAFollowerPickedOffCentreOntoTheTarget) {
  // Pressed off the box's centre and at another depth, as a finger on a
  // stone that is then lifted nearer to the lens.
  script.Press({7.2f, -0.4f, 0.0f});
  script.Carry(box.transform(), {-9.0f, -1.9f, 5.0f});
  EXPECT_NEAR(box.transform().position().x, -9.0f, 1e-3f);
  EXPECT_NEAR(box.transform().position().y, -1.9f, 1e-3f);
  EXPECT_FLOAT_EQ(box.transform().position().z, -0.7f);
  EXPECT_EQ(frames, 5);
  script.Release();
  EXPECT_EQ(seen.back().phase, TouchPhase::Ended);
  EXPECT_FALSE(script.IsDown());
}

TEST_F(TouchScriptTest, ASecondFingerShowsAsASecondTouch) {
  script.Press({0, 0, 0});
  script.Press({1, 1, 0}, 1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].fingerId, 1);
  EXPECT_EQ(seen[1].phase, TouchPhase::Began);
  script.Release(1);
  script.Release();
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Ended);
}

TEST_F(TouchScriptTest, GesturesOfAFingerThatIsNotDownFail) {
  EXPECT_THROW(script.Release(), std::logic_error);
  EXPECT_THROW(script.MoveTo({0, 0, 0}), std::logic_error);
  script.Press({0, 0, 0});
  EXPECT_THROW(script.Press({0, 0, 0}), std::logic_error);
}

}  // namespace
}  // namespace platform::testing
