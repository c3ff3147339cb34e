/*
 * Builds the settings window: a row of tabs, a close button and five pages placed on the frame the
 * panel manager already holds. The page builders store pointers to the widgets in SettingsControl
 * and ButtonControl for use at run time. Presses travel back through the registered instances,
 * looked up when the handler runs. The pages share one rectangle, so just one should be active at
 * a time; settingsPnl1 starts shown. AddPrompts runs at the end, since its captions are found by
 * name among the widgets made here.
 */
#include "scenes/settings_window_scene.h"

#include <string>

#include "hand/scene_instance.h"
#include "human/drag_and_drop.h"
#include "platform/core/audio.h"
#include "platform/core/animator.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle_group.h"
#include "scenes/background_materials.h"
#include "scenes/prompts_scene.h"
#include "scenes/scene_parts.h"
#include "scenes/window_widgets.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"
#include "ui/settings_control.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
using platform::TextAnchor;
using namespace widgets;

// On the window's 1600 x 900 plate: the tabs along its top, the close
// button in its top-right corner, the pages below the tabs.
constexpr float kTabY = 385.0f;
constexpr platform::Vector2 kTabSize{270.0f, 76.0f};
constexpr float kFirstTabX = -600.0f;
// Five tabs stand at -600, -310, -20, 270 and 560; 270 wide, they leave gaps of 20. The last ends
// at 695, clear of the close button, whose left edge is at 723.
constexpr float kTabStep = 290.0f;
constexpr UiBox kClose{{755.0f, 405.0f}, {64.0f, 64.0f}};
// Reaches from -440 to 320 on the window, below the tabs' lower edge at 347. Positions on a page
// count from the page's centre, 60 below the window's.
constexpr UiBox kPage{{0.0f, -60.0f}, {1500.0f, 760.0f}};
// Rows of the settings and names pages: the caption right-aligned left of
// the control.
constexpr float kCaptionX = -480.0f;
// With kCaptionX this spans -710 to -250; the controls beside it begin near -240, so a wider
// caption would run into them.
constexpr platform::Vector2 kCaptionSize{460.0f, 70.0f};
constexpr int kCaptionFont = 34;
constexpr UiBox kSave{{0.0f, -330.0f}, {280.0f, 80.0f}};
constexpr UiBox kSavedMessage{{380.0f, -330.0f}, {400.0f, 80.0f}};

ButtonControl& Buttons() { return The(ButtonControl::buttonControl); }
SettingsControl& Settings() { return The(SettingsControl::settingsControl); }

// A scene binding: the handler is reached through its registered instance.
template <class Handler>
std::function<void()> Bind(Handler handler) {
  // Keeps its own copy of the handler, because the press comes after the builder has returned.
  return [handler] { platform::Guard(handler); };
}

platform::Text& Caption(Scene& scene, const std::string& name, GameObject& page, float y) {
  return Line(scene, name, page, {{kCaptionX, y}, kCaptionSize}, kCaptionFont, TextAnchor::MiddleRight);
}

GameObject& Page(Scene& scene, const std::string& name, GameObject& window) {
  GameObject& page = UiElement(scene, name, window, kPage);
  page.SetActive(false);
  return page;
}

