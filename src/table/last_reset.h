#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/game_object.h"

namespace okey {

// What a reset left in a group of objects. Transforms and tags count every
// change of place, scale, parent and text, and only ever up: while the same
// objects, all roots, add up to the same count, none of them was touched
// since, and they still hold what the reset gave them. A reset to the same
// targets may then pass over the whole group. A group with an object under
// a parent is never taken as held: the parent may have moved.
class LastReset {
 public:
  using Group = std::span<platform::GameObject* const>;

  bool StillHolds(Group objects) const {
    if (!roots_ || objects.size() != objects_.size()) return false;
    std::uint64_t changes = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const platform::GameObject* object = objects[i];
      if (object != objects_[i]) return false;
      changes += Changes(*object);
    }
    return changes == changes_;
  }
  // Called once the reset set the group.
  void Record(Group objects) {
    objects_.assign(objects.begin(), objects.end());
    roots_ = std::ranges::all_of(objects, [](const platform::GameObject* object) {
      return object->transform().parent() == nullptr;
    });
    changes_ = 0;
    for (const platform::GameObject* object : objects) changes_ += Changes(*object);
  }
  // The reset's targets moved: the group must be set again.
  void Forget() { roots_ = false; }

 private:
  static std::uint64_t Changes(const platform::GameObject& object) {
    return object.transform().changeCount() + object.tag.changeCount();
  }

  std::vector<platform::GameObject*> objects_;
  std::uint64_t changes_ = 0;
  // False too while nothing is recorded.
  bool roots_ = false;
};

}  // namespace okey
