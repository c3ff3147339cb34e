#include "platform/core/input.h"

namespace platform {
namespace {

ScreenOrientation& Current() {
  static ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  return orientation;
}

}  // namespace

ScreenOrientation Screen::orientation() { return Current(); }

void Screen::SetOrientation(ScreenOrientation orientation) { Current() = orientation; }

}  // namespace platform
