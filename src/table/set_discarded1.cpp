#include "table/set_discarded1.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/guard.h"
#include "platform/core/transform.h"

namespace okey {
namespace {

// Smaller z is nearer the camera, so the top of a pile must be smallest.
constexpr float kTopZ = 0.0f;
constexpr float kUnderTopZ = 0.2f;
constexpr float kBuriedZ = 0.3f;

// Bit for bit, as a set compares a place with the one it holds.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

void SetZ(Stone& stone, float z) {
  platform::Transform& place = stone.transform();
  // A root's place is its own: one already at that depth is passed over on
  // a look at its depth alone, as the set would leave it bit for bit as it
  // is. Stones are roots.
  if (place.parent() == nullptr && SameBits(place.localPosition().z, z)) return;
  platform::Vector3 position = place.position();
  position.z = z;
  place.SetPosition(position);
}

}  // namespace

void SetDiscarded1::SetIt(StoneList& list) {
  platform::Guard([&] {
    // Each stone is set once, to where it ends: the pile changes by a stone
    // at a time, so most of it is already buried and is left as it is.
    const std::vector<Stone*>& stones = list.items();
    const std::size_t count = stones.size();
    for (std::size_t i = 0; i + 2 < count; ++i) SetZ(*stones[i], kBuriedZ);
    if (count > 0) SetZ(*stones[count - 1], kTopZ);
    if (count >= 2) SetZ(*stones[count - 2], kUnderTopZ);
  });
}

void SetDiscarded1::SetStone(StoneList& list) {
  platform::Guard([&] {
    for (Stone* stone : list) SetZ(*stone, kTopZ);
  });
}

}  // namespace okey