// Lays out five rows 105 apart, from 320 down to -100, then the links and the save button. Widgets
// are stored in `settings` as they are made, and the click listeners go on once both toggle lists
// are complete.
void AddSettingsPage(Scene& scene, SettingsControl& settings, GameObject& page) {
  settings.deductFromTheNumberTxt = &Caption(scene, "deductFromTheNumberTxt", page, 320.0f);
  settings.inputNumberOfStart = &TextInput(scene, "inputNumberOfStart", page, {{-140.0f, 320.0f}, {200.0f, 70.0f}});

  settings.gameSpeedTxt = &Caption(scene, "gameSpeedTxt", page, 215.0f);
  auto& speeds = page.AddComponent<platform::ToggleGroup>();
  settings.gameSpeedFastToggle = &LabelledToggle(scene, "gameSpeedFastToggle", page, {{-120.0f, 215.0f}, {240.0f, 70.0f}});
  settings.gameSpeedSlowToggle = &LabelledToggle(scene, "gameSpeedSlowToggle", page, {{140.0f, 215.0f}, {240.0f, 70.0f}});
  settings.gameSpeedFastToggle->SetGroup(&speeds);
  settings.gameSpeedSlowToggle->SetGroup(&speeds);

  settings.gameModeTxt = &Caption(scene, "gameModeTxt", page, 110.0f);
  GameObject& modes = UiElement(scene, "gameModeToggleGroup", page, {{0.0f, 110.0f}, {1500.0f, 70.0f}});
  settings.gameModeToggleGroup = &modes.AddComponent<platform::ToggleGroup>();
  for (int m = 1; m <= 3; ++m) {
    // Mode m is named by its number and stands at -120, 140 or 400; the first two line up with the
    // speed toggles above.
    platform::Toggle& mode =
        LabelledToggle(scene, std::to_string(m), modes, {{-120.0f + 260.0f * static_cast<float>(m - 1), 0.0f}, {240.0f, 70.0f}});
    mode.SetGroup(settings.gameModeToggleGroup);
    // Kept twice: by number from 1 in the array, and in the list that the click listeners are
    // attached from.
    settings.gameModeToggle[m] = &mode;
    settings.gameModeToggleGroupLst.Add(&mode);
  }

  settings.raiseTheTetTxt = &Caption(scene, "raiseTheTetTxt", page, 5.0f);
  // Belongs to no group, so it can be switched on and off by itself.
  GameObject& raise = UiElement(scene, "raiseTheTetToggle", page, {{-205.0f, 5.0f}, {70.0f, 70.0f}});
  raise.AddComponent<platform::Image>().color = kChoiceFace;
  settings.raiseTheTetToggle = &raise.AddComponent<platform::Toggle>();

  settings.bgColorTxt = &Caption(scene, "bgColorTxt", page, -100.0f);
  GameObject& colours = UiElement(scene, "bgColorToggleGroup", page, {{0.0f, -100.0f}, {1500.0f, 70.0f}});
  settings.bgColorToggleGroup = &colours.AddComponent<platform::ToggleGroup>();
  for (int k = 1; k <= 10; ++k) {
    // Swatches run from -200 to 700 in steps of 100; 92 wide, the tenth ends at 746, just inside
    // the page's half width of 750. The names "1" to "3" also occur among the mode toggles, so a
    // name alone does not identify a swatch in the scene.
    GameObject& swatch = UiElement(scene, std::to_string(k), colours,
                                   {{-200.0f + 100.0f * static_cast<float>(k - 1), 0.0f}, {92.0f, 70.0f}});
    swatch.AddComponent<platform::Image>().sprite = {BackgroundMaterial(k)};
    auto& toggle = swatch.AddComponent<platform::Toggle>();
    toggle.SetGroup(settings.bgColorToggleGroup);
    settings.bgColorLst.Add(&toggle);
  }
  // The toggles click as the player switches them.
  auto click = [](bool) { platform::Guard([] { Settings().ToogleClickAudio(); }); };
  // The listener ignores the new value, so it makes no difference between a toggle going on and
  // one going off.
  for (platform::Toggle* toggle : {settings.gameSpeedFastToggle, settings.gameSpeedSlowToggle, settings.raiseTheTetToggle}) {
    toggle->onValueChanged.AddListener(click);
  }
  for (platform::Toggle* toggle : settings.gameModeToggleGroupLst) toggle->onValueChanged.AddListener(click);
  for (platform::Toggle* toggle : settings.bgColorLst) toggle->onValueChanged.AddListener(click);

  GameObject& privacy = PressButton(scene, "privacyPolicyBtn", page, {{-170.0f, -215.0f}, {440.0f, 64.0f}},
                                    Bind([] { Buttons().PrivacyPolicyClick(); }), kChoiceFace, 30, "privacyPolicyLnk");
  GameObject& terms = PressButton(scene, "termsBtn", page, {{300.0f, -215.0f}, {440.0f, 64.0f}},
                                  Bind([] { Buttons().TermsClick(); }), kChoiceFace, 30, "termsLnk");
  settings.privacyPolicyLnk = &CaptionOf(privacy);
  settings.termsLnk = &CaptionOf(terms);
  settings.privacyPolicyLnk->color = kLink;
  settings.termsLnk->color = kLink;

  PressButton(scene, "settingSaweBtn", page, kSave, Bind([] { Settings().SaveSettings(); }), kButtonFace, 34);
  settings.messageTxt = &Line(scene, "messageTxt", page, kSavedMessage, 32);
  settings.messageTxt->color = kHeading;
}

