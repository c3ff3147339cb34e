#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace okey {

// Returns all 106 stones and every list of the table to their start state
// before each deal.
class StoneManagerReset : public platform::Component {
 public:
  static inline StoneManagerReset* stoneManagerReset = nullptr;

  void Awake() override { stoneManagerReset = this; }
  void OnDestroy() override {
    if (stoneManagerReset == this) stoneManagerReset = nullptr;
  }

  // Needs the rack slots in place: the cursors start on their first slots.
  void ResetIt();

  int name1 = 0;
  // The pile position, read at the start of each reset.
  float x = 0;
  float y = 0;
  float z = 0;

 private:
  void ClearLists();
  void ClearMeldLists();
};

}  // namespace okey
