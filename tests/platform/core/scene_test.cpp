/*
 * Runs small scenes frame by frame and checks what the engine does with them: the order of
 * lifecycle calls, which components a pass reaches, what an unload ends, how Find answers by name
 * and when a requested load takes place. Components append lines to one log, or bump counters, as
 * their hooks are called, and a test compares the result with the exact sequence it expects.
 * Objects are built first and Step then runs the frames. The first frame also wakes and starts
 * what was added, so many tests step once and clear the log before the part they measure.
 */
#include "platform/core/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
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
  // The log is kept by reference and written to as late as OnDestroy, so it must outlive the scene
  // that holds the component.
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
  // One pointer for the whole program, so it outlasts a scene; only the OnDestroy of an unload
  // sets it back to null.
  static inline Manager* manager = nullptr;
  void Awake() override { manager = this; }
  void OnDestroy() override { manager = nullptr; }
};

// Creation order is that of the AddComponent calls across the scene, not object by object: c sits
// on the first object, yet comes after b, which was added before it.
TEST_F(SceneTest, AwakeOfEveryComponentComesBeforeAnyStartInCreationOrder) {
  GameObject& first = Create("first");
  first.AddComponent<Logger>(log, "a");
  Create("second").AddComponent<Logger>(log, "b");
  first.AddComponent<Logger>(log, "c");

  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "b.Awake", "c.Awake", "a.Start", "b.Start", "c.Start",
                                           "a.Update", "b.Update", "c.Update"}));
}

// The early component is added first, so its Start also runs first. It still sees the manager,
// because the Awake that sets the pointer has by then run for both.
TEST_F(SceneTest, AStartFindsASingletonRegisteredLaterInTheScene) {
  Manager* seen = nullptr;
  Script& early = AddScript("early");
  early.onStart = [&] { seen = Manager::manager; };
  Manager& manager = Create("manager").AddComponent<Manager>();

  Step();
  EXPECT_EQ(seen, &manager);
  // Unloading calls the manager's OnDestroy, which clears the static pointer, so nothing dangling
  // is left for a later test.
  engine.LoadScene(1);
  EXPECT_EQ(Manager::manager, nullptr);
}

TEST_F(SceneTest, AComponentAddedDuringPlayStartsNextFrameBeforeItsFirstUpdate) {
  GameObject& host = Create("host");
  Script& spawner = host.AddComponent<Script>();
  spawner.onUpdate = [&] {
    if (Time::frameCount() == 2) host.AddComponent<Logger>(log, "late");
  };

  // The Logger is added in the Update pass of frame 2. The empty log shows that adding it runs no
  // hook, not even Awake, within that frame.
  Step(2);
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

// However a component comes to be added, in whichever scene, the next
// frame starts it: one added by an Awake or a Start as well, one frame on.
TEST_F(SceneTest, EveryAddedComponentStartsAtTheNextFrameWhereverItWasAdded) {
  GameObject& host = Create("host");
  Script& starter = host.AddComponent<Script>();
  // Added while the first frame is still starting components, the Logger misses that frame
  // altogether: its Awake, Start and first Update all come in the second.
  starter.onStart = [&] { host.AddComponent<Logger>(log, "fromStart"); };
  Step();
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"fromStart.Awake", "fromStart.Start", "fromStart.Update"}));

  Script& lasting = engine.lastingScene().CreateObject("lasting").AddComponent<Script>();
  // The hook is set after AddComponent and still takes effect, because Awake waits for the next
  // frame instead of running at the add.
  lasting.onAwake = [&] { engine.lastingScene().CreateObject("later").AddComponent<Logger>(log, "later"); };
  lasting.onStart = [&] { log.push_back("lasting.Start"); };
  log.clear();
  Step();
  // The lasting component wakes and starts in this frame. The one its Awake adds has logged
  // nothing yet, as it waits one frame more.
  EXPECT_EQ(log, (std::vector<std::string>{"lasting.Start", "fromStart.Update"}));
  log.clear();
  Step();
  // The lasting scene's components start but are never updated.
  EXPECT_EQ(log, (std::vector<std::string>{"later.Awake", "later.Start", "fromStart.Update"}));
  log.clear();
  // Three more frames give three Updates and nothing else, so no component is woken or started a
  // second time.
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>(3, "fromStart.Update")));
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

  // The child's own active flag is left alone; it goes quiet only because its parent is inactive.
  panel.SetActive(false);
  Step(3);
  EXPECT_EQ(panelUpdates, 0);
  EXPECT_EQ(childUpdates, 0);
  EXPECT_EQ(disabledUpdates, 0);
  // Its object is active, so here the component's own enabled flag alone makes this false.
  EXPECT_FALSE(disabled.isActiveAndEnabled());

  panel.SetActive(true);
  Step();
  EXPECT_EQ(panelUpdates, 1);
  EXPECT_EQ(childUpdates, 1);
}

