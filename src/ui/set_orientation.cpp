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
  // Held: the fixed steps have nothing to do until the screen turns again.
  if (Screen::orientation() == ScreenOrientation::LandscapeLeft) RestUntilScreenChanges(platform::Hook::FixedUpdate);
}

}  // namespace okey
