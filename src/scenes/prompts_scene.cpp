/*
 * Builds the share panel and the other-games panel, the three menu buttons on the table, and the
 * objects holding the sound, caption, background and orientation components. The builders store
 * pointers to what they make in the control components, which is how those reach the texts and
 * buttons later. Presses go the other way: each handler looks up the registered ButtonControl when
 * it runs. Some captions are gathered by name from elements that must already be in the scene, so
 * AddPrompts comes after the settings window's tabs and pages.
 */
#include "scenes/prompts_scene.h"

#include <array>
#include <functional>
#include <string>

#include "hand/scene_instance.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "scenes/background_materials.h"
#include "scenes/canvas_layout.h"
#include "scenes/panel_parts.h"
#include "scenes/scene_parts.h"
#include "scenes/window_widgets.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"
#include "ui/set_background.h"
#include "ui/set_orientation.h"
#include "ui/sound_control.h"
#include "ui/store_links.h"
#include "ui/text_language.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using namespace widgets;

constexpr UiBox kSharePanel{{0.0f, 0.0f}, {1000.0f, 520.0f}};
constexpr UiBox kOtherGamesPanel{{0.0f, 0.0f}, {1100.0f, 920.0f}};
// The menu hangs from the screen's top-right corner, left of the purse and
// the daily gold.
constexpr platform::Vector2 kMenuButton{64.0f, 56.0f};
constexpr float kMenuY = -50.0f;
// Offsets from the right edge, 74 apart for buttons 64 wide, which leaves a gap of 10: the first
// covers -416 to -352, the second -490 to -426.
constexpr std::array<float, 3> kMenuX = {-384.0f, -458.0f, -532.0f};

ButtonControl& Buttons() { return The(ButtonControl::buttonControl); }

template <class Handler>
std::function<void()> Bind(Handler handler) {
  // The handler is copied into the returned function, so it outlives the builder that made it;
  // capture values in it, not references to a builder's locals.
  return [handler] { platform::Guard(handler); };
}

GameObject& CloseButton(Scene& scene, const std::string& name, GameObject& panel, platform::Vector2 at,
                        std::function<void()> press) {
  GameObject& button = widgets::PressButton(scene, name, panel, {at, {64.0f, 64.0f}}, std::move(press), kQuietFace, 34);
  CaptionOf(button).text = "✕";
  return button;
}

void AddSharePanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& panel = ModalPanel(scene, "giveUsRatePnl", canvas, kSharePanel);
  panels.giveUsRatePnl = &panel;
  panels.giveUsRatePnlTxt = &Line(scene, "giveUsRatePnlTxt", panel, {{0.0f, 90.0f}, {860.0f, 170.0f}}, 42,
                                  TextAnchor::MiddleCenter);
  GameObject& share = widgets::PressButton(scene, "rateTheGameBtn", panel, {{-190.0f, -140.0f}, {320.0f, 90.0f}},
                                  Bind([] { Buttons().RateTheGameBtnClick(); }), kButtonFace, 36, "giveUsRatePnlBtnTxt");
  panels.giveUsRatePnlBtnTxt = &CaptionOf(share);
  GameObject& later = widgets::PressButton(scene, "laterRateTheGameBtn", panel, {{190.0f, -140.0f}, {320.0f, 90.0f}},
                                  Bind([] { Buttons().LaterRateTheGameBtnClick(); }), kQuietFace, 36,
                                  "giveUsRatePnlBtnTxt1");
  panels.giveUsRatePnlBtnTxt1 = &CaptionOf(later);
  // The panel's half size is 500 by 260, so a 64-pixel button centred at 455, 215 ends 13 pixels
  // inside the right and top edges.
  CloseButton(scene, "closeGiveUsRatePnlBtn", panel, {455.0f, 215.0f}, Bind([] { Buttons().CloseGiveUsRatePnlBtnClick(); }));
}

void AddOtherGamesPanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& panel = ModalPanel(scene, "otherOurGamesPnl", canvas, kOtherGamesPanel);
  panels.otherOurGamesPnl = &panel;
  panels.otherOurGamesPnlTxt = &Line(scene, "otherOurGamesPnlTxt", panel, {{0.0f, 370.0f}, {900.0f, 90.0f}}, 44,
                                     TextAnchor::MiddleCenter);
  panels.otherOurGamesPnlTxt->color = kHeading;
  // Rows count from 1 in the panel's arrays and in the click handler, while kOtherGames counts
  // from 0: row 1 takes entry 0 at y 255, row 2 takes entry 1 at y 159. kOtherGames needs at least
  // kOtherGameRows entries.
  for (int row = 1; row <= kOtherGameRows; ++row) {
    const OtherGame& game = kOtherGames[static_cast<std::size_t>(row - 1)];
    const float y = 255.0f - 96.0f * static_cast<float>(row - 1);
    Line(scene, std::string(game.object) + "Title", panel, {{-260.0f, y}, {420.0f, 80.0f}}, 36).text = game.title;
    // `row` is captured by value, so each button keeps its own number after the loop has moved on.
    GameObject& button = widgets::PressButton(scene, std::string(game.object), panel, {{230.0f, y}, {460.0f, 80.0f}},
                                     Bind([row] { Buttons().OtherOurGamesPnlGameBtnClick(row); }), kButtonFace, 32,
                                     std::string(game.object) + "BtnTxt");
    panels.otherGameBtn[row] = &button;
    panels.otherGameBtnTxt[row] = &CaptionOf(button);
  }
  // "Later" and "Never ask" only close the panel: no refusal is kept.
  auto close = Bind([] { Buttons().CloseOurGamesPnlBtnClick(); });
  panels.suggestionLaterTxt = &CaptionOf(widgets::PressButton(scene, "suggestionLaterBtn", panel, {{-200.0f, -370.0f}, {360.0f, 84.0f}},
                                                     close, kQuietFace, 34, "suggestionLaterTxt"));
  panels.suggestionNeverTxt = &CaptionOf(widgets::PressButton(scene, "suggestionNeverBtn", panel, {{200.0f, -370.0f}, {360.0f, 84.0f}},
                                                     close, kQuietFace, 34, "suggestionNeverTxt"));
  CloseButton(scene, "closeOurGamesPnlBtn", panel, {505.0f, 415.0f}, close);
}

// The menu: settings, sound and the maker's other games.
void AddMenu(Scene& scene, SoundControl& sound) {
  GameObject& canvas = CanvasOf(scene, kTableCanvas);
  auto menuButton = [&](const char* name, int place, const char* symbol, std::function<void()> press) -> GameObject& {
    GameObject& button = widgets::PressButton(scene, name, canvas,
                                     {{kMenuX[static_cast<std::size_t>(place)], kMenuY}, kMenuButton, canvas_layout::kTopRight},
                                     std::move(press), kQuietFace, 34);
    CaptionOf(button).text = symbol;
    return button;
  };
  menuButton("settingsBtn1", 0, "⚙", Bind([] { Buttons().settingsBtn1Click(); }));
  GameObject& soundButton = menuButton("soundBtn", 1, "♪", Bind([] { Buttons().soundBtnClick(); }));
  // The button was made with kQuietFace like its neighbours; white replaces it before the sound
  // component gets the button.
  soundButton.GetComponent<platform::Image>()->color = platform::Color::white();
  sound.soundBtn = &soundButton;
  menuButton("otherOurGamesBtn", 2, "★", Bind([] { Buttons().otherOurGamesBtnClick(); }));
}

// Searches depth first through the children, not `parent` itself. A child with the right name but
// no Text does not end the search: its own children are looked at next, then its siblings. Null
// means nothing was found at any depth.
platform::Text* TextUnder(platform::Transform& parent, const std::string& name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    platform::Transform& child = parent.GetChild(i);
    if (child.gameObject().name == name) {
      if (auto* text = child.gameObject().GetComponent<platform::Text>()) return text;
    }
    if (platform::Text* found = TextUnder(child, name)) return found;
  }
  return nullptr;
}