// Logs only its LateUpdate: a component with one hook among others with all.
class LateLogger : public Component {
 public:
  LateLogger(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void LateUpdate() override { log_.push_back(name_ + ".LateUpdate"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// Inherits its Update from Logger without declaring one of its own.
class QuietLogger : public Logger {
 public:
  using Logger::Logger;
};

// The components are added alternately to different objects, with host holding both the first and
// the last, so an order grouped by object would not match.
TEST_F(SceneTest, EachPassCallsItsComponentsInTheOrderTheyWereAdded) {
  GameObject& host = Create("host");
  Script& fixed = host.AddComponent<Script>();
  fixed.onFixedUpdate = [&] { log.push_back("fixed.FixedUpdate"); };
  fixed.onUpdate = [&] { log.push_back("fixed.Update"); };
  Create("late").AddComponent<LateLogger>(log, "late");
  Create("inherited").AddComponent<QuietLogger>(log, "inherited");
  Script& last = host.AddComponent<Script>();
  last.onFixedUpdate = [&] { log.push_back("last.FixedUpdate"); };
  last.onLateUpdate = [&] { log.push_back("last.LateUpdate"); };
  // Uses up the Awake and Start calls, so that the log of the measured frame holds passes only.
  Step();
  log.clear();

  // A long frame owes two fixed steps: the whole fixed pass runs twice
  // before the Update pass.
  engine.Frame(0.03);
  // Within each pass the order of adding holds, and a component without that hook leaves no line:
  // last sets no onUpdate, so the Update pass logs only fixed and inherited.
  EXPECT_EQ(log, (std::vector<std::string>{"fixed.FixedUpdate", "last.FixedUpdate", "fixed.FixedUpdate",
                                           "last.FixedUpdate", "fixed.Update", "inherited.Update", "late.LateUpdate",
                                           "last.LateUpdate"}));
}

// The pass order is first, before, switched, child. The hooks that do the switching are set after
// the first Step, so that frame changes nothing.
TEST_F(SceneTest, AComponentSwitchedDuringAPassCountsFromThatMomentOn) {
  GameObject& panel = Create("panel");
  GameObject& child = Create("child", &panel);
  Script& first = AddScript("first");
  Script& before = AddScript("before");
  Script& switched = AddScript("switched");
  child.AddComponent<Logger>(log, "child");
  Step();
  // A component switched off by one that comes after it in the pass still
  // had its turn; one switched on again by an earlier one has it too.
  before.onUpdate = [&] {
    log.push_back("before.Update");
    switched.enabled = !switched.enabled;
  };
  switched.onUpdate = [&] {
    log.push_back("switched.Update");
    first.enabled = false;
  };
  first.onUpdate = [&] {
    log.push_back("first.Update");
    // The child comes last in the pass, so it is skipped or called in this same frame according to
    // what the panel was just switched to.
    panel.SetActive(!panel.activeSelf());
  };
  log.clear();

  Step();
  // first turns the panel off, which silences child, and before disables switched. Both are
  // skipped though they were on when the pass began.
  EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "before.Update"}));
  log.clear();
  first.enabled = true;
  Step();
  // Now each toggle goes the other way: the panel and switched come back on before their turns.
  // switched then disables first, which has already had its call in this pass.
  EXPECT_EQ(log, (std::vector<std::string>{"first.Update", "before.Update", "switched.Update", "child.Update"}));
  EXPECT_FALSE(first.isActiveAndEnabled());
}

TEST_F(SceneTest, ComponentsStartedByAStartStillTakeTheirTurnInTheOrderTheyWereAdded) {
  GameObject& host = Create("host");
  Script& starter = host.AddComponent<Script>();
  starter.onUpdate = [&] { log.push_back("starter.Update"); };
  starter.onStart = [&] {
    host.AddComponent<Logger>(log, "added");
    // Started at once, before the component added ahead of it has started.
    scene().StartPending();
  };
  Create("earlier").AddComponent<Logger>(log, "earlier");

  Step();
  // Start order and Update order part here. The nested StartPending wakes and starts added ahead
  // of earlier's Start, yet in the Update pass earlier goes first, because it was added first.
  EXPECT_EQ(log, (std::vector<std::string>{"earlier.Awake", "added.Awake", "added.Start", "earlier.Start",
                                           "starter.Update", "earlier.Update", "added.Update"}));
}

TEST_F(SceneTest, AComponentAddedDuringAPassWaitsForTheNextFrameAndThenComesLast) {
  GameObject& host = Create("host");
  Script& spawner = host.AddComponent<Script>();
  Create("after").AddComponent<Logger>(log, "after");
  spawner.onUpdate = [&] {
    if (Time::frameCount() == 2) {
      host.AddComponent<Logger>(log, "spawned");
      scene().CreateObject("fresh").AddComponent<LateLogger>(log, "fresh");
    }
  };
  Step(2);
  // Two frames leave four lines: after's Awake, Start and two Updates. Dropping three leaves what
  // frame 2 logged, which shows that neither new component ran in it.
  log.erase(log.begin(), log.begin() + 3);
  EXPECT_EQ(log, (std::vector<std::string>{"after.Update"}));
  log.clear();

  Step();
  // fresh is woken and started in this frame too, but its class logs only LateUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"spawned.Awake", "spawned.Start", "after.Update", "spawned.Update",
                                           "fresh.LateUpdate"}));
}

