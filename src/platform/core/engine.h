#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/tween.h"

namespace platform {

using SceneBuilder = std::function<void(Scene&)>;

// The running engine: clock, scenes, routines, tweens, random and input.
// The newest engine is the current one; the game reaches it through the
// static facades (Time, Random, Input, Screen, SceneManager).
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Inline: the game asks for the current engine thousands of times a frame.
  static Engine& Current() {
    if (current_ == nullptr) NoEngine();
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  TweenManager& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  const RoutineScheduler& routines() const { return routines_; }
  Generator& random() { return random_; }
  Input& input() { return input_; }
  std::uint64_t seed() const { return seed_; }
  std::uint64_t NextFreshSeed();

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // A change of size wakes the hooks resting until the screen changes.
  void SetScreenSize(int width, int height);
  // The screen turned: the hooks resting until the screen changes come
  // back, in the current engine at once and in any other at its next frame.
  static void ScreenTurned();

  void RegisterScene(int index, SceneBuilder builder);
  // Inside a frame (or while a scene starts) the load happens when the
  // frame ends; otherwise at once.
  void LoadScene(int index);
  Scene* activeScene() { return scene_.get(); }
  // Nothing changed anywhere since the last frame's look, which started
  // the components waiting: none waits for its start now.
  bool NothingChangedSinceFrame() const { return Scene::ChangeCount() == sceneChangesSeen_; }
  // Objects that outlive every scene change, as the error reporter must:
  // started at the next frame, never updated, ended with the engine. Their
  // components run no routines, which every scene change stops.
  Scene& lastingScene();

  // One frame of `unscaledSeconds`: input snapshot, pending starts, fixed
  // steps, Update, routines, tweens, LateUpdate, then a pending scene load.
  void Frame(double unscaledSeconds);
  // The application goes to the background or comes back, or ends: every
  // scene's components hear of it.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

 private:
  void SwitchScene(int index);
  void WakeScreenFollowers();
  void WakeTouchWaiters();
  // The frame's look after the screen changed or components came or went
  // anywhere: wakes the hooks resting until the screen changes, starts the
  // components added and wakes the hooks resting until a touch. Out of
  // line, as few frames need it and the rest then keep their registers.
  void LookAtChanges();
  [[noreturn]] static void NoEngine();

  static inline Engine* current_ = nullptr;
  // Screen changes of every engine, and those this one has woken for.
  static inline std::uint64_t screenChanges_ = 0;
  std::uint64_t screenChangesSeen_ = screenChanges_;
  // Scene::AddedCount() when this engine's frame last started components.
  std::uint64_t startedUpTo_ = 0;
  // Scene::UnloadedCount() when this engine's frame last looked.
  std::uint64_t unloadsSeen_ = Scene::UnloadedCount();
  // Scene::ChangeCount() when this engine's frame last looked at the two
  // above; none before its first frame.
  std::uint64_t sceneChangesSeen_ = std::numeric_limits<std::uint64_t>::max();
  Engine* previous_;
  std::uint64_t seed_;
  std::uint64_t freshCount_ = 0;
  Clock clock_;
  TweenManager tweens_;
  RoutineScheduler routines_;
  Generator random_;
  Input input_;
  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
  std::map<int, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> lasting_;
  std::optional<int> pendingScene_;
  bool inFrame_ = false;
};

struct SceneManager {
  static void LoadScene(int index);
  static int activeSceneIndex();
};

}  // namespace platform
