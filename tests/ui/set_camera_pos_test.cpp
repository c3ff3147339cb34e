#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "scenes/table_layout.h"
#include "scenes/table_scene.h"
#include "scenes/table_view_scene.h"
#include "ui/set_camera_pos.h"

namespace okey::testing {
namespace {

struct Shape {
  int width;
  int height;
  float cameraZ;
};

// The table scene with its view set-up, started on a screen of the given
// shape.
class TableViewTest : public ::testing::TestWithParam<Shape> {
 protected:
  void Start(int width, int height) {
    engine.SetScreenSize(width, height);
    engine.RegisterScene(kTableSceneIndex, [](platform::Scene& scene) {
      BuildTableScene(scene);
      AddTableView(scene);
    });
    engine.LoadScene(kTableSceneIndex);
    engine.Frame(1.0 / 60.0);
  }
  platform::Camera& camera() { return *platform::Camera::main(); }
  SetCameraPos& pullBack() { return *camera().gameObject().GetComponent<SetCameraPos>(); }
  bool EdgeInView() {
    const platform::Vector3 v = camera().WorldToViewportPoint(layout::kLeftEdgeMarker);
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
  }

  platform::RecordingErrorSink errors;
  platform::ScopedErrorSink sinkScope{errors};
  platform::Engine engine{7};
};

// The phone shapes share one perspective; the squarer ones pull back.
TEST_P(TableViewTest, TheCameraPullsBackUntilTheLeftEdgeIsInView) {
  Start(GetParam().width, GetParam().height);
  EXPECT_NEAR(camera().transform().position().z, GetParam().cameraZ, 1e-3f);
  EXPECT_EQ(camera().transform().position().x, layout::kCameraStart.x);
  EXPECT_EQ(camera().transform().position().y, layout::kCameraStart.y);
  EXPECT_TRUE(EdgeInView());
  EXPECT_TRUE(errors.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, TableViewTest,
                         ::testing::Values(Shape{1440, 1080, -12.6f}, Shape{1728, 1080, -10.6f},
                                           Shape{1920, 1080, -9.9f}, Shape{2340, 1080, -9.9f},
                                           Shape{2520, 1080, -9.9f}));

class TableViewResizeTest : public TableViewTest {};

// A window made squarer later is placed again from the scene's position, so
// the view is the one the new shape would have had from the start.
TEST_F(TableViewResizeTest, ANewWindowShapePlacesTheCameraAgain) {
  Start(1920, 1080);
  engine.SetScreenSize(1440, 1080);
  engine.Frame(1.0 / 60.0);
  EXPECT_NEAR(camera().transform().position().z, -12.6f, 1e-3f);
  engine.SetScreenSize(1920, 1080);
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(camera().transform().position().z, layout::kCameraStart.z);
}

// However many frames pass between them, each new shape is placed for, and
// a size set again as it is leaves the camera where it is.
TEST_F(TableViewResizeTest, EveryNewShapeIsPlacedForHoweverLongTheLastOneStood) {
  Start(1920, 1080);
  const Shape shapes[] = {{1440, 1080, -12.6f}, {1440, 1080, -12.6f}, {2340, 1080, -9.9f},
                          {1728, 1080, -10.6f}, {1920, 1080, -9.9f}};
  int frames = 1;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.width);
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
    frames *= 3;
    engine.SetScreenSize(shape.width, shape.height);
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(camera().transform().position().z, shape.cameraZ, 1e-3f);
    EXPECT_TRUE(EdgeInView());
  }
  EXPECT_TRUE(errors.reports.empty());
}

// A placing that fails before it takes the new size is tried again, and
// reported again, every frame until it succeeds.
TEST_F(TableViewResizeTest, APlacingThatFailsIsTriedAndReportedEveryFrameUntilItSucceeds) {
  Start(1920, 1080);
  platform::Camera* const cam = pullBack().cam;
  pullBack().cam = nullptr;
  engine.SetScreenSize(1440, 1080);
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(errors.reports.size(), frame);
  }
  pullBack().cam = cam;
  engine.Frame(1.0 / 60.0);
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(errors.reports.size(), 3u);
  EXPECT_NEAR(camera().transform().position().z, -12.6f, 1e-3f);
}

TEST_F(TableViewResizeTest, AnEdgeNeverInViewStopsTheCameraAtTheFirstStepBeyondTheLimit) {
  Start(1920, 1080);
  camera().transform().SetPosition({0.0f, 3.8f, -14.95f});
  // Behind the camera: never in view.
  pullBack().left->transform().SetPosition({0.0f, 0.0f, -40.0f});
  pullBack().SetIt();
  EXPECT_NEAR(camera().transform().position().z, -15.05f, 1e-4f);
  pullBack().SetIt();
  EXPECT_NEAR(camera().transform().position().z, -15.15f, 1e-4f) << "a camera beyond the limit moves one step";
}

TEST_F(TableViewResizeTest, AnEdgeWithoutRendererIsReportedAndTheCameraStays) {
  Start(1920, 1080);
  pullBack().leftRenderer = nullptr;
  camera().transform().SetPosition({0.0f, 3.8f, -9.0f});
  pullBack().SetIt();
  EXPECT_EQ(camera().transform().position().z, -9.0f);
  EXPECT_EQ(errors.reports.size(), 1u);
}

}  // namespace
}  // namespace okey::testing
