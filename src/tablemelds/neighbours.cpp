/*
 * Forwards each call to the scene component that owns the state or action, and keeps no state of
 * its own. The component is looked up through its static pointer on every call, so no reference
 * outlasts a change of scene here. Lists come back by reference, so what a caller changes in them
 * is changed for their owner too.
 */
#include "tablemelds/neighbours.h"

#include <string>

#include "hand/notification_manager.h"
#include "hand/scene_instance.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "ui/button_control.h"

namespace okey::neighbours {
namespace {

constexpr int kHumanSeat = 1;

DragAndDrop& Hand() { return The(DragAndDrop::dragAndDrop); }
ButtonClick3D& Buttons() { return The(ButtonClick3D::buttonClick3D); }

}  // namespace

// Tests the pointer itself instead of going through Hand(), so a caller can ask without the input
// present and must check for null.
platform::GameObject* ArrowLeft() { return DragAndDrop::dragAndDrop ? DragAndDrop::dragAndDrop->arrowLeft : nullptr; }

platform::GameObject* ArrowRight() {
  return DragAndDrop::dragAndDrop ? DragAndDrop::dragAndDrop->arrowRight : nullptr;
}

void SetBmark(bool value) { Hand().bmark = value; }

void SendBack() { Hand().SendBack(); }

platform::List<std::string>& TagsLst() { return Hand().tagsLst; }

bool IsThereTag(const std::string& tag) { return Hand().IsThereTag(tag); }

StoneList& TakeBackLst() { return Buttons().takeBackLst; }

void AddBackLst(Stone& stone) { Buttons().AddBackLst(&stone); }

// Const, unlike TakeBackLst: callers read this list and have it refilled through AddStoneToUseful.
const StoneList& UsefulLst() { return Buttons().usefulLst; }

void AddStoneToUseful() { Buttons().AddStoneToUseful(); }

void TakeBackBtnClose() { The(ButtonControl::buttonControl).TakeBackBtnClose(); }

bool IsHumansTurn() { return The(StartTheGame::startTheGame).order == kHumanSeat; }

void ErrorMessage(int number) {
  The(NotificationManager::notificationManager).ErrorMessage(number, "");
}

}  // namespace okey::neighbours