// A caption of another builder's panel: the panel's own text of that name
// when it has one, else one made in the panel, or kept aside while the
// scene has no such panel.
platform::Text* Caption(Scene& scene, const std::string& name, const char* panelName, const UiBox& box, int fontSize) {
  // `panelName` can be a button as well as a panel. If the object exists without such a text, the
  // label is made under it; if it is absent, the label goes under the inactive "unplacedCaptions",
  // so the caller gets a usable pointer either way. `box` and `fontSize` count only for a text
  // made here; a found one keeps its own.
  GameObject* panel = scene.Find(panelName);
  if (panel != nullptr) {
    if (platform::Text* made = TextUnder(panel->transform(), name)) return made;
  } else {
    panel = scene.Find("unplacedCaptions");
    if (panel == nullptr) {
      // Made for the first caption without a panel and found by name for later ones, so they share
      // one holder.
      panel = &scene.CreateObject("unplacedCaptions");
      panel->SetActive(false);
    }
  }
  return &UiLabel(scene, name, *panel, box, fontSize);
}

void AddCaptions(Scene& scene) {
  TextLanguage& captions = scene.CreateObject("TextLanguage").AddComponent<TextLanguage>();
  // These captions must already exist. The name is looked up in the whole scene, and the pointer
  // stored is null if the object carries no Text.
  auto text = [&](const char* name) { return The(scene.Find(name)).GetComponent<platform::Text>(); };
  captions.settingsBtnTxt = text("settingsBtnTxt");
  captions.namesBtnTxt = text("namesBtnTxt");
  captions.rulesBtnTxt = text("rulesBtnTxt");
  captions.howPlayBtnTxt = text("howPlayBtnTxt");
  captions.statisticsBtnTxt = text("statisticsBtnTxt");
  captions.settingSaweBtnTxt = text("settingSaweBtnTxt");
  captions.namesSaweBtnTxt = text("namesSaweBtnTxt");
  captions.pauseTxt = Caption(scene, "pauseTxt", "pausePnl", {{0.0f, 90.0f}, {640.0f, 90.0f}}, 30);
  captions.pauseTxt2 = Caption(scene, "pauseTxt2", "pausePnl", {{0.0f, 0.0f}, {640.0f, 90.0f}}, 26);
  captions.playBtnTxt = Caption(scene, "playBtnTxt", "pausePnl", {{0.0f, -110.0f}, {300.0f, 70.0f}}, 30);
  captions.stonesAreGoneTxt =
      Caption(scene, "stonesAreGoneTxt", "continueOrNewGamePnl", {{0.0f, 120.0f}, {640.0f, 70.0f}}, 34);
  captions.reDistributionBtnTxt =
      Caption(scene, "reDistributionBtnTxt", "continueOrNewGamePnl", {{0.0f, 30.0f}, {600.0f, 60.0f}}, 28);
  captions.newAGameBtnTxt = Caption(scene, "newAGameBtnTxt", "continueOrNewGamePnl", {{0.0f, -40.0f}, {600.0f, 60.0f}}, 28);
  // The finish panel's continue button carries its caption in place of a
  // bare arrow; its new-game button gets one.
  captions.continueBtnTxt1 = Caption(scene, "continueBtnTxt", "continueBtn", {{}, {320.0f, 84.0f}}, 40);
  captions.newAGameBtnTxt1 = Caption(scene, "newAGameBtnTxt1", "newAGameBtn", {{}, {320.0f, 84.0f}}, 30);
}

// The table's surface shows the stored background.
void AddBackground(Scene& scene) {
  GameObject& surface = Existing(scene, "background");
  SetBackground& background = surface.AddComponent<SetBackground>();
  background.background = &surface;
  // Entries run from 1 to 10, the same numbers the settings page uses for its colour swatches, so
  // swatch k and material k match; entry 0 is left as it was.
  for (int k = 1; k <= 10; ++k) background.backgroundMt[k] = BackgroundMaterial(k);
}

}  // namespace

void AddPrompts(Scene& scene, PanelControl& panels, GameObject& canvas) {
  AddSharePanel(scene, panels, canvas);
  AddOtherGamesPanel(scene, panels, canvas);
  // The component gets an object of its own, made before AddMenu because AddMenu hands it the
  // sound button.
  GameObject& view = scene.CreateObject("SoundControl");
  SoundControl& sound = view.AddComponent<SoundControl>();
  AddMenu(scene, sound);
  AddCaptions(scene);
  AddBackground(scene);
  scene.CreateObject("SetOrientation").AddComponent<SetOrientation>();
}

}  // namespace okey
