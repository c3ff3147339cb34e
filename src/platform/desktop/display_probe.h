#pragma once

#include <SDL.h>

namespace platform::desktop {

// OpenGL on the window's display can draw only on the CPU: an X11 display
// that offers no direct rendering (neither DRI3 nor DRI2, and not NVIDIA's
// own GLX), as a virtual display (Xvfb) or a remote one is. False when it
// cannot be told (another video driver).
bool OpenGlOnlyOnCpu(SDL_Window* window);

}  // namespace platform::desktop
