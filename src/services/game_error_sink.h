#pragma once

#include <string>

#include "platform/core/guard.h"

namespace okey {

// The game's failure path: a guarded operation's failure goes to the error
// reporter with the gate's device facts; without a reporter the
// application quits all the same, without a record.
class GameErrorSink : public platform::ErrorSink {
 public:
  void Report(const std::string& message) override;
};

}  // namespace okey
