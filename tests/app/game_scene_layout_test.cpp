// The 2D interface of scene 2 leaves the rack and the table rows in view:
// on 4:3, 16:9, 16:10, 19.5:9 and 21:9 screens no shown plate, counter or
// text of the table's canvas lies over a rack slot or a row plate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/headless/headless_runner.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_raycast.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "scenes/scene_parts.h"
#include "scenes/table_scene.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::UiRect;
using platform::Vector3;

// Climbs from the object itself through its parents, so an element nested at any depth counts as
// on the canvas. The match is by name alone.
bool OnTableCanvas(const GameObject& object) {
  for (const platform::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject().name == kTableCanvas.name) return true;
  }
  return false;
}

// The comparisons are strict, so rectangles that only touch do not overlap. With a spanning x 0 to
// 10 and b spanning 10 to 20, b.min.x < a's right edge becomes 10 < 10, which is false.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
         b.min.y < a.min.y + a.size.y;
}

// Projects the lower left and upper right corners of a world rectangle centred on the object. The
// object's rotation and scale are not read, so width and height must be world sizes. A main camera
// must exist, so call this only once the scene is loaded.
UiRect OnScreen(const GameObject& object, float width, float height) {
  const platform::Camera& camera = *platform::Camera::main();
  const Vector3 at = object.transform().position();
  const Vector3 low = camera.WorldToScreenPoint({at.x - width / 2, at.y - height / 2, at.z});
  const Vector3 high = camera.WorldToScreenPoint({at.x + width / 2, at.y + height / 2, at.z});
  return {{low.x, low.y}, {high.x - low.x, high.y - low.y}};
}

// The parameter is the screen's width and height in pixels. The derived fixtures below reuse this
// setup and teardown.
class GameSceneLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  GameSceneLayoutTest() { platform::PlayerPrefs::Install(&store_); }
  ~GameSceneLayoutTest() override {
    // The scene goes first, while the preferences are still installed; the store is then
    // uninstalled before the members, store_ among them, are destroyed. Each test must have loaded
    // a scene, since the active one is used without a null check.
    engine_.activeScene()->Unload();
    platform::PlayerPrefs::Install(nullptr);
  }

  // Declaration order matters: the sink scope refers to errors_ and the runner to engine_, and
  // members are destroyed in reverse order.
  platform::RecordingErrorSink errors_;
  platform::ScopedErrorSink sinkScope_{errors_};
  platform::MemoryPreferences store_;
  platform::Engine engine_{3};
  platform::HeadlessRunner runner_{engine_};
};

TEST_P(GameSceneLayoutTest, NothingOfTheTableCanvasCoversTheRackOrTheRows) {
  engine_.SetScreenSize(GetParam().first, GetParam().second);
  RegisterDrawnGameScenes(engine_);
  engine_.LoadScene(kTableSceneIndex);
  runner_.Step(1);
  StartMatchNow();
  runner_.FastForward(4.0);
  ASSERT_TRUE(errors_.reports.empty()) << errors_.reports.front();

  std::vector<std::pair<std::string, UiRect>> table;
  for (const auto& object : engine_.activeScene()->objects()) {
    const std::string& name = object->name;
    // A rack slot is measured with a fixed world size, while a row plate below takes its size from
    // its Look.
    if (name.starts_with("wpTop") || name.starts_with("wpBottom")) table.push_back({name, OnScreen(*object, 0.9f, 1.2f)});
    if (name.starts_with("wpRow") && name.ends_with("Bg")) {
      const platform::Vector2 size = object->GetComponent<platform::Look>()->size;
      table.push_back({name, OnScreen(*object, size.x, size.y)});
    }
  }
  // 19 * 2 + 24 makes 62 places. Without this check, renamed objects would leave the list short
  // and the overlap loop would pass with little to compare.
  ASSERT_EQ(table.size(), 19u * 2 + 24);
  int shown = 0;
  for (const platform::UiElement& element : platform::UiDrawOrder(*engine_.activeScene())) {
    const GameObject& object = element.rect->gameObject();
    const auto* image = object.GetComponent<platform::Image>();
    const auto* text = object.GetComponent<platform::Text>();
    // An enabled text with no characters draws nothing, so it cannot cover anything.
    const bool drawn = (image && image->enabled) || (text && text->enabled && !text->text.empty());
    if (!drawn || !OnTableCanvas(object) || element.screen.size.x <= 0) continue;
    // Counted so that the check after the loop, at least 4 * 4 + 4 = 20, fails if the filter above
    // skipped nearly everything.
    ++shown;
    for (const auto& [name, place] : table) {
      EXPECT_FALSE(Overlap(element.screen, place)) << object.name << " covers " << name;
    }
  }
  // The four seats' plates, avatars, names and scores and the counters.
  EXPECT_GE(shown, 4 * 4 + 4);
}

