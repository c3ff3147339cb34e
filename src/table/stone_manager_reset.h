#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/vector.h"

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

  // What a stone was left holding by its last restore: while it is that very
  // stone, a root, with those children, its transform counts the same
  // changes and its and its value's names and tags add up to the same
  // change counts, it still holds all of it, and so does what is not
  // counted as long as it reads the same.
  struct RestoredStone {
    const platform::GameObject* stone = nullptr;
    const platform::GameObject* value = nullptr;
    const platform::GameObject* highlight = nullptr;
    std::uint64_t placeCount = 0;
    std::uint64_t textCounts = 0;
  };

 private:
  void ClearLists();
  void ClearMeldLists();

  // One for each stone of each default list: the eight pools in their
  // order, then the fake okeys. Most stones of a deal that is not played
  // out, and the pile's stones left in a hand, are passed over.
  static constexpr std::size_t kFakes = 8;
  std::array<std::vector<RestoredStone>, 9> restored_;
  // Where the stones restored were put.
  platform::Vector3 restoredAt_{};
};

}  // namespace okey
