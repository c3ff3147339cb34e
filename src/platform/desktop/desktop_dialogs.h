#pragma once

#include <string>

namespace platform::desktop {

// The desktop's clipboard; false when the window system refuses the text.
bool CopyToClipboard(const std::string& text);

// A small modal dialog of five star buttons and a decline button; the
// stars chosen, or 0.
int AskStars(const std::string& title, const std::string& question, const std::string& later);

}  // namespace platform::desktop
