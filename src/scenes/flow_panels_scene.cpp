/*
 * Builds the panels around a match (settings, the discard question, pause, the stones-gone offer,
 * the daily gold) and the table's own buttons. AddFlowPanels runs the helpers, which create the
 * objects and store pointers to many of them in PanelControl; the presses call back later, mostly
 * into ButtonControl. Those presses capture `panels` and `buttons` by reference, so both must
 * outlive the buttons. continueOrNewGamePnl and betPnl are used but not created here, so they must
 * be set before the call.
 */
#include "scenes/flow_panels_scene.h"

#include <functional>
#include <string>

#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/canvas_layout.h"
#include "scenes/panel_parts.h"
#include "ui/button_control.h"
#include "ui/daily_gold_keys.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
namespace C = canvas_layout;

constexpr platform::Color kDayCardFace{0.16f, 0.2f, 0.28f, 1.0f};

GameObject& CloseButton(Scene& scene, const std::string& name, GameObject& panel, const UiBox& plate,
                        std::function<void()> press) {
  // `plate` must be the box the panel was built with, or the control misses the corner. For the
  // daily gold plate of 1640 x 660 the position is (772, 282).
  GameObject& button = PressButton(scene, name, panel, C::CloseBox(plate.size), std::move(press), kCancelRed);
  Caption(scene, name + "Txt", button, 36).text = "✕";
  return button;
}

void AddDiscardWarning(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& canvas) {
  GameObject& panel = ModalPanel(scene, "continueDiscardedPnl", canvas, C::kQuestionPanel);
  panels.continueDiscardedPnl = &panel;
  // No words are written here; the pointers kept in `panels` let the question and the captions be
  // filled in later.
  panels.continueDiscardedTxt = &UiLabel(scene, "continueDiscardedTxt", panel, {{0.0f, 140.0f}, {960.0f, 60.0f}}, 34);
  panels.continueDiscardedTxt1 =
      &UiLabel(scene, "continueDiscardedTxt1", panel, {{0.0f, 35.0f}, {960.0f, 120.0f}}, 32);
  GameObject& cancel = PressButton(scene, "discardedCancelBtn", panel, {{-200.0f, -130.0f}, {320.0f, 84.0f}},
                                   [&buttons] { buttons.DiscardedCancelBtnClick(); }, kCancelRed);
  panels.discardedCancelBtnTxt = &Caption(scene, "discardedCancelBtnTxt", cancel, 34);
  GameObject& goOn = PressButton(scene, "discardedContinueBtn", panel, {{200.0f, -130.0f}, {320.0f, 84.0f}},
                                 [&buttons] { buttons.DiscardedContinueBtnClick(); });
  panels.discardedContinueBtnTxt = &Caption(scene, "discardedContinueBtnTxt", goOn, 34);
}

// The captions are the scene captions' (written when the scene starts).
void AddPause(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& canvas) {
  GameObject& panel = ModalPanel(scene, "pausePnl", canvas, C::kQuestionPanel);
  panels.pausePnl = &panel;
  UiLabel(scene, "pauseTxt", panel, {{0.0f, 120.0f}, {960.0f, 110.0f}}, 34);
  UiLabel(scene, "pauseTxt2", panel, {{0.0f, 10.0f}, {960.0f, 100.0f}}, 28);
  GameObject& play = PressButton(scene, "playBtn", panel, {{0.0f, -130.0f}, {320.0f, 84.0f}},
                                [&buttons] { buttons.playBtnClick(); });
  Caption(scene, "playBtnTxt", play, 34);
}

// Offered when the stones are gone: the discards shuffled back into the
// pile, or the hand dealt anew. The captions are the scene captions'.
void AddStonesGone(Scene& scene, PanelControl& panels, ButtonControl& buttons) {
  // The panel must already exist: this function only adds content to it.
  GameObject& panel = *panels.continueOrNewGamePnl;
  UiLabel(scene, "stonesAreGoneTxt", panel, {{0.0f, 100.0f}, {960.0f, 110.0f}}, 36);
  GameObject& reshuffle = PressButton(scene, "reDistributionBtn", panel, {{-220.0f, -110.0f}, {400.0f, 84.0f}}, [] {
    // StartTheGame::startTheGame is read when the button is pressed, not while the scene is built,
    // so it need not be set yet at this point.
    platform::Guard([] { The(StartTheGame::startTheGame).ReDistribution(); });
  });
  Caption(scene, "reDistributionBtnTxt", reshuffle, 30);
  GameObject& redeal = PressButton(scene, "reDistributionAgainBtn", panel, {{220.0f, -110.0f}, {400.0f, 84.0f}},
                                   [&buttons] { buttons.ReDistributionAgainBtnClick(); });
  // This caption's name does not follow from its button's, unlike the other captions here, so it
  // cannot be derived by adding "Txt".
  Caption(scene, "newAGameBtnTxt", redeal, 30);
}