// The first two sizes are both 16:9 and differ only in scale; 2340 / 1080 is 19.5:9, and 1440 /
// 1080 is 4:3.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, GameSceneLayoutTest,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1600, 900}, std::pair{2340, 1080},
                                           std::pair{1280, 800}, std::pair{2520, 1080},
                                           std::pair{1440, 1080}));

}  // namespace
}  // namespace okey

namespace okey {
namespace {

// On the shapes of desktop windows a toast, once slid in, leaves every
// seat's name plate and the pot in view.
class ToastLayoutTest : public GameSceneLayoutTest {};

TEST_P(ToastLayoutTest, ASlidInToastCoversNoSeatPlate) {
  engine_.SetScreenSize(GetParam().first, GetParam().second);
  RegisterDrawnGameScenes(engine_);
  engine_.LoadScene(kTableSceneIndex);
  runner_.Step(1);
  platform::Scene& scene = *engine_.activeScene();
  auto* toast = scene.Find("notificationPnl")->GetComponent<platform::RectTransform>();
  // Where the toast's slide ends.
  toast->anchoredPosition = {0.0f, 200.0f};
  const UiRect shown = platform::ScreenRectOf(*toast);
  // Screen y grows upwards, so this is the toast's top edge: on a 768 pixel high window it must
  // lie above 614.4. A toast left off its place could otherwise pass the overlap checks for
  // nothing.
  EXPECT_GT(shown.min.y + shown.size.y, GetParam().second * 0.8f) << "the toast is not at the top";
  for (const char* name : {"p1NameBg", "p2NameBg", "p3NameBg", "p4NameBg", "bowlsTxt"}) {
    const UiRect other = platform::ScreenRectOf(*scene.Find(name)->GetComponent<platform::RectTransform>());
    EXPECT_FALSE(Overlap(shown, other)) << "the toast covers " << name;
  }
}

// A derived fixture needs its own instantiation, and the base fixture's test does not run again
// for these sizes.
INSTANTIATE_TEST_SUITE_P(DesktopShapes, ToastLayoutTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1600, 900},
                                           std::pair{1920, 1080}, std::pair{3840, 2160}));

}  // namespace
}  // namespace okey

namespace okey {
namespace {

// Each seat's score plate lies right behind its score on screen, and keeps
// there when the window changes shape.
class ScorePlateTest : public GameSceneLayoutTest {
 protected:
  // The plate is a world object seen through the camera, the score a canvas rectangle, so both are
  // compared in screen pixels. Corner and size may each be off by one pixel.
  void ExpectPlatesBehindScores() {
    platform::Scene& scene = *engine_.activeScene();
    for (int seat = 1; seat <= 4; ++seat) {
      const std::string n = std::to_string(seat);
      const GameObject& plate = *scene.Find("p" + n + "PuanBg");
      const platform::Vector2 size = plate.GetComponent<platform::Look>()->size;
      const UiRect drawn = OnScreen(plate, size.x, size.y);
      const UiRect score = platform::ScreenRectOf(*scene.Find("p" + n + "PuanTxt")->GetComponent<platform::RectTransform>());
      EXPECT_NEAR(drawn.min.x, score.min.x, 1.0f) << "seat " << seat;
      EXPECT_NEAR(drawn.min.y, score.min.y, 1.0f) << "seat " << seat;
      EXPECT_NEAR(drawn.size.x, score.size.x, 1.0f) << "seat " << seat;
      EXPECT_NEAR(drawn.size.y, score.size.y, 1.0f) << "seat " << seat;
    }
  }
};

TEST_P(ScorePlateTest, ThePlatesFollowTheScores) {
  // Starts from 16:9 whatever the parameter, so the later resize is a real change of shape.
  engine_.SetScreenSize(1920, 1080);
  RegisterDrawnGameScenes(engine_);
  engine_.LoadScene(kTableSceneIndex);
  runner_.Step(2);
  ExpectPlatesBehindScores();
  engine_.SetScreenSize(GetParam().first, GetParam().second);
  // Frames must run after the resize before measuring, as the plates are expected to follow while
  // the game steps.
  runner_.Step(2);
  ExpectPlatesBehindScores();
}

// One shape is narrower than the starting 16:9 and one wider.
INSTANTIATE_TEST_SUITE_P(NewShapes, ScorePlateTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{2340, 1080}));

}  // namespace
}  // namespace okey
