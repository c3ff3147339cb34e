/*
 * Adds the components that run and settle a match, and gives them the things they show: the purse,
 * the result table, the counters and a board for each seat. AddMatchFlow creates one object for
 * the new components but wires the match controller that the hand cycle made earlier. It also
 * builds onto panels and name plates that already exist, finding them by name. It must therefore
 * run after the table, the hand cycle and the game panels.
 */
#include "scenes/match_flow_scene.h"

#include <stdexcept>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/play_manager.h"
#include "hand/return_the_gold.h"
#include "hand/save_statistics.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/animator.h"
#include "platform/core/guard.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/canvas_layout.h"
#include "scenes/scene_parts.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;
namespace C = canvas_layout;

constexpr platform::Color kCounterPlate{0.0f, 0.0f, 0.0f, 0.35f};
constexpr platform::Color kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
constexpr platform::Color kCell{0.22f, 0.27f, 0.36f, 1.0f};

// The result table: a heading per hand, a row per seat (avatar, name, the
// six hand scores, the total), the winner's row below, and the control
// that goes on.
constexpr float kFirstHandX = -230.0f;
// The six columns stand at -230, -100, 30, 160, 290 and 420. Cells are 120 wide, so 10 stays free
// between neighbours, and the last one ends at 480, just before the total, which begins at 490.
constexpr float kHandStepX = 130.0f;
constexpr float kHeadingY = 300.0f;
constexpr float kFirstRowY = 210.0f;
// Rows are 80 high, so a step of 90 leaves 10 between them. The four seats stand at 210, 120, 30
// and -60, and the last one ends at -100, above the winner's row, whose top is at -145.
constexpr float kRowStepY = 90.0f;
// Only the size is used; each row works out its own position.
constexpr UiBox kRow{{0.0f, 0.0f}, {1320.0f, 80.0f}};
constexpr UiBox kWinnerRow{{0.0f, -190.0f}, {900.0f, 90.0f}};
constexpr UiBox kGoOn{{0.0f, -320.0f}, {320.0f, 84.0f}};

// Hands count from 1: hand 4 gives -230 + 3 * 130 = 160. Headings and score cells both use this,
// which keeps them in line.
float HandX(int hand) { return kFirstHandX + kHandStepX * static_cast<float>(hand - 1); }

GameObject& Plate(Scene& scene, const std::string& name, GameObject& parent, const UiBox& box, platform::Color colour) {
  GameObject& plate = UiElement(scene, name, parent, box);
  plate.AddComponent<platform::Image>().color = colour;
  return plate;
}

