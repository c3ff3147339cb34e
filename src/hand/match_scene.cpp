/*
 * Adds the objects of the match flow to a table scene and stores pointers to them in the
 * components. AddMatchFlow puts the flow's components on one MatchFlow object, then has helpers
 * fill in the result table and the match controller. Objects that must already be there are looked
 * up, and a missing one throws; the rest are created on the spot. BuildMatchTable runs the whole
 * build in the order those lookups need.
 */
#include "hand/match_scene.h"

#include <stdexcept>
#include <string>

#include "hand/finish_the_game.h"
#include "hand/gold_manager.h"
#include "hand/hand_scene.h"
#include "hand/play_manager.h"
#include "hand/return_the_gold.h"
#include "hand/save_statistics.h"
#include "hand/start_the_game.h"
#include "human/human_components.h"
#include "platform/core/animator.h"
#include "platform/core/look.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"
#include "scenes/table_scene.h"
#include "table/arranging_components.h"
#include "ui/game_panels.h"

namespace okey {
namespace {

using platform::GameObject;
using platform::Scene;

// Fails while the scene is built, with the name in the message, so that a missing object does not
// surface later as a null pointer.
GameObject& Existing(Scene& scene, const std::string& name) {
  GameObject* found = scene.Find(name);
  if (found == nullptr) throw std::runtime_error("the table scene has no " + name);
  return *found;
}

GameObject& Element(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& element = scene.CreateObject(name, &parent);
  element.AddComponent<platform::RectTransform>();
  return element;
}

platform::Text& Label(Scene& scene, const std::string& name, GameObject& parent) {
  return Element(scene, name, parent).AddComponent<platform::Text>();
}

void AddResultTable(Scene& scene, FinishTheGame& result) {
  GameObject& panel = Existing(scene, "finishPnl");
  result.continueBtn = &Element(scene, "continueBtn", panel);
  result.newAGameBtn = &Element(scene, "newAGameBtn", panel);
  result.newAGameBtn->SetActive(false);
  for (int hand = 1; hand <= 6; ++hand) {
    GameObject& heading = Element(scene, "title" + std::to_string(hand), panel);
    // The first heading is reached through its label titleTxt1[1]; title[1] is not set here.
    if (hand >= 2) result.title[hand] = &heading;
    result.titleTxt1[hand] = &Label(scene, "titleTxt1_" + std::to_string(hand), heading);
  }
  result.player0Bg = &Element(scene, "player0Bg", panel);
  for (int row = 0; row <= 4; ++row) {
    // Row 0 sits directly under player0Bg and ends after its name and avatar. Rows 1 to 4 each get
    // an object of their own, a score and six hand cells.
    GameObject& parent = row == 0 ? *result.player0Bg : Element(scene, "row" + std::to_string(row), panel);
    const std::string r = std::to_string(row);
    result.playerNameTxt[row] = &Label(scene, "player" + r + "NameTxt", parent);
    result.avatar[row] = &Element(scene, "avatar" + r, parent).AddComponent<platform::Image>();
    if (row == 0) continue;
    result.playerScoreTxt[row] = &Label(scene, "player" + r + "ScoreTxt", parent);
    for (int hand = 1; hand <= 6; ++hand) {
      GameObject& cell = Element(scene, "player" + r + "Hand" + std::to_string(hand), parent);
      result.playerHandScoreBg[row][hand] = &cell.AddComponent<platform::Image>();
      // All 24 of these labels, 4 rows by 6 hands, are named "score", so their place in the array
      // tells them apart and a search by name cannot.
      result.playerHandScoreTxt[row][hand] = &Label(scene, "score", cell);
    }
  }
  result.confettiPs = &scene.CreateObject("confettiPs").AddComponent<platform::ParticleSystem>();
  result.applauseAs = &panel.AddComponent<platform::AudioSource>();
  result.applauseAs->clip = "applause";
}

void WireController(Scene& scene, StartTheGame& controller, GameObject& canvas) {
  controller.StonesCountTxt = &Label(scene, "StonesCountTxt", canvas);
  controller.bowlsTxt = &Label(scene, "bowlsTxt", canvas);
  controller.wpStones = &Existing(scene, "wpStones");
  controller.whichGameCountTxt = &Label(scene, "whichGameCountTxt", canvas);
  for (int seat = 1; seat <= 4; ++seat) {
    const std::string n = std::to_string(seat);
    // The plate and the avatar are created without a parent, while the seat's two labels hang
    // under the canvas.
    GameObject& plate = scene.CreateObject("p" + n + "PuanBg");
    plate.renderer = platform::Renderer{};
    controller.pPuanBg[seat] = &plate.AddComponent<platform::Look>();
    controller.pPuanTxt[seat] = &Label(scene, "p" + n + "PuanTxt", canvas);
    controller.pNameTxt[seat] = &Label(scene, "p" + n + "NameTxt", canvas);
    GameObject& avatar = scene.CreateObject("p" + n + "AvatarAnim");
    avatar.AddComponent<platform::Image>();
    avatar.AddComponent<platform::Animator>();
    controller.pAvatarAnim[seat] = &avatar;
  }
}

}  // namespace

// Call it once for a scene: it does not look for an earlier MatchFlow, and what it added before a
// throw is not taken back.
void AddMatchFlow(Scene& scene) {
  GameObject& canvas = Existing(scene, "Canvas");
  GameObject& object = scene.CreateObject("MatchFlow");
  object.AddComponent<PlayManager>();
  object.AddComponent<SaveStatistics>();
  GoldManager& gold = object.AddComponent<GoldManager>();
  gold.goldTxt = &Label(scene, "goldTxt", canvas);
  gold.goldCountTxt = &Label(scene, "goldCountTxt", canvas);
  AddResultTable(scene, object.AddComponent<FinishTheGame>());
  object.AddComponent<ReturnTheGold>();
  auto* controller = Existing(scene, "StartTheGame").GetComponent<StartTheGame>();
  if (controller == nullptr) throw std::runtime_error("the table scene has no match controller");
  WireController(scene, *controller, canvas);
}

void BuildMatchTable(Scene& scene) {
  BuildTableScene(scene);
  AddArrangingComponents(scene);
  AddHandCycle(scene);
  AddHumanComponents(scene);
  AddGamePanels(scene);
  // Comes last because it looks up Canvas, finishPnl, wpStones and StartTheGame without creating
  // them; run before they exist, it throws.
  AddMatchFlow(scene);
}

}  // namespace okey
