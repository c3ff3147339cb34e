/*
 * Plays a turn for seat 1 by changing the table's lists and slot tags directly. PlayIfDue waits
 * until the turn has come and the rack lies still, then calls Draw if the rack is short and
 * Discard, which passes the turn to seat 2. A stone is tied to its slot by x position alone, so
 * both steps count on stones resting exactly on slots.
 */
#include "hand/scripted_human.h"

#include "hand/distribute_stones.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "platform/core/guard.h"
#include "table/player1.h"
#include "table/stone_manager.h"
#include "table/stone_moves.h"
#include "table/way_points.h"

namespace okey {
namespace {

constexpr int kStarterStones = 22;
constexpr float kDiscardFlight = 0.2f;

platform::GameObject* FirstEmpty(SlotList& row) {
  for (platform::GameObject* slot : row) {
    if (slot->tag == kEmpty) return slot;
  }
  return nullptr;
}

// The exact float comparison works because a resting stone has had the slot's own position copied
// to it. Just x is compared, so the caller must pass the right row.
platform::GameObject* SlotAt(SlotList& row, float x) {
  for (platform::GameObject* slot : row) {
    if (slot->transform().position().x == x) return slot;
  }
  return nullptr;
}

// Every stone of the row lies on a slot of it (none still flying there).
bool AtRest(const StoneList& stones, SlotList& row) {
  for (const Stone* stone : stones) {
    if (SlotAt(row, stone->transform().position().x) == nullptr) return false;
  }
  return true;
}

}  // namespace

bool ScriptedHuman::PlayIfDue() {
  return platform::Guarded(false, [&] {
    StartTheGame& match = The(StartTheGame::startTheGame);
    StoneManager& table = The(StoneManager::stoneManager);
    if (!match.gameState || match.order != 1) return false;
    // The rack is still being laid out after the deal.
    if (!table.player1istaka.Empty() || The(Player1::player1).layoutPending()) return false;
    WayPoints& slots = The(WayPoints::wayPoints);
    if (!AtRest(table.player1istakaTop, slots.wpTopList) || !AtRest(table.player1istakaBottom, slots.wpBottomList)) {
      return false;
    }
    // Without this reset, a turn that draws nothing would discard the stone drawn on an earlier
    // turn.
    drawn_ = nullptr;
    // Both rows count together: 21 stones draw up to 22 and discard back to 21, while a starting
    // rack of 22 goes straight to the discard.
    if (table.player1istakaTop.Count() + table.player1istakaBottom.Count() < kStarterStones) Draw();
    Stone* discard = drawn_;
    if (discard == nullptr) {
      discard = table.player1istakaTop.Empty() ? table.player1istakaBottom[0] : table.player1istakaTop[0];
    }
    Discard(*discard);
    return true;
  });
}

void ScriptedHuman::Draw() {
  StoneManager& table = The(StoneManager::stoneManager);
  WayPoints& slots = The(WayPoints::wayPoints);
  Stone& stone = *table.stones[0];
  platform::GameObject* slot = FirstEmpty(slots.wpTopList);
  StoneList* row = &table.player1istakaTop;
  if (slot == nullptr) {
    // With both rows full this fails before any list has changed, so the stone stays in the pile.
    slot = &The(FirstEmpty(slots.wpBottomList));
    row = &table.player1istakaBottom;
  }
  table.stones.Remove(&stone);
  row->Add(&stone);
  slot->tag = kFull;
  stone.transform().SetEulerAngles(platform::Vector3::Zero());
  KillStoneMove(stone);
  stone.transform().SetPosition(slot->transform().position());
  // Drawn: both take-covers close again until seat 4's next discard.
  The(table.stonesOn).SetActive(true);
  The(table.discardedP4On).SetActive(true);
  The(StartTheGame::startTheGame).WriteStonesCountTxt();
  drawn_ = &stone;
}

void ScriptedHuman::Discard(Stone& stone) {
  StoneManager& table = The(StoneManager::stoneManager);
  WayPoints& slots = The(WayPoints::wayPoints);
  const bool top = table.player1istakaTop.Contains(&stone);
  SlotList& row = top ? slots.wpTopList : slots.wpBottomList;
  // The slot is looked up before the stone flies off, while its x still matches; freeing the tag
  // lets a later draw use the slot.
  if (platform::GameObject* slot = SlotAt(row, stone.transform().position().x)) slot->tag = kEmpty;
  (top ? table.player1istakaTop : table.player1istakaBottom).Remove(&stone);
  table.player1Discarded.Add(&stone);
  DistributeStones& plates = The(DistributeStones::distributeStones);
  MoveStone(stone, The(plates.wpDiscardedP[1]).transform().position(), kDiscardFlight);
  plates.SetSpot(1, plates.discardedRedMt);
  plates.SetSpot(2, plates.discardedGreenMt);
  plates.SetPlate(2, plates.avatarBg1);
  plates.SetPlate(1, plates.avatarBg);
  // Ends the turn: PlayIfDue declines until the order is back at 1.
  The(StartTheGame::startTheGame).order = 2;
}

}  // namespace okey
