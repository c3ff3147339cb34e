/*
 * Builds the panels that carry a match from the bet to the payout and hooks their controls to the
 * code that reacts. AddGamePanels makes one object holding PanelControl and ButtonControl, then
 * passes both to a helper per panel, which creates the elements and stores pointers to them in
 * those components' fields. A press goes back either to the captured panel manager or to a static
 * instance that is looked up at the moment of the press. Some panels stay bare here, because later
 * build steps find them by name and fill them. The hand cycle and the human's hand have to be in
 * the scene first.
 */
#include "scenes/game_panels_scene.h"

#include <functional>
#include <string>
#include <utility>

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/drag_and_drop.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "scenes/art_names.h"
#include "scenes/canvas_layout.h"
#include "scenes/flow_panels_scene.h"
#include "scenes/panel_parts.h"
#include "scenes/scene_parts.h"
#include "services/admob_manager.h"
#include "services/set_watchdog_time.h"
#include "services/system_monitor_manager.h"
#include "ui/button_control.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
namespace C = canvas_layout;

// Partly transparent, so the bar tints what lies under it instead of covering it.
constexpr platform::Color kChosenBet{1.0f, 0.84f, 0.3f, 0.45f};

// A choice with its check box at the left end and its caption beside it.
platform::Toggle& Choice(Scene& scene, std::string_view name, GameObject& parent, const UiBox& box,
                         platform::Color captionColour, platform::Text** caption = nullptr) {
  // The caption's object name derives from the toggle's: gameModeTGToggle2 gets
  // gameModeTGToggle2Txt.
  std::string captionName = std::string(name) + "Txt";
  GameObject& choice = UiElement(scene, name, parent, box);
  choice.AddComponent<platform::Image>().color = kChoiceFace;
  // A square as wide as the box is high stays free at the left for the check box. For a box of 300
  // by 60 the label is 240 wide and centred at +30, so it runs from -90 to 150 and leaves -150 to
  // -90 free.
  const platform::Vector2 room{box.size.x - box.size.y, box.size.y};
  platform::Text& label = UiLabel(scene, captionName, choice, {{box.size.y / 2, 0.0f}, room}, 34);
  label.color = captionColour;
  if (caption != nullptr) *caption = &label;
  return choice.AddComponent<platform::Toggle>();
}

// Mode m's column: its toggle, and below it its group of three bets with
// the highlight behind the chosen one. The panel writes the mode words.
void AddModeColumn(Scene& scene, PanelControl& panels, GameObject& bet, int mode) {
  const std::string m = std::to_string(mode);
  // Mode 2 sits in the middle: modes 1, 2 and 3 land at minus one step, 0 and plus one step.
  const float x = C::kBetColumnStep * static_cast<float>(mode - 2);
  const UiBox modeBox{{x, C::kModeToggle.at.y}, C::kModeToggle.size};
  platform::Toggle& modeToggle =
      Choice(scene, "gameModeTGToggle" + m, bet, modeBox, platform::Color::white(), &panels.gameModeTGToggleTxt[mode]);
  modeToggle.SetGroup(panels.gameModeGroup);
  // The new value is dropped, so the panel's method is called the same way whether the toggle went
  // on or off. The mode is captured by value because the parameter is gone by the time of a press.
  modeToggle.onValueChanged.AddListener([&panels, mode](bool) {
    if (mode == 1) panels.GameModeEasyToogleClick();
    if (mode == 2) panels.GameModeNormalToogleClick();
    if (mode == 3) panels.GameModeHardToogleClick();
  });
  panels.gameModeTGToggle[mode] = &modeToggle;

  GameObject& group = UiElement(scene, "betPnl" + m, bet, {{x, C::kBetGroup.at.y}, C::kBetGroup.size});
  panels.betPnlOfMode[mode] = &group;
  // Each mode has a bet group of its own, so a choice among one mode's bets is kept apart from
  // those of the other two.
  platform::ToggleGroup& bets = group.AddComponent<platform::ToggleGroup>();
  panels.betGroupOfMode[mode] = &bets;
  // Starts on the first bet's row. It is a sibling of the bets inside the group, so a position
  // from BetRowPosition fits both.
  GameObject& highlight = UiElement(scene, "choseBg" + m, group, {BetRowPosition(1), C::kBetHighlightSize});
  platform::Image& bar = highlight.AddComponent<platform::Image>();
  bar.color = kChosenBet;
  // Its rim around the bet must not swallow a press meant for the bet.
  bar.raycastTarget = false;
  panels.choseBg[mode] = &highlight;
  for (int k = 1; k <= 3; ++k) {
    // Bets are numbered from 1 in the names, the fields and the click handler, but the list counts
    // from 0: k = 3 reads entry 2.
    const int amount = BetsOfMode(mode)[static_cast<std::size_t>(k - 1)];
    platform::Text* caption = nullptr;
    platform::Toggle& toggle = Choice(scene, "gameModeTG" + m + "Toggle" + std::to_string(k), group,
                                      {BetRowPosition(k), C::kBetToggleSize}, kGoldText, &caption);
    caption->text = std::to_string(amount);
    toggle.SetGroup(&bets);
    // Mode and k are copied into the listener, since k changes with the loop; the panel manager is
    // held by reference and must outlive the toggle.
    toggle.onValueChanged.AddListener([&panels, mode, k](bool) { panels.GameModeTGToggleClick(mode, k); });
    panels.gameModeTG[mode][k] = &toggle;
  }
}

