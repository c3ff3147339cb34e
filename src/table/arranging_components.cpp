/*
 * Builds one object carrying the arranging components and fills Player1's seat markers and spacer
 * pool, which must be in place before StartPlayer1 reads a dealer's marker and its routine draws
 * spacers.
 */
#include "table/arranging_components.h"

#include <stdexcept>
#include <string>

#include "platform/core/scene.h"
#include "table/ok_stone.h"
#include "table/player1.h"
#include "table/put_in_order.h"
#include "table/re_order_button.h"
#include "table/set_pos.h"

namespace okey {
namespace {

platform::GameObject& Named(platform::Scene& scene, const std::string& name) {
  platform::GameObject* found = scene.Find(name);
  // A missing object stops the setup here, so no null marker is stored for a later layout to meet.
  if (!found) throw std::runtime_error("the table scene has no object " + name);
  return *found;
}

}  // namespace

void AddArrangingComponents(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("Arranging");
  object.AddComponent<PutInOrder>();
  object.AddComponent<SetPos>();
  object.AddComponent<ReOrderButton>();
  object.AddComponent<OkStone>();
  Player1& player1 = object.AddComponent<Player1>();
  for (int seat = 1; seat <= 4; ++seat) {
    // The index is the seat number itself, as SetStartPoint looks it up by dealer: seat 3 holds
    // "player3Pos".
    player1.playerPos[seat] = &Named(scene, "player" + std::to_string(seat) + "Pos");
  }
  const platform::Transform& pool = Named(scene, "player1GoEmpty").transform();
  // Child order becomes pool order: each layout draws from index 0 upward, one spacer per queued
  // group, so the pool needs a child for every group.
  for (int i = 0; i < pool.childCount(); ++i) player1.goEmpty.Add(&pool.GetChild(i).gameObject());
}

}  // namespace okey