TEST_F(SceneTest, UnloadCallsOnDestroyOfEveryComponentOnce) {
  Create("a").AddComponent<Logger>(log, "a");
  Create("b").AddComponent<Logger>(log, "b");
  Step();
  log.clear();

  // Called outside a frame, the load takes effect at once, so the checks need no Step in between.
  engine.LoadScene(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(engine.activeScene()->index(), 1);
}

// Logs its end too, and asks for more alignment than the usual.
class alignas(64) Wide : public Component {
 public:
  Wide(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Marks the end of the object itself, apart from OnDestroy. The log must therefore still exist
  // when the scene destroys its components.
  ~Wide() override { log_.push_back(name_ + ".end"); }
  void OnDestroy() override { log_.push_back(name_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  // Makes a Wide larger than its alignment; its size is rounded up to a multiple of 64.
  std::array<char, 100> payload_{};
};

TEST_F(SceneTest, ASceneEndsEachOfItsComponentsOnceAfterEveryOnDestroy) {
  for (const char* name : {"a", "b", "c"}) {
    GameObject& object = Create(name);
    object.AddComponent<Logger>(log, std::string(name) + "-plain");
    const Wide& wide = object.AddComponent<Wide>(log, name);
    // The scene's storage has to honour the alignment of the component's type, not just the
    // default one.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&wide) % alignof(Wide), 0u) << name;
  }
  Step();
  log.clear();

  engine.LoadScene(1);
  // Three objects give six OnDestroy lines, and the three Wides one end line each; a Logger writes
  // nothing when it is destroyed.
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
            (std::vector<std::string>{"a-plain.OnDestroy", "a.OnDestroy", "b-plain.OnDestroy", "b.OnDestroy",
                                      "c-plain.OnDestroy", "c.OnDestroy"}));
  std::vector<std::string> ends(log.begin() + 6, log.end());
  // Sorted because this test asks only that each Wide ends once and after every OnDestroy, not in
  // which order they end.
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<std::string>{"a.end", "b.end", "c.end"}));
}

// However many components an object takes, it keeps each in the order
// added: looked up by type, told their scene is going and ended once each.
TEST_F(SceneTest, AnObjectKeepsEveryComponentInOrderHoweverManyItTakes) {
  for (int count : {1, 2, 3, 5, 9}) {
    // The previous round ended in scene 1, so each round starts again from a newly loaded scene 0.
    engine.LoadScene(0);
    GameObject& object = Create("host");
    std::vector<const Wide*> wides;
    for (int i = 0; i < count; ++i) wides.push_back(&object.AddComponent<Wide>(log, std::to_string(i)));
    const Logger& last = object.AddComponent<Logger>(log, "last");
    // With several components of one type the first added is the answer. Asking for the base class
    // Component matches them all and gives the first as well.
    EXPECT_EQ(object.GetComponent<Wide>(), wides[0]) << count;
    EXPECT_EQ(object.GetComponent<Logger>(), &last) << count;
    EXPECT_EQ(object.GetComponent<Component>(), wides[0]) << count;
    Step();
    log.clear();

    engine.LoadScene(1);
    std::vector<std::string> expected;
    for (int i = 0; i < count; ++i) expected.push_back(std::to_string(i) + ".OnDestroy");
    expected.push_back("last.OnDestroy");
    // The ends follow all the OnDestroy calls, in the order added. For a count of 2 the log is
    // 0.OnDestroy, 1.OnDestroy, last.OnDestroy, 0.end, 1.end.
    for (int i = 0; i < count; ++i) expected.push_back(std::to_string(i) + ".end");
    EXPECT_EQ(log, expected) << count;
    log.clear();
  }
}

// Find answers the first object of a name from an index that must see
// every way a name can change: each case looks up twice before the change
// (the second from the index) and twice after it.
TEST_F(SceneTest, FindSeesEveryChangeOfANameAndKeepsTheFirstOfEachName) {
  struct Case {
    const char* change;
    std::function<void(std::vector<GameObject*>&)> make;
    const char* lookedUp;
    int expected;  // index into the objects, -1 for none
  };
  // The objects are twin, other, twin, single at indexes 0 to 3. Renaming object 0 away thus
  // leaves object 2 as the first twin, while giving object 1 the name single puts it ahead of
  // object 3. The changes go through literals, strings, string views, another object's name or
  // tag, and clear, since each is a separate way to alter a name.
  const std::vector<Case> cases = {
      {"renamed away: the next of that name", [](auto& o) { o[0]->name = "elsewhere"; }, "twin", 2},
      {"the last of a name renamed away", [](auto& o) { o[3]->name = std::string("gone"); }, "single", -1},
      {"renamed to a later object's name", [](auto& o) { o[1]->name = std::string_view("single"); }, "single", 1},
      {"renamed to a new name", [](auto& o) { o[3]->name = "fresh"; }, "fresh", 3},
      {"given another object's name", [](auto& o) { o[1]->name = o[3]->name; }, "single", 1},
      {"given another label", [](auto& o) { o[1]->name = o[3]->tag; }, "Untagged", 1},
      {"cleared", [](auto& o) { o[1]->name.clear(); }, "", 1},
      {"renamed and back", [](auto& o) { o[0]->name = "x"; o[0]->name = "twin"; }, "twin", 0},
  };
  for (const Case& c : cases) {
    engine.LoadScene(0);
    std::vector<GameObject*> objects;
    for (const char* name : {"twin", "other", "twin", "single"}) objects.push_back(&Create(name));
    EXPECT_EQ(scene().Find("twin"), objects[0]);
    EXPECT_EQ(scene().Find("single"), objects[3]);
    c.make(objects);
    // The second look-up must repeat the first one's answer, whatever the first did to the index.
    for (int look = 0; look < 2; ++look) {
      // The sign is tested before the cast, since -1 turned into a size_t would index far outside
      // the vector.
      EXPECT_EQ(scene().Find(c.lookedUp), c.expected < 0 ? nullptr : objects[static_cast<std::size_t>(c.expected)])
          << c.change << ", look-up " << look;
    }
  }
}

TEST_F(SceneTest, FindSeesObjectsMadeAfterTheLastLookUp) {
  GameObject& first = Create("first");
  EXPECT_EQ(scene().Find("first"), &first);
  EXPECT_EQ(scene().Find("later"), nullptr);
  std::vector<GameObject*> later;
  // Enough to make the index grow more than once.
  for (int i = 0; i < 200; ++i) later.push_back(&Create("later" + std::to_string(i)));
  // A later object of the same name must not displace the earlier one, even after the index has
  // grown.
  GameObject& again = Create("first");
  EXPECT_EQ(scene().Find("first"), &first);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(scene().Find("later" + std::to_string(i)), later[static_cast<std::size_t>(i)]);
  first.name = "renamed";
  // Once the first holder is renamed, the name passes to the object made 200 objects later.
  EXPECT_EQ(scene().Find("first"), &again);
  EXPECT_EQ(scene().Find("first"), &again);
  EXPECT_EQ(scene().Find("renamed"), &first);
}

// Names that differ only in bytes a quick hash might skip, or that are
// one byte apart in length, must each still find their own object, with
// every other name present in the index at once.
TEST_F(SceneTest, FindTellsApartNamesThatDifferInAnyByte) {
  const std::string base(40, 'a');
  std::vector<std::string> names = {"", "a", "aa", "aaa", "ab", "ba"};
  // Each size adds the plain run of a's and one variant for every position, with a b there: size 7
  // gives 1 + 7 names. No name occurs twice in the list, so names[i] must find objects[i].
  for (std::size_t size : {7u, 8u, 9u, 15u, 16u, 17u, 26u, 40u}) {
    names.push_back(base.substr(0, size));
    for (std::size_t at = 0; at < size; ++at) {
      std::string changed = base.substr(0, size);
      changed[at] = 'b';
      names.push_back(changed);
    }
  }
  std::vector<GameObject*> objects;
  for (const std::string& name : names) objects.push_back(&Create(name));
  // A second object of each name is never the one found.
  for (const std::string& name : names) Create(name);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(scene().Find(names[i]), objects[i]) << '"' << names[i] << '"';
  // The 25 bytes asked for begin one of the 26-byte names, the one with its b at index 24, but no
  // name has that length, so a match on the prefix alone would show up here.
  EXPECT_EQ(scene().Find(base.substr(0, 24) + "b"), nullptr);
}

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensWhenTheFrameEnds) {
  // Set before the load is asked for, as it runs when scene 1 is built.
  buildScene1 = [&](Scene& next) {
    log.push_back("build 1");
    next.CreateObject("fresh").AddComponent<Logger>(log, "fresh");
  };
  Script& loader = AddScript("loader");
  loader.onUpdate = [&] {
    if (Time::frameCount() == 1) SceneManager::LoadScene(1);
  };
  // Logs the active index to show that the rest of the frame still belongs to scene 0 after the
  // load was requested in Update.
  loader.onLateUpdate = [&] { log.push_back("old.LateUpdate " + std::to_string(SceneManager::activeSceneIndex())); };
  loader.onDestroy = [&] { log.push_back("old.OnDestroy"); };

  Step();
  // The old scene is destroyed before the new one is built. fresh has no line yet: it was created
  // at the frame's end and wakes in the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"old.LateUpdate 0", "old.OnDestroy", "build 1"}));
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
  Step();
  EXPECT_EQ(log.back(), "fresh.Update");
  // An index with no scene throws from the call itself.
  EXPECT_THROW(engine.LoadScene(9), std::out_of_range);
}

