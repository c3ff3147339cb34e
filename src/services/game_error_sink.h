#pragma once

#include <string>

#include "platform/core/guard.h"

namespace okey {

// The game's failure path: a guarded operation's failure goes to the error
// reporter with the device facts; without a reporter or the facts the
// application quits all the same.
class GameErrorSink : public platform::ErrorSink {
 public:
  void Report(const std::string& message) override;
};

}  // namespace okey
