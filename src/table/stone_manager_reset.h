#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

  // What the last reset left in a stone's name and tag and in its value's:
  // the sum of their change counts then, with the stone and value they were
  // read from.
  struct LastTexts {
    const platform::GameObject* stone = nullptr;
    const platform::GameObject* value = nullptr;
    std::uint64_t changes = 0;
  };

 private:
  void ClearLists();
  void ClearMeldLists();

  // By place in its default list, for the fake okeys and then the eight
  // colour pools in the order they are reset. Most stones leave a hand
  // with their texts untouched.
  std::array<std::vector<LastTexts>, 9> lastTexts_;
};

}  // namespace okey
