/*
 * Builds the start-up gate's screen: a loading panel that shows at once, and a sorry panel and an
 * update panel that wait hidden. The builder creates the gate component, fills its fields with the
 * panels, labels and buttons, and wires each button back to one of the gate's methods. The consent
 * step and the analytics manager are added after that. The error reporter goes into the engine's
 * lasting scene instead, so it is made once and not with every build.
 */
#include "scenes/loading_scene.h"

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/scene_parts.h"
#include "services/firebasa_analytics_manager.h"
#include "services/firebase_device_control.h"
#include "services/firebase_save_error.h"
#include "services/gate_texts.h"
#include "services/ump_manager.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;

// Fully opaque, so a full-screen panel hides whatever is drawn behind it.
constexpr platform::Color kBackground{0.08f, 0.2f, 0.14f, 1.0f};
constexpr platform::Color kButtonFace{0.16f, 0.55f, 0.27f, 1.0f};
constexpr platform::Color kSpinner{0.95f, 0.8f, 0.3f, 1.0f};
// Position and size are zero on purpose: FullScreen gets the extent from the anchors.
constexpr UiBox kWholeScreen{{}, {}, {0.5f, 0.5f}};
constexpr platform::Vector2 kButtonSize{460.0f, 96.0f};
constexpr UiBox kMessage{{0.0f, 110.0f}, {1400.0f, 260.0f}};
// Shared by the sorry and the update panel, which have one button each in the same place.
constexpr UiBox kPanelButton{{0.0f, -160.0f}, kButtonSize};

// Relies on UiElement giving the object a RectTransform, as the pointer is used without a check.
GameObject& FullScreen(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& panel = UiElement(scene, name, parent, kWholeScreen);
  auto& rect = *panel.GetComponent<platform::RectTransform>();
  // Anchors at opposite corners of the parent with a size of zero make the panel exactly as large
  // as the parent, at any resolution.
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  panel.AddComponent<platform::Image>().color = kBackground;
  return panel;
}

// Returns the button and hands its label back through the caption reference, so one call fills two
// of the gate's fields. The label covers the whole button.
GameObject& CaptionedButton(Scene& scene, const std::string& name, GameObject& parent, const UiBox& box,
                            platform::Text*& caption, std::function<void()> press) {
  GameObject& button = UiElement(scene, name, parent, box);
  button.AddComponent<platform::Image>().color = kButtonFace;
  button.AddComponent<platform::Button>().onClick.AddListener(std::move(press));
  caption = &UiLabel(scene, name + "Txt", button, {{}, box.size}, 38);
  return button;
}

// The words for loading and retry are written here in the system's language. The labels of the
// sorry and update panels are only created and stored in the gate, without words.
void AddGatePanels(Scene& scene, FirebaseDeviceControl& gate) {
  const gate_texts::Texts& texts = gate_texts::ForSystemLanguage();
  GameObject& canvas = CanvasOf(scene, kPanelCanvas);

  GameObject& loading = FullScreen(scene, "loadingPnl", canvas);
  gate.loadingPnl = &loading;
  gate.loadingPnlTxt = &UiLabel(scene, "loadingPnlTxt", loading, {{0.0f, 60.0f}, {1400.0f, 120.0f}}, 40);
  gate.loadingPnlTxt->text = texts.loading;
  gate.spinner1 = &UiElement(scene, "spinner1", loading, {{0.0f, -60.0f}, {64.0f, 64.0f}});
  gate.spinner1->AddComponent<platform::Image>().color = kSpinner;
  // Both retry buttons use this box, so only one of them can sensibly show at a time. They differ
  // in the gate method they call.
  const UiBox retry{{0.0f, -200.0f}, kButtonSize};
  gate.tryAgainBtn = &CaptionedButton(scene, "tryAgainBtn", loading, retry, gate.tryAgainBtnTxt,
                                      [&gate] { gate.TryAgainBtnClick(); });
  gate.tryAgainBtn1 = &CaptionedButton(scene, "tryAgainBtn1", loading, retry, gate.tryAgainBtnTxt1,
                                       [&gate] { gate.TryAgainBtnClick1(); });
  // Has to follow the two calls above, which are what set these label pointers.
  gate.tryAgainBtnTxt->text = texts.tryAgain;
  gate.tryAgainBtnTxt1->text = texts.tryAgain;
  gate.internetImg = &UiElement(scene, "internetImg", loading, {{0.0f, 200.0f}, {160.0f, 160.0f}});
  gate.internetImg->AddComponent<platform::Image>().sprite = {"noInternet"};
  // Only the consent step's failure offers a retry; the offline road
  // passes straight on.
  gate.tryAgainBtn->SetActive(false);
  gate.tryAgainBtn1->SetActive(false);
  gate.internetImg->SetActive(false);

  GameObject& sorry = FullScreen(scene, "sorryPnl", canvas);
  gate.sorryPnl = &sorry;
  gate.sorryTxt = &UiLabel(scene, "sorryTxt", sorry, kMessage, 40);
  CaptionedButton(scene, "closeBtn", sorry, kPanelButton, gate.closeBtnTxt, [&gate] { gate.CloseApp(); });
  // Hidden only after its children exist; the gate keeps the pointer through which the panel can
  // be shown.
  sorry.SetActive(false);

  GameObject& update = FullScreen(scene, "forceUpdatePnl", canvas);
  gate.forceUpdatePnl = &update;
  gate.forceUpdateTxt = &UiLabel(scene, "forceUpdateTxt", update, kMessage, 40);
  CaptionedButton(scene, "goToGooglePlayBtn", update, kPanelButton, gate.goToGooglePlayBtnTxt,
                  [&gate] { gate.UpdateTheGameBtnClick(); });
  update.SetActive(false);
}

}  // namespace

void BuildLoadingScene(Scene& scene) {
  // The reporter outlives this scene; the first load of it makes the one
  // that serves the whole run.
  Scene& lasting = platform::Engine::Current().lastingScene();
  // This scene can be built more than once in a run, so the name is checked in the lasting scene;
  // a second build finds the reporter and adds no other.
  if (lasting.Find("FirebaseSaveError") == nullptr) {
    lasting.CreateObject("FirebaseSaveError").AddComponent<FirebaseSaveError>();
  }
  // The gate starts before the consent step, whose offline road calls it.
  FirebaseDeviceControl& gate = scene.CreateObject("FirebaseDeviceControl").AddComponent<FirebaseDeviceControl>();
  // The listeners made in here capture the gate by reference, so the gate has to live as long as
  // its buttons; both belong to this scene.
  AddGatePanels(scene, gate);
  scene.CreateObject("UmpManager").AddComponent<UmpManager>();
  scene.CreateObject("FirebasaAnalyticsManager").AddComponent<FirebasaAnalyticsManager>();
}

}  // namespace okey
