/*
 * Holds one message and the time it runs out; a new one replaces it, and expiry is worked out on
 * reading, so nothing needs ticking.
 */
#include "platform/services/notice.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

struct NoticeState {
  std::string text;
  double until = 0;
};

NoticeState& State() {
  static NoticeState state;
  return state;
}

// Without an engine the time stays 0, so a message shown for 4 seconds remains current.
double Now() { return Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : 0.0; }

}  // namespace

void Notice::Show(std::string text, double seconds) {
  State().text = std::move(text);
  State().until = Now() + seconds;
}

std::string Notice::current() { return Now() < State().until ? State().text : std::string(); }

std::string Notice::last() { return State().text; }

void Notice::ResetForTests() { State() = NoticeState{}; }

}  // namespace platform
