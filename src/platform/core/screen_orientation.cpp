/*
 * Keeps one orientation for the whole process, LandscapeLeft at first; a different one is stored
 * before the engine is told, the same one ignored.
 */
#include "platform/core/input.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

ScreenOrientation& Current() {
  static ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  return orientation;
}

}  // namespace

ScreenOrientation Screen::orientation() { return Current(); }

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (Current() == orientation) return;
  Current() = orientation;
  Engine::ScreenTurned();
}

}  // namespace platform
