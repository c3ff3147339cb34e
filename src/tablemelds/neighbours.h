#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "table/stone.h"

// What the open melds use of their neighbours (the human's input and
// buttons, the turn state, the messages, the take-back button), gathered in
// one place so that each use reads as one call.
namespace okey::neighbours {

// The human's row pointers; none while the human's input is not in the scene.
platform::GameObject* ArrowLeft();
platform::GameObject* ArrowRight();
void SetBmark(bool value);
// Sends the stone the human is dragging back to its rack slot.
void SendBack();
// The shared scratch list of colour tags and its exactly-once test.
platform::List<std::string>& TagsLst();
bool IsThereTag(const std::string& tag);

StoneList& TakeBackLst();
void AddBackLst(Stone& stone);
const StoneList& UsefulLst();
// Asks for a fresh evaluation of which rack stones can be laid off.
void AddStoneToUseful();
void TakeBackBtnClose();

// The turn code names the human.
bool IsHumansTurn();
void ErrorMessage(int number);

}  // namespace okey::neighbours
