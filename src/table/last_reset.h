#pragma once

#include <span>

#include "platform/core/counted_objects.h"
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

  bool StillHolds(Group objects) const { return held_.Same(objects); }
  // Called once the reset set the group.
  void Record(Group objects) {
    held_.Take(objects, [](const platform::GameObject& object) { return object.transform().parent() == nullptr; });
  }
  // The reset's targets moved: the group must be set again.
  void Forget() { held_.Forget(); }

 private:
  platform::CountedObjects<platform::TagAndPlaceChanges> held_;
};

}  // namespace okey
