#include "tablemelds/neighbours.h"

#include <stdexcept>
#include <string>

#include "hand/notification_manager.h"
#include "hand/start_the_game.h"
#include "human/button_click_3d.h"
#include "human/drag_and_drop.h"
#include "ui/button_control.h"

namespace okey::neighbours {
namespace {

constexpr int kHumanSeat = 1;

// A neighbour missing from the scene is a failure of the operation, not a
// crash of the game.
template <class T>
T& Present(T* instance, const char* name) {
  if (instance == nullptr) throw std::logic_error(std::string(name) + " is not in the scene");
  return *instance;
}

DragAndDrop& Hand() { return Present(DragAndDrop::dragAndDrop, "DragAndDrop"); }
ButtonClick3D& Buttons() { return Present(ButtonClick3D::buttonClick3D, "ButtonClick3D"); }

}  // namespace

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

const StoneList& UsefulLst() { return Buttons().usefulLst; }

void AddStoneToUseful() { Buttons().AddStoneToUseful(); }

void TakeBackBtnClose() { Present(ButtonControl::buttonControl, "ButtonControl").TakeBackBtnClose(); }

bool IsHumansTurn() { return Present(StartTheGame::startTheGame, "StartTheGame").order == kHumanSeat; }

void ErrorMessage(int number) {
  Present(NotificationManager::notificationManager, "NotificationManager").ErrorMessage(number, "");
}

}  // namespace okey::neighbours
