/*
 * Builds the game-flow panels in code and wires them to their controls. AddGamePanels finds or
 * makes the canvas, creates PanelControl and ButtonControl on one object, and then lets a helper
 * for each larger panel create its elements and store plain pointers to them in the controls'
 * fields. The controls therefore have to exist before the helpers run. The win panel also
 * completes the human's hand, filling just the fields that are still null.
 */
#include "ui/game_panels.h"

#include <string>

#include "human/drag_and_drop.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/admob_manager.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;

// Reuses the scene's canvas when there is one, so the panels join the table's own; otherwise it
// makes a bare one.
GameObject& CanvasOf(Scene& scene) {
  if (GameObject* canvas = scene.Find("Canvas")) return *canvas;
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  canvas.AddComponent<platform::RectTransform>();
  return canvas;
}

// Gives each element a RectTransform, which AddTakeBack relies on when it uses the component
// without a null check.
GameObject& Element(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& element = scene.CreateObject(name, &parent);
  element.AddComponent<platform::RectTransform>();
  return element;
}

// Panels wait hidden at scale 0 until they are opened.
GameObject& HiddenPanel(Scene& scene, const std::string& name, GameObject& canvas) {
  GameObject& panel = Element(scene, name, canvas);
  panel.transform().SetLocalScale({});
  return panel;
}

platform::Text& Label(Scene& scene, const std::string& name, GameObject& parent) {
  return Element(scene, name, parent).AddComponent<platform::Text>();
}

// Three mode toggles and three further toggles for each mode, all indexed from 1: mode 2 with k 3
// is named "gameModeTG2Toggle3" and stored in gameModeTG[2][3].
void AddBetPanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& bet = HiddenPanel(scene, "betPnl", canvas);
  panels.betPnl = &bet;
  for (int mode = 1; mode <= 3; ++mode) {
    const std::string m = std::to_string(mode);
    panels.gameModeTGToggle[mode] = &Element(scene, "gameModeTGToggle" + m, bet).AddComponent<platform::Toggle>();
    for (int k = 1; k <= 3; ++k) {
      panels.gameModeTG[mode][k] =
          &Element(scene, "gameModeTG" + m + "Toggle" + std::to_string(k), bet).AddComponent<platform::Toggle>();
    }
  }
}

void AddWinPanel(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& canvas) {
  GameObject& win = HiddenPanel(scene, "winPnl", canvas);
  panels.winPnl = &win;
  panels.winPnlGoldCountTxt = &Label(scene, "winPnlGoldCountTxt", win);
  GameObject& doubleButton = Element(scene, "winPnlDoubleBtn", win);
  buttons.winPnlDoubleBtn = &doubleButton;
  panels.winPnlDoubleBtnTxt = &Label(scene, "winPnlDoubleBtnTxt", doubleButton);
  buttons.takenTxtBg = &Element(scene, "takenTxtBg", win);
  // The same start that OpenWinPnl restores for each win: the double button showing, this one
  // hidden.
  buttons.takenTxtBg->SetActive(false);
  panels.audioConfetti = &win.AddComponent<platform::AudioSource>();
  panels.audioConfetti->clip = "confetti";
  for (int i = 1; i <= 7; ++i) {
    panels.confettiPs[i] =
        &Element(scene, "confettiPs" + std::to_string(i), win).AddComponent<platform::ParticleSystem>();
  }
  // A hand found in this scene wins over the static instance, which serves only when the scene
  // holds none. Should there be several, the last one found is used.
  DragAndDrop* human = DragAndDrop::dragAndDrop;
  for (const auto& object : scene.objects()) {
    if (auto* found = object->GetComponent<DragAndDrop>()) human = found;
  }
  // Without a hand there is nobody to give the headings and fireworks to, so the panel is left
  // without them.
  if (human == nullptr) return;
  // Keeps a heading the hand already has. A new one hangs under the win panel and so is hidden and
  // scaled with it.
  auto heading = [&](platform::GameObject*& field, const char* name) {
    if (field == nullptr) field = &Element(scene, name, win);
  };
  heading(human->putBrokenBg, "putBrokenBg");
  heading(human->putBrokenBg1, "putBrokenBg1");
  heading(human->winTheGameBg, "winTheGameBg");
  heading(human->winTheGameBg1, "winTheGameBg1");
  auto fireworks = [&](platform::ParticleSystem*& field, const char* name) {
    // Created without a parent, unlike the headings, so the win panel's scale of 0 does not hide
    // the fireworks.
    if (field == nullptr) field = &scene.CreateObject(name).AddComponent<platform::ParticleSystem>();
  };
  fireworks(human->firePs1, "firePs1");
  fireworks(human->firePs2, "firePs2");
}

void AddOfferPanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& offer = HiddenPanel(scene, "adsPnl1", canvas);
  panels.adsPnl1 = &offer;
  panels.adsPnlTxt1 = &Label(scene, "adsPnlTxt1", offer);
  panels.adsPnlTxt2 = &Label(scene, "adsPnlTxt2", offer);
  panels.rewardedBtn1Txt = &Label(scene, "rewardedBtn1Txt", offer);
  panels.rewardedBtn2Txt = &Label(scene, "rewardedBtn2Txt", offer);
}

// The button starts inactive and holds a separate moving part, placed at -100 on the vertical axis
// inside it.
void AddTakeBack(Scene& scene, ButtonControl& buttons, GameObject& canvas) {
  GameObject& button = Element(scene, "takeBackBtn", canvas);
  button.SetActive(false);
  buttons.takeBackBtn = &button;
  GameObject& moving = Element(scene, "takeBackBtnAnim", button);
  moving.GetComponent<platform::RectTransform>()->anchoredPosition = {0.0f, -100.0f};
  buttons.takeBackBtnAnim = &moving;
}

}  // namespace

void AddGamePanels(Scene& scene) {
  GameObject& canvas = CanvasOf(scene);
  GameObject& object = scene.CreateObject("PanelControl");
  PanelControl& panels = object.AddComponent<PanelControl>();
  ButtonControl& buttons = object.AddComponent<ButtonControl>();
  // PlayOneShot is given the source's own clip, so the clip has to be named here for a click to
  // sound.
  buttons.buttonAS = &object.AddComponent<platform::AudioSource>();
  buttons.buttonAS->clip = "click";
  // Both lists are filled in step, since the avatar buttons use one index for the two: entry 3 is
  // "3_avatar" in each.
  for (int i = 0; i < kAvatarCount; ++i) {
    buttons.spLst.Add({std::to_string(i) + "_avatar"});
    buttons.animLst.Add(std::to_string(i) + "_avatar");
  }
  AddBetPanel(scene, panels, canvas);
  // These three get no content here, only a hidden panel that PanelControl can scale open.
  panels.finishPnl = &HiddenPanel(scene, "finishPnl", canvas);
  panels.continueOrNewGamePnl = &HiddenPanel(scene, "continueOrNewGamePnl", canvas);
  panels.loadingPnl = &HiddenPanel(scene, "loadingPnl", canvas);
  AddWinPanel(scene, panels, buttons, canvas);
  AddOfferPanel(scene, panels, canvas);
  AddTakeBack(scene, buttons, canvas);
  scene.CreateObject("AdmobManager").AddComponent<AdmobManager>();
}

}  // namespace okey
