#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "table/divid_into_colors.h"
#include "table/numbered.h"
#include "table/stone.h"

namespace okey {

// Lays the human's whole hand out on the two rack rows: split, arranged
// into groups, then (0.2 s later) the okeys, the valid melds and the other
// groups placed with one free slot after each.
class Player1 : public platform::Component {
 public:
  static inline Player1* player1 = nullptr;

  void Awake() override { player1 = this; }
  void OnDestroy() override {
    if (player1 == this) player1 = nullptr;
  }

  void StartPlayer1();
  // Sorts the groups of `lst` (the hand list) into the queues and places them.
  platform::Routine ReOrder(StoneList& lst);

  // True from a layout's start until its routine has placed the hand.
  bool layoutPending() const { return layout_.IsRunning(); }

  DividIntoColors dividIntoColors;
  // The layout's own spacer pool, filled by the scene.
  StoneList goEmpty;
  StoneList istaka1;
  StoneList istaka2;
  StoneList newLst;
  // Seat markers 1 to 4, placed by the scene.
  Numbered<platform::GameObject*, 1, 4> playerPos;
  Stone* go = nullptr;
  int goEmptyCnt = 0;
  int cnt = 0;
  int okcnt = 0;
  bool reOrder = false;
  float x = 0;
  float y = 0;
  float z = 0;

 private:
  void SetStartPoint(int dealer);
  void SortIntoQueues(StoneList& lst);
  void PlaceQueue(StoneList& queue);

  platform::RoutineHandle layout_;
};

}  // namespace okey
