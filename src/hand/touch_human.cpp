#include "hand/touch_human.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "hand/scene_instance.h"
#include "hand/start_player.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"
#include "table/player1.h"
#include "table/stone_manager.h"
#include "table/way_points.h"
#include "ui/panel_control.h"

namespace okey {
namespace {

constexpr int kStarterStones = 22;
constexpr int kRowSlots = 19;
constexpr int kMostPointsNotOpening = 100;
// Frames for a stone's flight after a drop, and for an opening's melds.
constexpr int kFlightFrames = 20;
constexpr int kOpeningFrames = 80;
// The buttons beside the rack act after this lock-out.
constexpr float kButtonsUnlocked = 10.0f;

int RackCount() {
  const StoneManager& table = The(StoneManager::stoneManager);
  return table.player1istakaTop.Count() + table.player1istakaBottom.Count();
}

// The x of a stone or slot.
float XOf(const platform::GameObject& object) { return object.transform().position().x; }

// Some slot of the row stands at `x`. The slots stand a whole step apart
// from the first, so the slot that many steps along is tried before all of
// them. `first` is where the first slot stands and `count` how many there
// are, as a float. The slot tried is in range by the test before it, so it
// is read unchecked, and its index fits an int: the bits of floats of one
// sign order as the floats do, and a negative one's are above every
// positive one's, so a step count below `count` in bits is one from 0 up to
// below it.
bool OnASlot(std::span<platform::GameObject* const> slots, float first, float count, float x) {
  const float steps = x - first;
  if (std::bit_cast<std::uint32_t>(steps) < std::bit_cast<std::uint32_t>(count)) [[likely]] {
    if (XOf(*slots[static_cast<std::size_t>(static_cast<int>(steps))]) == x) [[likely]] {
      return true;
    }
  }
  return std::ranges::any_of(slots, [x](const platform::GameObject* slot) { return XOf(*slot) == x; });
}

// Every stone of the row stands on the x of one of the row's slots.
bool AtRest(const StoneList& row, const SlotList& slots) {
  if (row.Empty()) return true;
  if (slots.Empty()) return false;
  const std::span<platform::GameObject* const> places = slots.items();
  const float first = XOf(*places[0]);
  const auto count = static_cast<float>(places.size());
  for (const Stone* stone : row) {
    if (!OnASlot(places, first, count, XOf(*stone))) return false;
  }
  return true;
}

// The first rack slot no stone of its row lies on.
bool FreeSlot(RackRow& row, int& slot) {
  StoneManager& table = The(StoneManager::stoneManager);
  for (RackRow candidate : {RackRow::Top, RackRow::Bottom}) {
    const StoneList& stones = candidate == RackRow::Top ? table.player1istakaTop : table.player1istakaBottom;
    for (int k = 0; k < kRowSlots; ++k) {
      const float x = HandTouches::RackSlot(candidate, k).x;
      bool taken = false;
      for (const Stone* stone : stones) taken = taken || stone->transform().position().x == x;
      if (!taken) {
        row = candidate;
        slot = k;
        return true;
      }
    }
  }
  return false;
}

bool OnRack(Stone* stone) {
  const StoneManager& table = The(StoneManager::stoneManager);
  return stone != nullptr && (table.player1istakaTop.Contains(stone) || table.player1istakaBottom.Contains(stone));
}

Stone* FirstRackStone() {
  StoneManager& table = The(StoneManager::stoneManager);
  if (!table.player1istakaTop.Empty()) return table.player1istakaTop[0];
  return table.player1istakaBottom.Empty() ? nullptr : table.player1istakaBottom[0];
}

// A stone that could still be laid off would bring up the discard warning;
// when every stone could, the warning is what the player would see too.
Stone* Discardable(Stone* preferred) {
  const StoneList& useful = The(ButtonClick3D::buttonClick3D).usefulLst;
  if (OnRack(preferred) && !useful.Contains(preferred)) return preferred;
  StoneManager& table = The(StoneManager::stoneManager);
  for (const StoneList* row : {&table.player1istakaTop, &table.player1istakaBottom}) {
    for (Stone* stone : *row) {
      if (!useful.Contains(stone)) return stone;
    }
  }
  return OnRack(preferred) ? preferred : FirstRackStone();
}

// Fully grown in: a click lands where the player sees the button.
bool Shown(const platform::GameObject* panel) {
  return panel != nullptr && panel->activeInHierarchy() && panel->transform().localScale().x >= 1.0f;
}

// A click on the middle of the named button, as the window hands the
// player's click to the screen's controls.
bool ClickButton(std::string_view name) {
  for (const auto& object : platform::Engine::Current().activeScene()->objects()) {
    if (object->name != name || !object->activeInHierarchy()) continue;
    const platform::RectTransform* rect = object->GetComponent<platform::RectTransform>();
    if (rect == nullptr) return false;
    const platform::UiRect face = platform::ScreenRectOf(*rect);
    return platform::ClickAt(face.min + face.size * 0.5f);
  }
  return false;
}

}  // namespace

bool TouchHuman::PanelAwaitsAnswer() const {
  const PanelControl& panels = The(PanelControl::panelControl);
  if (!panels.openPnl) return false;
  return (panels.finish && Shown(panels.winPnl)) ||
         (panels.AwaitsDiscardAnswer() && Shown(panels.continueDiscardedPnl));
}

// The okey finish's pot is seen and closed, which ends the hand; a discard
// that brought up the warning is let go at its cost, since every stone left
// could have been laid off and the turn must end.
bool TouchHuman::AnswerPanel() {
  if (!AwaitsAnswer()) return false;
  const bool pot = The(PanelControl::panelControl).finish;
  ClickButton(pot ? "winPnlCloseBtn" : "discardedContinueBtn");
  wait_(kFlightFrames);
  return true;
}

bool TouchHuman::RackDue() const {
  const StartTheGame& match = The(StartTheGame::startTheGame);
  StoneManager& table = The(StoneManager::stoneManager);
  if (!match.gameState || match.order != 1) return false;
  if (!table.player1istaka.Empty() || The(Player1::player1).layoutPending()) return false;
  WayPoints& slots = The(WayPoints::wayPoints);
  return AtRest(table.player1istakaTop, slots.wpTopList) && AtRest(table.player1istakaBottom, slots.wpBottomList);
}

bool TouchHuman::PlayIfDue() {
  if (AnswerPanel()) return true;
  if (!Due()) return false;
  PlayTurn();
  return true;
}

bool TouchHuman::PlaySeenDue() {
  if (!AnswerPanel()) PlayTurn();
  return true;
}

// The rack is asked whether it is at rest again only after touches: the
// driver's own reading changes nothing, and the question walks both rows.
void TouchHuman::PlayTurn() {
  Stone* drawn = nullptr;
  if (RackCount() < kStarterStones) {
    drawn = Draw();
    if (drawn == nullptr || !Due()) return;
  }
  bool touched = false;
  if (!The(StartPlayer::startPlayer).openHandP[1]) touched = TryOpening();
  if (The(StartPlayer::startPlayer).openHandP[1]) touched = LayOff() || touched;
  if (touched && !Due()) return;
  if (RackCount() == 1) {
    touches_.ToIndicator(*FirstRackStone());
  } else if (Stone* discard = Discardable(drawn)) {
    touches_.ToOwnDiscard(*discard);
  }
  wait_(kFlightFrames);
}

Stone* TouchHuman::Draw() {
  StoneManager& table = The(StoneManager::stoneManager);
  if (table.stones.Empty()) return nullptr;
  Stone* top = table.stones[0];
  RackRow row = RackRow::Top;
  int slot = 0;
  if (!FreeSlot(row, slot)) return nullptr;
  touches_.ToRack(*top, row, slot);
  wait_(kFlightFrames);
  return table.stones.Contains(top) ? nullptr : top;
}

bool TouchHuman::TryOpening() {
  if (The(DragAndDrop::dragAndDrop).perCount <= kMostPointsNotOpening) return false;
  if (The(StartPlayer::startPlayer).t < kButtonsUnlocked) return false;
  TapButton("openToSerialBtn");
  wait_(kOpeningFrames);
  return true;
}

// Each stone the rack's lay-off evaluation lists, onto its meld, while the
// rack keeps a stone to end the turn with.
bool TouchHuman::LayOff() {
  bool touched = false;
  ButtonClick3D& buttons = The(ButtonClick3D::buttonClick3D);
  for (int i = 0; i < buttons.usefulLst.Count() && i < buttons.listName.Count() && RackCount() > 1; ++i) {
    Stone* stone = buttons.usefulLst[i];
    const int meld = buttons.listName[i];
    if (meld < 1 || meld > 24) continue;
    const StoneList& target = The(StoneManager::stoneManager).openPerLst[meld];
    const int before = target.Count();
    touches_.ToTableRow(*stone, meld);
    touched = true;
    wait_(kFlightFrames * 2);
    if (target.Count() > before) ++layOffs_;
  }
  return touched;
}

void TouchHuman::TapButton(std::string_view tag) {
  for (const auto& object : platform::Engine::Current().activeScene()->objects()) {
    if (object->tag == tag && object->activeInHierarchy()) {
      touches_.script().Tap(object->transform().position());
      return;
    }
  }
}

}  // namespace okey
