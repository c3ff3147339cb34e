/*
 * Passes text to the clipboard and asks for a rating through SDL. Each button's id is its answer,
 * 0 for declining and 1 to 5 for the stars, so the id SDL reports is returned without a lookup.
 */
#include "platform/desktop/desktop_dialogs.h"

#include <SDL.h>

#include <array>

namespace platform::desktop {

bool CopyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

int AskStars(const std::string& title, const std::string& question, const std::string& later) {
  static const std::array<std::string, 5> kStars = {"★", "★★", "★★★", "★★★★", "★★★★★"};
  std::array<SDL_MessageBoxButtonData, 6> buttons{};
  buttons[0] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, later.c_str()};
  for (int i = 0; i < 5; ++i) {
    // For i = 2, buttons[3] gets id 3 and three stars; five stars answers to Return.
    buttons[static_cast<std::size_t>(i + 1)] = {i == 4 ? Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT} : Uint32{0}, i + 1,
                                                kStars[static_cast<std::size_t>(i)].c_str()};
  }
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), title.c_str(), question.c_str(),
                               static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int chosen = 0;
  // A box that cannot be shown counts as declined.
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return 0;
  return chosen;
}

}  // namespace platform::desktop