// A scene started by hand (outside a frame) whose Start asks for another
// scene must not be torn down under its own start loop.
TEST_F(SceneTest, ALoadRequestedWhileAStartRunsOutsideAFrameWaitsForTheFrameEnd) {
  buildScene1 = [&](Scene&) { log.push_back("build 1"); };
  AddScript("gate").onStart = [&] { SceneManager::LoadScene(1); };
  Script& after = AddScript("after");
  after.onStart = [&] { log.push_back("after.Start"); };

  // Starts the components without running a frame, so no frame end follows in which the requested
  // load could happen.
  scene().StartPending();
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  // after comes behind gate in the start loop and still gets its Start, so the request did not cut
  // the loop short.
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
  // The coroutine reaches its captures through this lambda object, so the lambda needs a name and
  // must live as long as the coroutine may run; a temporary would be gone by the first resume.
  auto routine = [&]() -> Routine {
    co_await Wait{0.1f};
    routineResumed = true;
  };
  Step();
  RoutineHandle handle = owner.StartCoroutine(routine());
  TweenPtr move = MoveTo(stone.transform(), {5, 0, 0}, 0.1f);
  move->OnComplete([&] { tweenCompleted = true; });

  // Unloads before any frame has advanced the routine or the tween, so both are still waiting.
  engine.LoadScene(1);
  // Frames go on after the unload to give a routine or tween that survived it the chance to resume
  // or complete.
  Step(20);
  EXPECT_FALSE(routineResumed);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(tweenCompleted);
  // The test's own pointer keeps the tween reachable after its scene is gone, so its state can
  // still be asked for.
  EXPECT_FALSE(move->IsActive());
  EXPECT_EQ(engine.routines().RunningCount(), 0);
  EXPECT_EQ(engine.tweens().ActiveCount(), 0);
}

TEST_F(SceneTest, FailuresInCallbacksAreReportedAndTheOthersStillRun) {
  int updates = 0;
  // Added first, so its exception is thrown before fine has its turn in each pass.
  AddScript("broken").onUpdate = [] { throw std::out_of_range("index 5"); };
  AddScript("fine").onUpdate = [&] { ++updates; };
  Step(2);
  EXPECT_EQ(updates, 2);
  // One report for each of the two frames: a component that throws is not switched off, but called
  // again in the next frame.
  ASSERT_EQ(errors.reports.size(), 2u);
  EXPECT_NE(errors.reports[0].find("index 5"), std::string::npos);
}

}  // namespace
}  // namespace platform::testing
