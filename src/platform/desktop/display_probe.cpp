/*
 * Asks the X server behind an SDL window for its extension list and takes the absence of
 * direct-rendering names as a sign that OpenGL draws on the CPU.
 */
#include "platform/desktop/display_probe.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace platform::desktop {

bool OpenGlOnlyOnCpu(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int count = 0;
  char** names = XListExtensions(info.info.x11.display, &count);
  if (!names) return false;
  const bool direct = std::any_of(names, names + count, [](const char* name) {
    const std::string_view extension = name;
    return extension == "DRI3" || extension == "DRI2" || extension == "NV-GLX";
  });
  XFreeExtensionList(names);
  return !direct;
}

}  // namespace platform::desktop
