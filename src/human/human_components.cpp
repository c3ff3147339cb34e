/*
 * Wires the human's input component into a table scene: one new object carries it with its click
 * handler and sounds, and its references are filled by looking scene objects up by name or by
 * creating them. The looked-up objects must therefore be in the scene before this runs.
 */
#include "human/human_components.h"

#include <string>

#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/audio.h"
#include "platform/core/scene.h"

namespace okey {
namespace {

constexpr platform::Vector3 kPointerScale{1.5f, 1.5f, 1.0f};

// The pointer starts inactive, so it stays hidden until something activates it.
platform::GameObject& Pointer(platform::Scene& scene, const std::string& name, const platform::Vector3& rest) {
  platform::GameObject& pointer = scene.CreateObject(name);
  pointer.transform().SetPosition(rest);
  pointer.transform().SetLocalScale(kPointerScale);
  pointer.SetActive(false);
  return pointer;
}

platform::AudioSource& Sound(platform::GameObject& object, const char* clip) {
  platform::AudioSource& source = object.AddComponent<platform::AudioSource>();
  source.clip = clip;
  return source;
}

}  // namespace

void AddHumanComponents(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("DragAndDrop");
  DragAndDrop& hand = object.AddComponent<DragAndDrop>();
  object.AddComponent<ButtonClick3D>();
  hand.stonesOn = scene.Find("stonesOn");
  hand.discardedP4On = scene.Find("discardedP4On");
  hand.indicatorGo = scene.Find("WpindicatorStone");
  hand.wpDiscardedP1 = scene.Find("wpDiscardedP1");
  hand.wpDiscardedP2 = scene.Find("wpDiscardedP2");
  hand.wpDiscardedP4 = scene.Find("wpDiscardedP4");
  hand.wpStons = scene.Find("wpStones");
  // The rest places are read from the component's own fields, so it has to be added before the
  // pointers are made.
  hand.arrowLeft = &Pointer(scene, "arrowLeft", {hand.wpRowLeftX, hand.wpRowLeftY, hand.wpRowLeftZ});
  hand.arrowRight = &Pointer(scene, "arrowRight", {hand.wpRowRightX, hand.wpRowRightY, hand.wpRowRightZ});
  // Each call adds another source to the same object, so every sound keeps its own clip, volume
  // and record of requests.
  hand.liftAS = &Sound(object, "stone lift");
  hand.leavAS = &Sound(object, "stone put");
  hand.buttonAS = &Sound(object, "click");
  hand.applause1As = &Sound(object, "applause");
}

}  // namespace okey