void AddNamesPage(Scene& scene, SettingsControl& settings, ButtonControl& buttons, GameObject& page) {
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string n = std::to_string(seat);
    // Seats 1 to 4 stand at 300, 175, 50 and -75. Across a row, the input ends at 180, the
    // previous button covers 212 to 288, the picture 310 to 420 and the next button 442 to 518.
    const float y = 300.0f - 125.0f * static_cast<float>(seat - 1);
    settings.playerNameTxt[seat] = &Caption(scene, "player" + n + "NameTxt", page, y);
    settings.inputPlayerName[seat] = &TextInput(scene, "inputPlayer" + n + "Name", page, {{-30.0f, y}, {420.0f, 76.0f}});
    GameObject& previous = PressButton(scene, "previousBtn" + n, page, {{250.0f, y}, {76.0f, 76.0f}},
                                       Bind([seat] { Buttons().previousAvatarBtnClick(seat); }), kQuietFace, 36);
    GameObject& picture = UiElement(scene, "avatar" + n, page, {{365.0f, y}, {110.0f, 110.0f}});
    picture.AddComponent<platform::Image>();
    picture.AddComponent<platform::Animator>();
    GameObject& next = PressButton(scene, "nextBtn" + n, page, {{480.0f, y}, {76.0f, 76.0f}},
                                   Bind([seat] { Buttons().nextAvatarBtnClick(seat); }), kQuietFace, 36);
    CaptionOf(previous).text = "◀";
    CaptionOf(next).text = "▶";
    // Both controls point at the same object, so a change made through one is seen by the other.
    settings.avatar[seat] = &picture;
    buttons.avatar[seat] = &picture;
  }
  PressButton(scene, "namesSaweBtn", page, kSave, Bind([] { Settings().SaveNames(); }), kButtonFace, 34);
  settings.messageTxt1 = &Line(scene, "messageTxt1", page, kSavedMessage, 32);
  settings.messageTxt1->color = kHeading;
}

void AddRulesPage(Scene& scene, SettingsControl& settings, GameObject& page) {
  for (int line = 1; line <= 9; ++line) {
    const float y = 340.0f - 84.0f * static_cast<float>(line - 1);
    platform::Text& text = Line(scene, "rulesTxt" + std::to_string(line), page, {{0.0f, y}, {1420.0f, 82.0f}}, 30);
    if (line == 1 || line == 8) text.color = kHeading;
    settings.rulesTxt[line] = &text;
  }
}

void AddHowToPlayPage(Scene& scene, SettingsControl& settings, ButtonControl& buttons, GameObject& page) {
  for (int k = 1; k <= 7; ++k) {
    GameObject& sub = UiElement(scene, "howToPlayPnl" + std::to_string(k), page, {{0.0f, 60.0f}, {1440.0f, 620.0f}});
    // The sub-pages cover the same area, so only the first starts active.
    sub.SetActive(k == 1);
    buttons.howToPlayPnls[k] = &sub;
    for (int i = 0; i < 4; ++i) {
      // Four lines to a sub-page, numbered through all seven: k = 1 gives 1 to 4, k = 2 gives 5 to
      // 8 and k = 7 gives 25 to 28. howToPlayTxt therefore needs an entry 28.
      const int line = 4 * k - 3 + i;
      // The first line is the heading at 250; the other three stand at 130, -5 and -140, 125 high
      // with 10 between.
      const UiBox box = i == 0 ? UiBox{{0.0f, 250.0f}, {1400.0f, 80.0f}}
                               : UiBox{{0.0f, 130.0f - 135.0f * static_cast<float>(i - 1)}, {1400.0f, 125.0f}};
      platform::Text& text = Line(scene, "howToPlayTxt" + std::to_string(line), sub, box, i == 0 ? 40 : 33);
      if (i == 0) text.color = kHeading;
      settings.howToPlayTxt[line] = &text;
    }
  }
  GameObject& previous = PressButton(scene, "previousBtn", page, {{-120.0f, -330.0f}, {140.0f, 80.0f}},
                                     Bind([] { Buttons().previousBtnClick(); }), kQuietFace, 40);
  GameObject& next = PressButton(scene, "nextBtn", page, {{120.0f, -330.0f}, {140.0f, 80.0f}},
                                 Bind([] { Buttons().nextBtnClick(); }), kQuietFace, 40);
  CaptionOf(previous).text = "◀";
  CaptionOf(next).text = "▶";
}

