#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace platform {

// The first object of each name among a scene's objects, for Scene::Find:
// the builders look objects up by name some seventy times while a table
// scene is made, and a walk over its objects for each costs more than
// making the whole index. Names can change at any time: a look-up after a
// name was set anywhere walks the objects, as it would without an index,
// and the index is made again only at the next look-up that follows no
// change, so a run of changes between look-ups never pays for making it.
class NameIndex {
 public:
  GameObject* Find(const std::vector<InScene<GameObject>>& objects, std::string_view name);

 private:
  static GameObject* Walk(const std::vector<InScene<GameObject>>& objects, std::string_view name);
  void Clear();
  // Lists every object not yet listed whose name no earlier one has.
  void ListUpTo(const std::vector<InScene<GameObject>>& objects);
  // Room for at least `names` within the fill allowed, with what is listed
  // kept.
  void Grow(std::size_t names);
  std::size_t Mask() const { return slots_.size() - 1; }

  // Open addressing: a power of two of slots, at most three quarters of
  // them used. A slot holds the name's hash in its upper half, which picks
  // the slot and is compared before any name is read, and one more than
  // the object's index in its lower half; 0 is a free slot.
  std::vector<std::uint64_t> slots_;
  // The objects before this one are listed.
  std::size_t listedUpTo_ = 0;
  // ObjectName::SetCount() at the last look-up, and whether the listing
  // still reflects the names as they were before it.
  std::uint64_t namesSetAt_ = 0;
  bool stale_ = true;
};

}  // namespace platform
