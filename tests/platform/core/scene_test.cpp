#include "platform/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/tween.h"

namespace platform::testing {
namespace {

using SceneTest = EngineTest;

// Records its lifecycle into a shared log, prefixed by its name.
class Logger : public Component {
 public:
  Logger(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { log_.push_back(name_ + ".Awake"); }
  void Start() override { log_.push_back(name_ + ".Start"); }
  void Update() override { log_.push_back(name_ + ".Update"); }
  void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// The singleton habit of the game's components.
class Manager : public Component {
 public:
  static inline Manager* manager = nullptr;
  void Awake() override { manager = this; }
  void OnDestroy() override { manager = nullptr; }
};

TEST_F(SceneTest, AwakeOfEveryComponentComesBeforeAnyStartInCreationOrder) {
  GameObject& first = Create("first");
  first.AddComponent<Logger>(log, "a");
  Create("second").AddComponent<Logger>(log, "b");
  first.AddComponent<Logger>(log, "c");

  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "b.Awake", "c.Awake", "a.Start", "b.Start", "c.Start",
                                           "a.Update", "b.Update", "c.Update"}));
}

TEST_F(SceneTest, AStartFindsASingletonRegisteredLaterInTheScene) {
  Manager* seen = nullptr;
  Script& early = AddScript("early");
  early.onStart = [&] { seen = Manager::manager; };
  Manager& manager = Create("manager").AddComponent<Manager>();

  Step();
  EXPECT_EQ(seen, &manager);
  engine.LoadScene(1);
  EXPECT_EQ(Manager::manager, nullptr);
}

TEST_F(SceneTest, AComponentAddedDuringPlayStartsNextFrameBeforeItsFirstUpdate) {
  GameObject& host = Create("host");
  Script& spawner = host.AddComponent<Script>();
  spawner.onUpdate = [&] {
    if (Time::frameCount() == 2) host.AddComponent<Logger>(log, "late");
  };

  Step(2);
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

TEST_F(SceneTest, OnlyComponentsActiveAndEnabledAreUpdated) {
  int panelUpdates = 0;
  int childUpdates = 0;
  int disabledUpdates = 0;
  GameObject& panel = Create("panel");
  panel.AddComponent<Script>().onUpdate = [&] { ++panelUpdates; };
  GameObject& child = Create("child", &panel);
  child.AddComponent<Script>().onUpdate = [&] { ++childUpdates; };
  Script& disabled = AddScript("disabled");
  disabled.onUpdate = [&] { ++disabledUpdates; };
  disabled.enabled = false;

  panel.SetActive(false);
  Step(3);
  EXPECT_EQ(panelUpdates, 0);
  EXPECT_EQ(childUpdates, 0);
  EXPECT_EQ(disabledUpdates, 0);
  EXPECT_FALSE(disabled.isActiveAndEnabled());

  panel.SetActive(true);
  Step();
  EXPECT_EQ(panelUpdates, 1);
  EXPECT_EQ(childUpdates, 1);
}

TEST_F(SceneTest, UnloadCallsOnDestroyOfEveryComponentOnce) {
  Create("a").AddComponent<Logger>(log, "a");
  Create("b").AddComponent<Logger>(log, "b");
  Step();
  log.clear();

  engine.LoadScene(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(engine.activeScene()->index(), 1);
}

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensWhenTheFrameEnds) {
  buildScene1 = [&](Scene& next) {
    log.push_back("build 1");
    next.CreateObject("fresh").AddComponent<Logger>(log, "fresh");
  };
  Script& loader = AddScript("loader");
  loader.onUpdate = [&] {
    if (Time::frameCount() == 1) SceneManager::LoadScene(1);
  };
  loader.onLateUpdate = [&] { log.push_back("old.LateUpdate " + std::to_string(SceneManager::activeSceneIndex())); };
  loader.onDestroy = [&] { log.push_back("old.OnDestroy"); };

  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"old.LateUpdate 0", "old.OnDestroy", "build 1"}));
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  Step();
  EXPECT_EQ(log.back(), "fresh.Update");
  EXPECT_THROW(engine.LoadScene(9), std::out_of_range);
}

// A scene started by hand (outside a frame) whose Start asks for another
// scene must not be torn down under its own start loop.
TEST_F(SceneTest, ALoadRequestedWhileAStartRunsOutsideAFrameWaitsForTheFrameEnd) {
  buildScene1 = [&](Scene&) { log.push_back("build 1"); };
  AddScript("gate").onStart = [&] { SceneManager::LoadScene(1); };
  Script& after = AddScript("after");
  after.onStart = [&] { log.push_back("after.Start"); };

  scene().StartPending();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"after.Start"}));
  Step();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  EXPECT_EQ(log.back(), "build 1");
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(SceneTest, UnloadStopsTheScenesRoutinesAndKillsItsTweensWithoutCompleting) {
  Script& owner = AddScript("owner");
  GameObject& stone = Create("stone");
  bool routineResumed = false;
  bool tweenCompleted = false;
  auto routine = [&]() -> Routine {
    co_await Wait{0.1f};
    routineResumed = true;
  };
  Step();
  RoutineHandle handle = owner.StartCoroutine(routine());
  TweenPtr move = MoveTo(stone.transform(), {5, 0, 0}, 0.1f);
  move->OnComplete([&] { tweenCompleted = true; });

  engine.LoadScene(1);
  Step(20);
  EXPECT_FALSE(routineResumed);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(tweenCompleted);
  EXPECT_FALSE(move->IsActive());
  EXPECT_EQ(engine.routines().RunningCount(), 0);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(SceneTest, FailuresInCallbacksAreReportedAndTheOthersStillRun) {
  int updates = 0;
  AddScript("broken").onUpdate = [] { throw std::out_of_range("index 5"); };
  AddScript("fine").onUpdate = [&] { ++updates; };
  Step(2);
  EXPECT_EQ(updates, 2);
  ASSERT_EQ(errors.reports.size(), 2u);
  EXPECT_NE(errors.reports[0].find("index 5"), std::string::npos);
}

}  // namespace
}  // namespace platform::testing