void AddStatisticsPage(Scene& scene, SettingsControl& settings, GameObject& page) {
  constexpr float kTitleY = 290.0f;
  constexpr float kNameX = -400.0f;
  constexpr float kFirstColumnX = -60.0f;
  constexpr float kColumnStep = 235.0f;
  constexpr platform::Vector2 kCell{225.0f, 80.0f};
  // Columns 0 to 3 are centred at -60, 175, 410 and 645, 235 apart for cells 225 wide. Titles and
  // scores use the same function, so they stay aligned.
  auto column = [&](int c) { return kFirstColumnX + kColumnStep * static_cast<float>(c); };
  // Addresses of the fields, so that the loop can fill four separate members in column order;
  // titleNames must keep the same order.
  platform::Text** titles[] = {&settings.titleFirstTxt, &settings.titleSecondTxt, &settings.titleThirdTxt,
                               &settings.titleTotalScoreTxt};
  const char* titleNames[] = {"titleFirstTxt", "titleSecondTxt", "titleThirdTxt", "titleTotalScoreTxt"};
  for (int c = 0; c < 4; ++c) {
    *titles[c] = &Line(scene, titleNames[c], page, {{column(c), kTitleY}, kCell}, 30, TextAnchor::MiddleCenter);
    (*titles[c])->color = kHeading;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string n = std::to_string(seat);
    const float y = kTitleY - 120.0f * static_cast<float>(seat);
    GameObject& picture = UiElement(scene, "statisticsPnlAvatar" + n, page, {{-640.0f, y}, {96.0f, 96.0f}});
    settings.statisticsPnlAvatar[seat] = &picture.AddComponent<platform::Image>();
    settings.playerNameTxt1[seat] = &Line(scene, "player" + n + "NameTxt1", page, {{kNameX, y}, {340.0f, 80.0f}}, 32);
    settings.playerFirstTxt[seat] = &Line(scene, "player" + n + "FirstTxt", page, {{column(0), y}, kCell}, 34, TextAnchor::MiddleCenter);
    settings.playerSecondTxt[seat] = &Line(scene, "player" + n + "SecondTxt", page, {{column(1), y}, kCell}, 34, TextAnchor::MiddleCenter);
    settings.playerThirdTxt[seat] = &Line(scene, "player" + n + "ThirdTxt", page, {{column(2), y}, kCell}, 34, TextAnchor::MiddleCenter);
    settings.playerTotolScoreTxt1[seat] =
        &Line(scene, "player" + n + "TotolScoreTxt1", page, {{column(3), y}, kCell}, 34, TextAnchor::MiddleCenter);
  }
}

void AddTabs(Scene& scene, ButtonControl& buttons, GameObject& window) {
  struct Tab {
    const char* name;
    const char* caption;
    platform::Image* ButtonControl::*image;
    // Called on the instance registered at the time of the press, not on the `buttons` passed in.
    void (ButtonControl::*press)();
  };
  const Tab tabs[] = {
      {"settingsBtn", "settingsBtnTxt", &ButtonControl::settingsBtn, &ButtonControl::settingsBtnClick},
      {"namesBtn", "namesBtnTxt", &ButtonControl::namesBtn, &ButtonControl::namesBtnClick},
      {"rulesBtn", "rulesBtnTxt", &ButtonControl::rulesBtn, &ButtonControl::rulesBtnClick},
      {"howPlayBtn", "howPlayBtnTxt", &ButtonControl::howPlayBtn, &ButtonControl::howPlayBtnClick},
      {"statisticsBtn", "statisticsBtnTxt", &ButtonControl::statisticsBtn, &ButtonControl::statisticsBtnClick},
  };
  for (int i = 0; i < 5; ++i) {
    const Tab& tab = tabs[i];
    // Copied out so that the handler holds the member pointer itself; `tabs` is gone once AddTabs
    // returns.
    auto press = tab.press;
    GameObject& button = PressButton(scene, tab.name, window,
                                     {{kFirstTabX + kTabStep * static_cast<float>(i), kTabY}, kTabSize},
                                     Bind([press] { (Buttons().*press)(); }), platform::Color::white(), 30, tab.caption);
    buttons.*tab.image = button.GetComponent<platform::Image>();
  }
  // Unselected and selected tabs; index 2 is unused.
  for (const char* sprite : {"tabClosed", "tabClosed", "tabUnused", "tabCurrent", "tabCurrent"}) {
    buttons.spBtnLst.Add({sprite});
  }
}

}  // namespace

