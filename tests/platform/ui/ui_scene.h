#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/headless/headless_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform::testing {

// A headless engine at the reference resolution with an empty scene holding
// one canvas, so a canvas pixel is a screen pixel and the screen's centre
// (960, 540) is the canvas's centre.
class UiSceneTest : public ::testing::Test {
 protected:
  UiSceneTest() {
    engine.RegisterScene(0, [](Scene&) {});
    engine.LoadScene(0);
    canvasObject = &scene().CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }

  Scene& scene() { return *engine.activeScene(); }

  // An element of `size` whose centre is `centre` away from its parent's
  // centre.
  GameObject& Element(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject& object = scene().CreateObject(name, parent ? parent : canvasObject);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return object;
  }

  Engine engine;
  HeadlessRunner runner{engine};
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace platform::testing
