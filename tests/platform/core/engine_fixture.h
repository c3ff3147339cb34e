#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/tween.h"

namespace platform::testing {

constexpr double kFrame = 1.0 / 60.0;

// A component whose callbacks are set by the test.
class Script : public Component {
 public:
  std::function<void()> onAwake, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDestroy;

  void Awake() override { Call(onAwake); }
  void Start() override { Call(onStart); }
  void Update() override { Call(onUpdate); }
  void FixedUpdate() override { Call(onFixedUpdate); }
  void LateUpdate() override { Call(onLateUpdate); }
  void OnDestroy() override { Call(onDestroy); }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
};

// `tween` with `completion` set, for a tween made and handed on in one go.
inline TweenPtr Completing(TweenPtr tween, std::function<void()> completion) {
  tween->OnComplete(std::move(completion));
  return tween;
}

// An engine with an empty scene 0 loaded, failures recorded instead of
// printed; scene 1 is registered for load tests and built by `buildScene1`.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.RegisterScene(0, [](Scene&) {});
    engine.RegisterScene(1, [this](Scene& scene) {
      if (buildScene1) buildScene1(scene);
    });
    engine.LoadScene(0);
  }

  Scene& scene() { return *engine.activeScene(); }
  GameObject& Create(const std::string& name, GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  Script& AddScript(const std::string& name) { return Create(name).AddComponent<Script>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }

  // Declared before the engine: components may still write here when the
  // engine unloads the scene at the end of a test.
  std::vector<std::string> log;
  RecordingErrorSink errors;
  ScopedErrorSink installed{errors};
  std::function<void(Scene&)> buildScene1;
  Engine engine{7};
};

}  // namespace platform::testing