void AddDayCard(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& panel, int day) {
  const std::string k = std::to_string(day);
  // Day 4 sits in the middle: day 1 lands at x = 226 * -3 = -678 and day 7 at 678. Cards are 206
  // wide, which leaves gaps of 20, and the outer edges at 781 stay within the panel's half width
  // of 820.
  const UiBox cardBox{{C::kDayCardStep * static_cast<float>(day - 4), C::kDayCard.at.y}, C::kDayCard.size};
  GameObject& card = UiElement(scene, "giveGoldDailyPnlDay" + k, panel, cardBox);
  card.AddComponent<platform::Image>().color = kDayCardFace;
  // The day itself is the index, 1 to 7, in all four arrays, so slot 0 is not filled here.
  panels.giveGoldDailyPnlTitleTxt[day] = &UiLabel(scene, "giveGoldDailyPnlTitleTxt" + k, card, C::kDayTitle, 30);
  platform::Text& amount = UiLabel(scene, "giveGoldDailyPnlCounttTxt" + k, card, C::kDayAmount, 44);
  amount.color = kGoldText;
  panels.giveGoldDailyPnlCounttTxt[day] = &amount;
  // `day` is captured by value because the parameter is gone by the time the button is pressed.
  GameObject& claim = PressButton(scene, "giveGoldDailyPnlBtn" + k, card, C::kDayClaim,
                                  [&buttons, day] { buttons.GiveGoldDailyBtnClick(day); });
  panels.giveGoldDailyPnlBtn[day] = claim.GetComponent<platform::Button>();
  panels.giveGoldDailyPnlBtnTxt[day] = &Caption(scene, "giveGoldDailyPnlBtn" + k + "Txt", claim, 30);
}

void AddDailyGold(Scene& scene, PanelControl& panels, ButtonControl& buttons, GameObject& canvas) {
  GameObject& panel = ModalPanel(scene, "giveGoldDailyPnl", canvas, C::kDailyGoldPanel);
  panels.giveGoldDailyPnl = &panel;
  platform::Text& purse = UiLabel(scene, "giveGoldDailyPnlGoldCountTxt", panel, C::kDailyGoldPurse, 48);
  purse.color = kGoldText;
  panels.giveGoldDailyPnlGoldCountTxt = &purse;
  GameObject& bonus = UiElement(scene, "extraGoldBg", panel, C::kDailyGoldBonus);
  bonus.AddComponent<platform::Image>().color = kPlayGreen;
  // The text is made from kDailyBonus, so the badge follows a change of that constant.
  UiLabel(scene, "extraGoldTxt", bonus, {{}, C::kDailyGoldBonus.size}, 40).text = "+" + std::to_string(kDailyBonus);
  // A zero scale hides the badge together with its label, while the object stays active. The
  // pointer kept in `buttons` lets it be scaled up later.
  bonus.transform().SetLocalScale({});
  buttons.extraGoldBg = &bonus;
  for (int day = 1; day <= 7; ++day) AddDayCard(scene, panels, buttons, panel, day);
  CloseButton(scene, "giveGoldDailyPnlCloseBtn", panel, C::kDailyGoldPanel,
              [&panels] { panels.CloseGiveGoldDailyPnlPnl(); });
}

// The daily gold is also reached from the bet panel, which covers the
// table between matches.
void AddTableControls(Scene& scene, PanelControl& panels, ButtonControl& buttons) {
  // The first two buttons hang from the table canvas, not from the panel canvas that holds the
  // modal panels.
  GameObject& canvas = CanvasOf(scene, kTableCanvas);
  GameObject& newGame =
      PressButton(scene, "startNewGameBtn", canvas, C::kNewGameButton, [&buttons] { buttons.startNewGameBtnClick(); },
                  kChoiceFace);
  Caption(scene, "startNewGameBtnTxt", newGame, 36).text = "⌂";
  GameObject& daily = PressButton(scene, "okeyGoldBtn", canvas, C::kDailyGoldButton,
                                  [&buttons] { buttons.OkeyGoldBtnClick(); }, kChoiceFace);
  Caption(scene, "okeyGoldBtnTxt", daily, 36).text = "⛃";
  // This button makes the same call as okeyGoldBtn but is a child of betPnl, so it shows and hides
  // with that panel.
  GameObject& betDaily = PressButton(scene, "betOkeyGoldBtn", *panels.betPnl, C::kBetDailyGoldButton,
                                     [&buttons] { buttons.OkeyGoldBtnClick(); }, kChoiceFace);
  Caption(scene, "betOkeyGoldBtnTxt", betDaily, 36).text = "⛃";
}

}  // namespace

void AddFlowPanels(Scene& scene, PanelControl& panels, ButtonControl& buttons) {
  GameObject& canvas = CanvasOf(scene, kPanelCanvas);
  // Only the panel is made and stored here; this function adds no controls to it.
  panels.settingsPnl = &ModalPanel(scene, "settingsPnl", canvas, C::kSettingsPanel);
  AddDiscardWarning(scene, panels, buttons, canvas);
  AddPause(scene, panels, buttons, canvas);
  AddStonesGone(scene, panels, buttons);
  AddDailyGold(scene, panels, buttons, canvas);
  AddTableControls(scene, panels, buttons);
}

}  // namespace okey
