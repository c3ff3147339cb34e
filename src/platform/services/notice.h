#pragma once

#include <string>

namespace platform {

// A short message of the platform's own to the player (where a link went,
// what was copied), shown over the game for a few seconds by the backend
// that draws; headless runs only keep it.
class Notice {
 public:
  Notice() = delete;

  static void Show(std::string text, double seconds = 4.0);
  // The message on view at the running engine's unscaled time, or empty.
  static std::string current();
  // The last message shown, whether or not it is still on view.
  static std::string last();
  static void ResetForTests();
};

}  // namespace platform
