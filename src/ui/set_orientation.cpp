#include "ui/set_orientation.h"

#include "platform/core/guard.h"
#include "platform/core/input.h"

namespace okey {

using platform::Screen;
using platform::ScreenOrientation;

void SetOrientation::Start() {
  platform::Guard([] { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); });
}

void SetOrientation::FixedUpdate() {
  platform::Guard([] {
    if (Screen::orientation() != ScreenOrientation::LandscapeLeft) {
      Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    }
  });
}

}  // namespace okey