// The mode columns come after the mode group, because each column joins its toggle to
// panels.gameModeGroup as it is built. The play button needs no captured state and takes
// StartMatchNow as it is.
void AddBetPanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& bet = ModalPanel(scene, "betPnl", canvas, C::kBetPanel);
  panels.betPnl = &bet;
  panels.buttonAS = &bet.AddComponent<platform::AudioSource>();
  panels.buttonAS->clip = "click";
  panels.gameModeGroup = &bet.AddComponent<platform::ToggleGroup>();
  panels.betPnlTitle1 = &UiLabel(scene, "betPnlTitle1", bet, C::kModeTitle, 36);
  panels.betPnlTitle2 = &UiLabel(scene, "betPnlTitle2", bet, C::kBetTitle, 36);
  for (int mode = 1; mode <= 3; ++mode) AddModeColumn(scene, panels, bet, mode);
  GameObject& play = PressButton(scene, "betPlayBtn", bet, C::kPlayButton, StartMatchNow);
  Caption(scene, "betPlayBtnTxt", play, 48).text = "▶";
}

// Builds the payout panel first and only then serves the human's hand, so a scene without a hand
// still gets a complete panel.
void AddWinPanel(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& canvas) {
  GameObject& win = ModalPanel(scene, "winPnl", canvas, C::kWinPanel);
  panels.winPnl = &win;
  platform::Text& amount = UiLabel(scene, "winPnlGoldCountTxt", win, {{0.0f, 40.0f}, {600.0f, 120.0f}}, 72);
  amount.color = kGoldText;
  panels.winPnlGoldCountTxt = &amount;
  // One box for two things: the Double button and the mark that takes its place. Moving it here
  // moves both.
  const UiBox doubleBox{{0.0f, -170.0f}, {320.0f, 84.0f}};
  GameObject& doubleButton = PressButton(scene, "winPnlDoubleBtn", win, doubleBox, [] {
    // The controller is looked up on the press, not while building, so the button holds no pointer
    // to it.
    platform::Guard([] { The(StartTheGame::startTheGame).DoubleBtnClick(); });
  });
  buttons.winPnlDoubleBtn = &doubleButton;
  panels.winPnlDoubleBtnTxt = &UiLabel(scene, "winPnlDoubleBtnTxt", doubleButton, {{}, doubleBox.size}, 34);
  // Where the Double button stood once the double was granted.
  buttons.takenTxtBg = &UiElement(scene, "takenTxtBg", win, doubleBox);
  buttons.takenTxtBg->AddComponent<platform::Image>().color = kChoiceFace;
  UiLabel(scene, "takenTxt", *buttons.takenTxtBg, {{}, doubleBox.size}, 40).text = "×2 ✓";
  // Hidden from the start, as it would otherwise lie over the Double button in the same box.
  buttons.takenTxtBg->SetActive(false);
  GameObject& close = PressButton(scene, "winPnlCloseBtn", win, C::CloseBox(C::kWinPanel.size),
                                  [&panels] { panels.CloseWinPnl(); }, kCancelRed);
  Caption(scene, "winPnlCloseBtnTxt", close, 36).text = "✕";
  panels.audioConfetti = &win.AddComponent<platform::AudioSource>();
  panels.audioConfetti->clip = "confetti";
  // The entries run from 1 to 7, matching the object names; entry 0 is not set here. The systems
  // are children of the win panel.
  for (int i = 1; i <= 7; ++i) {
    panels.confettiPs[i] = &scene.CreateObject("confettiPs" + std::to_string(i), &win)
                                .AddComponent<platform::ParticleSystem>();
  }
  // The human's hand lives on its own object, made before the panels: one
  // look-up, where asking every object of the scene for it cost a tenth of
  // the whole build.
  DragAndDrop* human = DragAndDrop::dragAndDrop;
  // A hand found on the named object takes precedence; the static instance is kept when there is
  // no such object or it lacks the component.
  if (GameObject* hand = scene.Find("DragAndDrop")) {
    if (auto* found = hand->GetComponent<DragAndDrop>()) human = found;
  }
  // Without a hand there are no fields to fill, so the headings and the fireworks are left out.
  if (human == nullptr) return;
  // The headings share the panel's top: the game shows one at a time.
  const UiBox headingBox{{0.0f, 200.0f}, {700.0f, 90.0f}};
  // Takes the field itself by reference and fills it only when it is null, so a heading the hand
  // already has is neither replaced nor made twice.
  auto heading = [&](platform::GameObject*& field, const char* name) {
    if (field == nullptr) field = &UiElement(scene, name, win, headingBox);
  };
  heading(human->putBrokenBg, "putBrokenBg");
  heading(human->putBrokenBg1, "putBrokenBg1");
  heading(human->winTheGameBg, "winTheGameBg");
  heading(human->winTheGameBg1, "winTheGameBg1");
  // An existing system is kept too, but its kind is set to Fireworks in either case. New ones are
  // made without the win panel as parent, unlike the confetti.
  auto fireworks = [&](platform::ParticleSystem*& field, const char* name) {
    if (field == nullptr) field = &scene.CreateObject(name).AddComponent<platform::ParticleSystem>();
    field->kind = platform::ParticleSystem::Kind::Fireworks;
  };
  fireworks(human->firePs1, "firePs1");
  fireworks(human->firePs2, "firePs2");
}

