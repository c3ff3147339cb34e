#include "table/set_discarded1.h"

#include "platform/core/guard.h"
#include "platform/core/transform.h"

namespace okey {
namespace {

// Smaller z is nearer the camera, so the top of a pile must be smallest.
constexpr float kTopZ = 0.0f;
constexpr float kUnderTopZ = 0.2f;
constexpr float kBuriedZ = 0.3f;

void SetZ(Stone& stone, float z) {
  platform::Vector3 position = stone.transform().position();
  position.z = z;
  stone.transform().SetPosition(position);
}

}  // namespace

void SetDiscarded1::SetIt(StoneList& list) {
  platform::Guard([&] {
    for (Stone* stone : list) SetZ(*stone, kBuriedZ);
    const int count = list.Count();
    if (count > 0) SetZ(*list[count - 1], kTopZ);
    if (count >= 2) SetZ(*list[count - 2], kUnderTopZ);
  });
}

void SetDiscarded1::SetStone(StoneList& list) {
  platform::Guard([&] {
    for (Stone* stone : list) SetZ(*stone, kTopZ);
  });
}

}  // namespace okey