// Needs the "PanelControl" object with both PanelControl and ButtonControl on it, a filled
// settingsPnl, and the "DragAndDrop" and "background" objects. Existing throws when one of those
// named objects is absent, by which time part of the window may already be built.
void AddSettingsWindow(Scene& scene) {
  GameObject& canvas = CanvasOf(scene, kPanelCanvas);
  GameObject& manager = Existing(scene, "PanelControl");
  PanelControl& panels = The(manager.GetComponent<PanelControl>());
  ButtonControl& buttons = The(manager.GetComponent<ButtonControl>());
  SettingsControl& settings = scene.CreateObject("SettingsControl").AddComponent<SettingsControl>();

  // The panel manager's window frame; the tabs and pages go on it.
  GameObject& window = The(panels.settingsPnl);
  AddTabs(scene, buttons, window);
  GameObject& close = PressButton(scene, "closeSettingsBtn", window, kClose,
                                  Bind([] { The(PanelControl::panelControl).CloseSettingsPnl(); }), kQuietFace, 34);
  CaptionOf(close).text = "✕";

  buttons.settingsPnl1 = &Page(scene, "settingsPnl1", window);
  buttons.settingsPnl1->SetActive(true);
  buttons.namesPnl = &Page(scene, "namesPnl", window);
  buttons.rulesPnl = &Page(scene, "rulesPnl", window);
  buttons.howToPlayPnl = &Page(scene, "howToPlayPnl", window);
  buttons.statisticsPnl = &Page(scene, "statisticsPnl", window);
  AddSettingsPage(scene, settings, *buttons.settingsPnl1);
  AddNamesPage(scene, settings, buttons, *buttons.namesPnl);
  AddRulesPage(scene, settings, *buttons.rulesPnl);
  AddHowToPlayPage(scene, settings, buttons, *buttons.howToPlayPnl);
  AddStatisticsPage(scene, settings, *buttons.statisticsPnl);

  // The 3D buttons' language variants, where the table has them.
  const char* variants[] = {"reOrderSerial", "reOrderTwin", "openToSerialBtn", "openToTwinBtn", "addStoneToPerBtn"};
  platform::GameObject** turkish[] = {&settings.reOrderSerial, &settings.reOrderTwin, &settings.openToSerialBtn,
                                      &settings.openToTwinBtn, &settings.addStoneToPerBtn};
  platform::GameObject** english[] = {&settings.reOrderSerial1, &settings.reOrderTwin1, &settings.openToSerialBtn1,
                                      &settings.openToTwinBtn1, &settings.addStoneToPerBtn1};
  // Find gives null for a button the table lacks, and that null is stored. Buttons added after
  // this point would not be picked up, so the rack buttons come first.
  for (int i = 0; i < 5; ++i) {
    *turkish[i] = scene.Find(variants[i]);
    *english[i] = scene.Find(std::string(variants[i]) + "1");
  }

  // The page's toggles click through the human's hand.
  if (auto* hand = Existing(scene, "DragAndDrop").GetComponent<DragAndDrop>(); hand->buttonAS == nullptr) {
    // Reached only when the hand has no audio source yet; one set earlier keeps its own clip.
    hand->buttonAS = &hand->gameObject().AddComponent<platform::AudioSource>();
    hand->buttonAS->clip = "click";
  }

  AddPrompts(scene, panels, canvas);
}

}  // namespace okey