void AddOfferPanel(Scene& scene, PanelControl& panels, GameObject& canvas) {
  GameObject& offer = ModalPanel(scene, "adsPnl1", canvas, C::kOfferPanel);
  panels.adsPnl1 = &offer;
  // The message keeps clear of the close control in the corner.
  panels.adsPnlTxt1 = &UiLabel(scene, "adsPnlTxt1", offer, {{0.0f, 110.0f}, {740.0f, 100.0f}}, 36);
  panels.adsPnlTxt2 = &UiLabel(scene, "adsPnlTxt2", offer, {{0.0f, 30.0f}, {820.0f, 90.0f}}, 30);
  // The label's own object also carries the face and the button, so the returned caption is the
  // whole control. Both controls made this way call the same handler.
  auto offerButton = [&](const char* name, float x) {
    platform::Text& caption = UiLabel(scene, name, offer, {{x, -140.0f}, {320.0f, 84.0f}}, 34);
    caption.gameObject().AddComponent<platform::Image>().color = kPlayGreen;
    caption.gameObject().AddComponent<platform::Button>().onClick.AddListener(
        [] { platform::Guard([] { The(ButtonControl::buttonControl).rewardedBtnClick(); }); });
    return &caption;
  };
  // Centred at -200 and 200 with a width of 320, the two cover -360 to -40 and 40 to 360, which
  // leaves a gap of 80.
  panels.rewardedBtn1Txt = offerButton("rewardedBtn1Txt", -200.0f);
  panels.rewardedBtn2Txt = offerButton("rewardedBtn2Txt", 200.0f);
  GameObject& close = PressButton(scene, "adsPnl1CloseBtn", offer, C::CloseBox(C::kOfferPanel.size),
                                  [&panels] { panels.CloseAdsPnl1(); }, kCancelRed);
  Caption(scene, "adsPnl1CloseBtnTxt", close, 36).text = "✕";
}