// The panel must already exist under the name finishPnl. Everything is made as its child and
// stored in the result component, which reaches it through these fields.
void AddResultTable(Scene& scene, FinishTheGame& result) {
  GameObject& panel = Existing(scene, "finishPnl");
  result.continueBtn = &Plate(scene, "continueBtn", panel, kGoOn, {0.16f, 0.55f, 0.27f, 1.0f});
  result.continueBtn->AddComponent<platform::Button>().onClick.AddListener([] {
    platform::Guard([] { The(StartTheGame::startTheGame).StartContinueGame(); });
  });
  UiLabel(scene, "continueBtnTxt", *result.continueBtn, {{}, kGoOn.size}, 48).text = "▶";
  result.newAGameBtn = &Plate(scene, "newAGameBtn", panel, kGoOn, {0.16f, 0.55f, 0.27f, 1.0f});
  // Lies in the same box as the continue button, so the two must not show together; continue is
  // the one visible at first.
  result.newAGameBtn->SetActive(false);
  for (int hand = 1; hand <= 6; ++hand) {
    const UiBox cell{{HandX(hand), kHeadingY}, {120.0f, 50.0f}};
    GameObject& heading = UiElement(scene, "title" + std::to_string(hand), panel, cell);
    // The first hand's heading is left out of title, so entry 1 is not set here; its label is
    // still stored in titleTxt1 like the others.
    if (hand >= 2) result.title[hand] = &heading;
    result.titleTxt1[hand] = &UiLabel(scene, "titleTxt1_" + std::to_string(hand), heading, {{}, cell.size}, 26);
  }
  result.player0Bg = &Plate(scene, "player0Bg", panel, kWinnerRow, kCell);
  // Row 0 is the winner's row, which uses the plate made above; rows 1 to 4 are the seats.
  for (int row = 0; row <= 4; ++row) {
    const std::string r = std::to_string(row);
    // Row 1 gives 210 and row 4 gives 210 - 270 = -60. The value for row 0 goes unused.
    const UiBox rowBox{{0.0f, kFirstRowY - kRowStepY * static_cast<float>(row - 1)}, kRow.size};
    GameObject& parent = row == 0 ? *result.player0Bg : UiElement(scene, "row" + r, panel, rowBox);
    // In a seat's row the name runs from -560 to -300, between the avatar, which ends at -568, and
    // the first hand's cell, which starts at -290. The winner's row is narrower and has no cells,
    // so the name is centred.
    const float nameX = row == 0 ? 0.0f : -430.0f;
    const float avatarX = row == 0 ? -380.0f : -600.0f;
    result.playerNameTxt[row] = &UiLabel(scene, "player" + r + "NameTxt", parent, {{nameX, 0.0f}, {260.0f, 64.0f}}, 30);
    result.avatar[row] = &UiElement(scene, "avatar" + r, parent, {{avatarX, 0.0f}, {64.0f, 64.0f}})
                              .AddComponent<platform::Image>();
    // The winner's row has no total and no hand scores, so entry 0 of those arrays is not set
    // here.
    if (row == 0) continue;
    result.playerScoreTxt[row] = &UiLabel(scene, "player" + r + "ScoreTxt", parent, {{560.0f, 0.0f}, {140.0f, 64.0f}}, 32);
    for (int hand = 1; hand <= 6; ++hand) {
      const UiBox cell{{HandX(hand), 0.0f}, {120.0f, 64.0f}};
      GameObject& score = Plate(scene, "player" + r + "Hand" + std::to_string(hand), parent, cell, kCell);
      result.playerHandScoreBg[row][hand] = score.GetComponent<platform::Image>();
      // All these labels share the name score, so a look-up by name cannot tell them apart; the
      // array entry for row and hand is the way to reach one.
      result.playerHandScoreTxt[row][hand] = &UiLabel(scene, "score", score, {{}, cell.size}, 28);
    }
  }
  result.confettiPs = &scene.CreateObject("confettiPs").AddComponent<platform::ParticleSystem>();
  result.applauseAs = &panel.AddComponent<platform::AudioSource>();
  result.applauseAs->clip = "applause";
}

// The plate's image sits on the label's own object, so it has the same box as the text.
platform::Text& Counter(Scene& scene, const std::string& name, GameObject& parent, const UiBox& box) {
  platform::Text& counter = UiLabel(scene, name, parent, box, C::kCounterFontSize);
  counter.gameObject().AddComponent<platform::Image>().color = kCounterPlate;
  return counter;
}

