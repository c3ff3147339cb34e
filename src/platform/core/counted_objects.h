#pragma once

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

// The change counts of an object that something worked out from it
// depends on: a sum of names', tags' and transforms' counts, as chosen.
using ChangeCounts = std::uint64_t (*)(const GameObject& object);

inline std::uint64_t TextChanges(const GameObject& object) {
  return object.name.changeCount() + object.tag.changeCount();
}
inline std::uint64_t TagAndPlaceChanges(const GameObject& object) {
  return object.tag.changeCount() + object.transform().changeCount();
}

// Objects in an order as they stood at one moment, told by change counts
// alone: which objects, and the sum of what `Counts` counts of each. The
// counts only grow, so while the same objects in the same order add up to
// the same sum, each of their counts stays, and whatever was worked out
// from them then holds still.
template <ChangeCounts Counts>
class CountedObjects {
 public:
  // `objects` (a range of object pointers) are those taken, in their order,
  // with none of them changed since in what is counted. A null pointer is
  // never one of those taken.
  template <class Objects>
    requires std::ranges::random_access_range<Objects> && std::ranges::sized_range<Objects>
  bool Same(const Objects& objects) const {
    const std::size_t count = std::ranges::size(objects);
    if (!taken_ || count != objects_.size()) return false;
    // One index into both, a step fewer an object than two iterators: the
    // table's groups of slots are asked about every deal.
    const auto asked = std::ranges::begin(objects);
    std::uint64_t counts = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const GameObject* object = asked[static_cast<std::ptrdiff_t>(i)];
      if (object != objects_[i]) return false;
      counts += Counts(*object);
    }
    return counts == counts_;
  }
  // Takes `objects`, none of them null, as they are now: true, unless
  // `accepts` refuses one of them, which keeps nothing. Each is offered to
  // `accepts` in its order, as it is counted.
  template <std::ranges::sized_range Objects, class Accepts>
  bool Take(const Objects& objects, Accepts&& accepts) {
    taken_ = false;
    objects_.resize(std::ranges::size(objects));
    counts_ = 0;
    auto taken = objects_.begin();
    for (const GameObject* object : objects) {
      if (!accepts(*object)) return false;
      *taken++ = object;
      counts_ += Counts(*object);
    }
    taken_ = true;
    return true;
  }
  template <std::ranges::sized_range Objects>
  void Take(const Objects& objects) {
    Take(objects, [](const GameObject&) { return true; });
  }
  // Nothing is the same as what was taken until the next Take.
  void Forget() { taken_ = false; }

 private:
  std::vector<const GameObject*> objects_;
  std::uint64_t counts_ = 0;
  bool taken_ = false;
};

}  // namespace platform
