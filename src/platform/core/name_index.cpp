#include "platform/core/name_index.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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
// spread them over the slots well enough; a longer name adds a load from
// its middle. Names alike in the bytes read only share a hash, which
// costs a comparison of the names, never a wrong answer.
// Inline: the listing hashes every object's name.
[[gnu::always_inline]] inline std::uint32_t HashOf(std::string_view name) {
  const char* at = name.data();
  const std::size_t size = name.size();
  std::uint64_t word = 0;
  if (size >= 8) {
    word = Load<std::uint64_t>(at) ^ std::rotl(Load<std::uint64_t>(at + size - 8), 29);
    if (size > 16) word ^= std::rotl(Load<std::uint64_t>(at + size / 2 - 4), 47);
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
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

constexpr std::uint64_t kIndexBits = 0xFFFFFFFFull;

std::uint32_t HashIn(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }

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
  ListUpTo(objects);
  if (slots_.empty()) return nullptr;
  const std::uint32_t hash = HashOf(name);
  for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) return nullptr;
    if (HashIn(slot) != hash) continue;
    GameObject* listed = objects[(slot & kIndexBits) - 1].get();
    if (listed->name == name) return listed;
  }
}

GameObject* NameIndex::Walk(const std::vector<InScene<GameObject>>& objects, std::string_view name) {
  for (const auto& object : objects) {
    if (object->name == name) return object.get();
  }
  return nullptr;
}

void NameIndex::Clear() {
  std::fill(slots_.begin(), slots_.end(), 0);
  listedUpTo_ = 0;
}

void NameIndex::ListUpTo(const std::vector<InScene<GameObject>>& objects) {
  if (listedUpTo_ == objects.size()) return;
  // Room for every object at once, rather than growing through each size
  // on the way: no listing below can then fill the slots past what is
  // allowed.
  if (4 * objects.size() > 3 * slots_.size()) Grow(objects.size());
  const std::size_t mask = Mask();
  std::uint64_t* const slots = slots_.data();
  for (; listedUpTo_ < objects.size(); ++listedUpTo_) {
    const ObjectName& name = objects[listedUpTo_]->name;
    const std::uint32_t hash = HashOf(name);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const std::uint64_t slot = slots[at];
      if (slot == 0) {
        slots[at] = std::uint64_t{hash} << 32 | (listedUpTo_ + 1);
        break;
      }
      // An earlier object has the name.
      if (HashIn(slot) == hash && objects[(slot & kIndexBits) - 1]->name == name) break;
    }
  }
}

void NameIndex::Grow(std::size_t names) {
  std::vector<std::uint64_t> listed(std::bit_ceil(std::max<std::size_t>(64, (4 * names + 2) / 3)));
  listed.swap(slots_);
  // Every name listed is listed once, and its slot says where it goes: the
  // names need not be read again.
  for (const std::uint64_t slot : listed) {
    if (slot == 0) continue;
    std::size_t at = HashIn(slot) & Mask();
    while (slots_[at] != 0) at = (at + 1) & Mask();
    slots_[at] = slot;
  }
}

}  // namespace platform
