#include "platform/core/name_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace platform {
namespace {

template <class Word>
std::uint64_t Load(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Object names are a few letters and digits ("wpRow12_7", "R1"): their
// length and two loads of their first and last bytes, which may overlap,
// spread them over the slots well enough, for less than the library's hash
// of every byte costs. Longer names take the library's.
std::size_t HashOf(std::string_view name) {
  const char* at = name.data();
  const std::size_t size = name.size();
  if (size > 16) return std::hash<std::string_view>{}(name);
  std::uint64_t word = 0;
  if (size >= 8) {
    word = Load<std::uint64_t>(at) ^ std::rotl(Load<std::uint64_t>(at + size - 8), 29);
  } else if (size >= 4) {
    word = Load<std::uint32_t>(at) | Load<std::uint32_t>(at + size - 4) << 32;
  } else if (size >= 2) {
    word = Load<std::uint16_t>(at) | Load<std::uint16_t>(at + size - 2) << 16;
  } else if (size == 1) {
    word = static_cast<unsigned char>(at[0]);
  }
  // The slot is read from the low bits, which the product's high bits are
  // folded into.
  const std::uint64_t hash = (word ^ size) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace

GameObject* NameIndex::Find(const std::vector<InScene<GameObject>>& objects, std::string_view name) {
  if (namesSetAt_ != ObjectName::SetCount()) {
    namesSetAt_ = ObjectName::SetCount();
    stale_ = true;
    return Walk(objects, name);
  }
  if (stale_) {
    Clear();
    stale_ = false;
  }
  // Room for every object at once, rather than growing through each size
  // on the way.
  if (2 * objects.size() > slots_.size()) Grow(objects.size());
  for (; listedUpTo_ < objects.size(); ++listedUpTo_) Add(*objects[listedUpTo_]);
  if (slots_.empty()) return nullptr;
  for (std::size_t at = HashOf(name) & Mask();; at = (at + 1) & Mask()) {
    GameObject* listed = slots_[at];
    if (listed == nullptr || listed->name == name) return listed;
  }
}

GameObject* NameIndex::Walk(const std::vector<InScene<GameObject>>& objects, std::string_view name) {
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
  }
  return nullptr;
}

void NameIndex::Clear() {
  std::fill(slots_.begin(), slots_.end(), nullptr);
  used_ = 0;
  listedUpTo_ = 0;
}

void NameIndex::Add(GameObject& object) {
  if (2 * (used_ + 1) > slots_.size()) Grow(used_ + 1);
  for (std::size_t at = HashOf(object.name) & Mask();; at = (at + 1) & Mask()) {
    GameObject*& slot = slots_[at];
    if (slot == nullptr) {
      slot = &object;
      ++used_;
      return;
    }
    if (slot->name == object.name) return;
  }
}

void NameIndex::Grow(std::size_t names) {
  std::vector<GameObject*> listed = std::exchange(slots_, std::vector<GameObject*>(std::bit_ceil(std::max<std::size_t>(64, 2 * names))));
  used_ = 0;
  // Every name listed is listed once, so the order they go back in does
  // not matter.
  for (GameObject* object : listed) {
    if (object != nullptr) Add(*object);
  }
}

}  // namespace platform
