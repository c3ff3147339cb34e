/*
 * Records send requests for the whole process and passes each to one replaceable handler.
 */
#include "platform/services/send_intent.h"

#include <stdexcept>

namespace platform {
namespace {

struct SendState {
  std::vector<SendIntent> started;
  SendIntents::Handler handler;
};

SendState& State() {
  static SendState state;
  return state;
}

}  // namespace

void SendIntents::StartActivity(const SendIntent& intent) {
  SendState& state = State();
  // Recorded before the handler check, so a send that throws still shows up in started().
  state.started.push_back(intent);
  if (!state.handler) throw std::runtime_error("no application accepts a " + intent.type + " send");
  state.handler(intent);
}

std::vector<SendIntent> SendIntents::started() { return State().started; }

void SendIntents::SetHandler(Handler handler) { State().handler = std::move(handler); }

// The handler goes too, so sends throw until another is set.
void SendIntents::ResetForTests() { State() = SendState{}; }

}  // namespace platform
