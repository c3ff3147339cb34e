/*
 * Puts together the table scene from the match table and the parts that are added to it, and
 * starts a match on it. Each addition first looks for an object by name and is left out when the
 * scene already has it, so the builder does not double parts. The play button and StartMatchNow
 * share one path to the match controller, which has to exist by the time either is used.
 */
#include "app/game_table_scene.h"

#include <stdexcept>

#include "computer/computer_player.h"
#include "hand/match_scene.h"
#include "hand/start_the_game.h"
#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/table_looks.h"
#include "scenes/table_scene.h"
#include "tablemelds/open_melds_scene.h"

namespace okey {
namespace {

using platform::GameObject;

// Searches depth first, the object itself before its children, and stops at the first button. It
// does not ask whether an object is active, so a hidden button counts too.
bool HasButton(const GameObject& object) {
  if (object.GetComponent<platform::Button>() != nullptr) return true;
  const platform::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    if (HasButton(transform.GetChild(i).gameObject())) return true;
  }
  return false;
}

// Until the bet panel has its own play button, a plain one starts the match
// the way that button will.
void AddPlayButtonStandIn(platform::Scene& scene) {
  GameObject* bet = scene.Find("betPnl");
  if (bet == nullptr || HasButton(*bet)) return;
  GameObject& button = scene.CreateObject("playBtn", bet);
  auto& rect = button.AddComponent<platform::RectTransform>();
  rect.anchoredPosition = {0.0f, -120.0f};
  rect.sizeDelta = {220.0f, 80.0f};
  button.AddComponent<platform::Image>().color = {0.16f, 0.55f, 0.27f, 1.0f};
  // The listener captures nothing and looks up the controller at the click, so the button can be
  // built before the controller exists.
  button.AddComponent<platform::Button>().onClick.AddListener([] { StartMatchNow(); });
  GameObject& caption = scene.CreateObject("playBtnTxt", &button);
  // The caption is as large as the button, so its centred text sits in the button's middle.
  caption.AddComponent<platform::RectTransform>().sizeDelta = rect.sizeDelta;
  auto& text = caption.AddComponent<platform::Text>();
  text.text = "▶";
  text.fontSize = 44;
  text.color = platform::Color::white();
  text.alignment = platform::TextAnchor::MiddleCenter;
}

}  // namespace

void BuildGameTableScene(platform::Scene& scene) {
  BuildMatchTable(scene);
  // The match table leaves out the subsystems that joined later.
  if (scene.Find("AddManually") == nullptr) AddOpenMelds(scene);
  if (scene.Find("Player2") == nullptr) AddComputerSeats(scene);
  // Comes after the other builders so that a button one of them put below the bet panel is found
  // and no second one is made.
  AddPlayButtonStandIn(scene);
  AddTableLooks(scene);
}

void RegisterGameTableScene(platform::Engine& engine) { engine.RegisterScene(kTableSceneIndex, BuildGameTableScene); }

void StartMatchNow() {
  // The null check throws inside the guard, so a missing controller takes the same failure path as
  // an exception from StartANewGame.
  platform::Guard([] {
    if (StartTheGame::startTheGame == nullptr) throw std::logic_error("no match controller to start a match");
    StartTheGame::startTheGame->StartANewGame();
  });
}

}  // namespace okey