void AddTakeBack(Scene& scene, ButtonControl& buttons, GameObject& canvas) {
  GameObject& button = UiElement(scene, "takeBackBtn", canvas, C::kTakeBack);
  // The holder has no picture or button of its own. It starts inactive, and the face below is its
  // child.
  button.SetActive(false);
  buttons.takeBackBtn = &button;
  // What is seen and pressed is the part that bobs, from its rest here.
  GameObject& face = UiElement(scene, "takeBackBtnAnim", button, {{0.0f, -100.0f}, C::kTakeBackFace});
  face.AddComponent<platform::Image>().color = kChoiceFace;
  Caption(scene, "takeBackBtnTxt", face, 40).text = "↩";
  face.AddComponent<platform::Button>().onClick.AddListener(
      [] { platform::Guard([] { The(ButtonControl::buttonControl).TakeBackBtnClick(); }); });
  buttons.takeBackBtnAnim = &face;
}

}  // namespace

// The two components come first because the helpers write into them. The order of the calls
// matters to AddFlowPanels as well, which is handed both and expects a scene that has the panel
// manager.
void AddGamePanels(Scene& scene) {
  GameObject& canvas = CanvasOf(scene, kPanelCanvas);
  GameObject& object = scene.CreateObject("PanelControl");
  PanelControl& panels = object.AddComponent<PanelControl>();
  ButtonControl& buttons = object.AddComponent<ButtonControl>();
  buttons.buttonAS = &object.AddComponent<platform::AudioSource>();
  buttons.buttonAS->clip = "click";
  // Both lists grow in the same pass, so one index means the same avatar in each. Adding to only
  // one of them would shift the pairs.
  for (const char* avatar : art_names::kAvatars) {
    buttons.spLst.Add({avatar});
    buttons.animLst.Add(avatar);
  }

  AddBetPanel(scene, panels, canvas);
  // Only the frame is made here. The match flow looks it up as finishPnl and builds the result
  // table inside, just as it puts the purse on betPnl, so neither name can change alone.
  panels.finishPnl = &ModalPanel(scene, "finishPnl", canvas, C::kFinishPanel);
  panels.continueOrNewGamePnl = &ModalPanel(scene, "continueOrNewGamePnl", canvas, C::kQuestionPanel);
  panels.loadingPnl = &ModalPanel(scene, "loadingPnl", canvas, C::kSmallPanel);
  UiLabel(scene, "loadingTxt", *panels.loadingPnl, {{}, C::kSmallPanel.size}, 56).text = "● ● ●";
  AddWinPanel(scene, panels, buttons, canvas);
  AddOfferPanel(scene, panels, canvas);
  AddTakeBack(scene, buttons, canvas);
  AddFlowPanels(scene, panels, buttons);
  scene.CreateObject("AdmobManager").AddComponent<AdmobManager>();
  // The device's health, watched while the table is open.
  GameObject& health = scene.CreateObject("DeviceHealth");
  health.AddComponent<SetWatchdogTime>();
  health.AddComponent<SystemMonitorManager>();
}

// Needs the match controller that the hand cycle adds, and looks it up afresh on every call.
void StartMatchNow() {
  platform::Guard([] { The(StartTheGame::startTheGame).StartANewGame(); });
}

}  // namespace okey
