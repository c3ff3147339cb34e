#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// A request to hand a text to another application ("text/plain"), as the
// operating system's send action takes it.
struct SendIntent {
  std::string type;
  std::string title;
  std::string text;
  // Applications offered first.
  std::vector<std::string> initialIntents;

  friend bool operator==(const SendIntent&, const SendIntent&) = default;
};

class SendIntents {
 public:
  using Handler = std::function<void(const SendIntent&)>;

  SendIntents() = delete;

  // Every intent is recorded; it reaches an application only through the
  // handler the platform installed. Without one nothing accepts it, which
  // throws std::runtime_error.
  static void StartActivity(const SendIntent& intent);
  static std::vector<SendIntent> started();
  static void SetHandler(Handler handler);
  static void ResetForTests();
};

}  // namespace platform