// Avatar and name on the plate, the score beside it.
void AddSeatBoard(Scene& scene, StartTheGame& controller, int seat) {
  const std::string n = std::to_string(seat);
  GameObject& plate = Existing(scene, "p" + n + "NameBg");
  const platform::Vector2 size = C::kSeatPlate[static_cast<std::size_t>(seat - 1)].size;
  // The avatar is a square that fits the plate's height less the padding on both sides. For
  // example, a plate of 300 by 80 with a padding of 8 gives a square of 64 centred at -150 + 8 +
  // 32 = -110.
  const float inner = size.y - 2 * C::kPlatePadding;
  const float avatarX = -size.x / 2 + C::kPlatePadding + inner / 2;
  GameObject& avatar = UiElement(scene, "p" + n + "AvatarAnim", plate, {{avatarX, 0.0f}, {inner, inner}});
  avatar.AddComponent<platform::Image>();
  avatar.AddComponent<platform::Animator>();
  controller.pAvatarAnim[seat] = &avatar;

  // The layout decides for each seat whether the score goes below the plate or to its right;
  // either way the padding is the gap. For example, a plate 80 high, a score 40 high and a padding
  // of 8 give a centre at -60 - 8 = -68, so the score's top is at -48, 8 under the plate's edge.
  const UiBox scoreBox =
      C::kScoreBelowPlate[static_cast<std::size_t>(seat - 1)]
          ? UiBox{{0.0f, -(size.y + C::kScoreBelowHeight) / 2 - C::kPlatePadding}, {C::kScoreWidth, C::kScoreBelowHeight}}
          : UiBox{{size.x / 2 + C::kPlatePadding + C::kScoreWidth / 2, 0.0f}, {C::kScoreWidth, inner}};
  platform::Text& score = UiLabel(scene, "p" + n + "PuanTxt", plate, scoreBox, C::kScoreFontSize);
  controller.pPuanTxt[seat] = &score;
  // A scene object with a renderer of its own, not a child of the name plate.
  GameObject& scorePlate = scene.CreateObject("p" + n + "PuanBg");
  scorePlate.renderer = platform::Renderer{};
  // Unseen until the scoreboard gives it a place's colour.
  platform::Look& look = scorePlate.AddComponent<platform::Look>();
  look.fill = {0, 0, 0, 0};
  look.outline = {0, 0, 0, 0};
  // Where the table is drawn, the looks keep the plate behind the score.
  controller.pPuanBg[seat] = &look;

  // The name takes what the avatar leaves free. With the 300 by 80 plate and a padding of 8 it
  // runs from -70 to 142, which is 212 wide and centred at 36.
  const float nameLeft = avatarX + inner / 2 + C::kPlatePadding;
  const float nameRight = size.x / 2 - C::kPlatePadding;
  controller.pNameTxt[seat] = &UiLabel(scene, "p" + n + "NameTxt", plate,
                                       {{(nameLeft + nameRight) / 2, 0.0f}, {nameRight - nameLeft, inner}},
                                       C::kNameFontSize);
}

// Fills the controller's fields for the pile, the pot, the hand count and the four seats. wpStones
// has to be in the scene already.
void WireController(Scene& scene, StartTheGame& controller, GameObject& canvas) {
  controller.StonesCountTxt = &Counter(scene, "StonesCountTxt", canvas, C::kPileCount);
  controller.bowlsTxt = &Counter(scene, "bowlsTxt", canvas, C::kPot);
  controller.bowlsTxt->color = kGoldText;
  controller.wpStones = &Existing(scene, "wpStones");
  controller.whichGameCountTxt = &Counter(scene, "whichGameCountTxt", canvas, C::kHandCount);
  for (int seat = 1; seat <= 4; ++seat) AddSeatBoard(scene, controller, seat);
}

}  // namespace

void AddMatchFlow(Scene& scene) {
  GameObject& canvas = CanvasOf(scene, kTableCanvas);
  GameObject& object = scene.CreateObject("MatchFlow");
  // Components start in the order they are added, so changing the order of these calls changes the
  // order of their starts.
  object.AddComponent<PlayManager>();
  object.AddComponent<SaveStatistics>();
  GoldManager& gold = object.AddComponent<GoldManager>();
  // The purse shows on the bet panel and on the table.
  gold.goldTxt = &UiLabel(scene, "goldTxt", Existing(scene, "betPnl"), C::kBetPurse, 40);
  gold.goldTxt->color = kGoldText;
  gold.goldCountTxt = &Counter(scene, "goldCountTxt", canvas, C::kGold);
  gold.goldCountTxt->color = kGoldText;
  AddResultTable(scene, object.AddComponent<FinishTheGame>());
  object.AddComponent<ReturnTheGold>();
  // An object of the right name may still lack the component. The check below stops the build with
  // a clear message instead of letting the wiring use a null pointer.
  auto* controller = Existing(scene, "StartTheGame").GetComponent<StartTheGame>();
  if (controller == nullptr) throw std::runtime_error("the table scene has no match controller");
  WireController(scene, *controller, canvas);
}

}  // namespace okey
